#include "runtime/PixelFilters.h"

#include <gtest/gtest.h>

using runtime::PixelData;
using runtime::PixelFilters;

namespace {

// A 40 by 40 canvas with an opaque 10 by 10 square of colour at (15, 15).
PixelData square(std::uint8_t r = 200, std::uint8_t g = 100, std::uint8_t b = 50) {
  PixelData p(40, 40);
  for (int y = 15; y < 25; ++y)
    for (int x = 15; x < 25; ++x) {
      auto* px = p.at(x, y);
      px[0] = r, px[1] = g, px[2] = b, px[3] = 255;
    }
  return p;
}

int alphaAt(const PixelData& p, int x, int y) { return p.at(x, y)[3]; }

}  // namespace

TEST(PixelFilters, DropShadowFallsAlongItsAngleUnderTheContent) {
  PixelFilters::DropShadow down;
  down.distance = 5;
  down.angleDegrees = 90;
  down.blur = {1, 1, 1};
  down.alpha = 0.5;
  PixelData out = PixelFilters::dropShadow(square(), down);
  EXPECT_EQ(alphaAt(out, 20, 27), 128);  // below the square: shadow at alpha 0.5
  EXPECT_EQ(alphaAt(out, 20, 12), 0);    // nothing above
  EXPECT_EQ(out.at(20, 20)[0], 200);     // the content stays on top, unchanged
  EXPECT_EQ(out.at(20, 27)[0], 0);       // black shadow
}

TEST(PixelFilters, GlowSpreadsWithBlurAndStrength) {
  PixelFilters::Glow glow;
  glow.color = 0xFFFFFF;
  glow.blur = {5, 5, 3};
  glow.strength = 2;
  PixelData out = PixelFilters::glow(square(), glow);
  EXPECT_GT(alphaAt(out, 13, 20), 0);
  EXPECT_EQ(out.at(13, 20)[0], 255);
  EXPECT_EQ(alphaAt(out, 2, 2), 0);
  EXPECT_EQ(alphaAt(out, 20, 20), 255);

  glow.blur = {1, 1, 3};  // no blur: the glow hides under the content
  PixelData none = PixelFilters::glow(square(), glow);
  EXPECT_EQ(none.rgba, square().rgba);
}

TEST(PixelFilters, GradientBevelTintsEdgesAndKeepsTheShape) {
  PixelFilters::GradientBevel bevel;
  bevel.distance = 2;
  bevel.angleDegrees = 90;
  bevel.color0 = bevel.color1 = 0x00FF00;
  bevel.blur = {3, 3, 1};
  PixelData in = square(), out = PixelFilters::gradientBevel(in, bevel);
  for (std::size_t i = 3; i < in.rgba.size(); i += 4) EXPECT_EQ(out.rgba[i], in.rgba[i]);
  EXPECT_GT(out.at(20, 15)[1], 150);  // top edge turns green
  EXPECT_EQ(out.at(20, 20)[1], 100);  // the middle keeps its colour
}

TEST(PixelFilters, MarginCoversDistanceAndBlur) {
  EXPECT_GE(PixelFilters::margin({5, 5, 3}, 3), 3 + 8);
  EXPECT_GE(PixelFilters::margin({1, 1, 1}, 0), 1);
}
