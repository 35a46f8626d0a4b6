/*
 * Draws shadows, glows and bevels by taking the alpha channel as a plane of floats, shifting it,
 * blurring it with a running-sum box and using the result as the opacity of a colour. Shadow and
 * glow go beneath the input through `over`, while the bevel recolours a copy of the input and
 * leaves its alpha as it was. The size stays the same throughout, so whatever reaches past the
 * picture's edge is lost.
 */
#include "runtime/PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace runtime {
namespace {

using Plane = std::vector<float>;  // one value a pixel, 0..1

// Pixel (x, y) takes the alpha of (x - dx, y - dy), so a positive offset moves the shape right and
// down. What would come from outside the picture stays 0.
Plane alphaOf(const PixelData& p, int dx = 0, int dy = 0) {
  Plane out(std::size_t(p.width) * std::size_t(p.height), 0.0f);
  for (int y = 0; y < p.height; ++y) {
    int sy = y - dy;
    if (sy < 0 || sy >= p.height) continue;
    for (int x = 0; x < p.width; ++x) {
      int sx = x - dx;
      if (sx >= 0 && sx < p.width) out[std::size_t(y) * std::size_t(p.width) + std::size_t(x)] = p.at(sx, sy)[3] / 255.0f;
    }
  }
  return out;
}

// One pass of a running-sum box of `size` samples along a row or column.
void boxPass(Plane& plane, int w, int h, int size, bool horizontal) {
  if (size <= 1) return;
  // An even size can't be centred: 4 gives lead 2 and trail 1, a window from i - 1 to i + 2.
  int lead = size / 2, trail = size - 1 - lead;
  int n = horizontal ? w : h, lines = horizontal ? h : w;
  std::vector<float> line(static_cast<std::size_t>(n));
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> float& {
      return horizontal ? plane[std::size_t(l) * std::size_t(w) + std::size_t(i)]
                        : plane[std::size_t(i) * std::size_t(w) + std::size_t(l)];
    };
    // Results are written back in place, so the running sum needs the old samples from this copy.
    for (int i = 0; i < n; ++i) line[std::size_t(i)] = at(i);
    double sum = 0;
    for (int i = -trail; i <= lead; ++i)
      if (i >= 0 && i < n) sum += line[std::size_t(i)];
    for (int i = 0; i < n; ++i) {
      // The divisor stays `size` at the ends too: samples outside count as 0, and the plane fades
      // towards the border.
      at(i) = float(sum / size);
      int add = i + lead + 1, drop = i - trail;
      if (add < n) sum += line[std::size_t(add)];
      if (drop >= 0) sum -= line[std::size_t(drop)];
    }
  }
}

void blur(Plane& plane, int w, int h, const PixelFilters::Blur& b) {
  int sx = int(std::lround(b.x)), sy = int(std::lround(b.y));
  for (int pass = 0; pass < std::max(1, b.quality); ++pass) {
    boxPass(plane, w, h, sx, true);
    boxPass(plane, w, h, sy, false);
  }
}

std::pair<int, int> offset(double distance, double degrees) {
  double r = degrees * std::numbers::pi / 180.0;
  return {int(std::lround(distance * std::cos(r))), int(std::lround(distance * std::sin(r)))};
}

// The input drawn over a layer of one colour whose opacity is `layer`.
PixelData over(const PixelData& in, const Plane& layer, std::uint32_t color) {
  PixelData out(in.width, in.height);
  float lr = float((color >> 16) & 0xFF), lg = float((color >> 8) & 0xFF), lb = float(color & 0xFF);
  for (std::size_t i = 0; i < layer.size(); ++i) {
    const std::uint8_t* s = in.rgba.data() + i * 4;
    std::uint8_t* d = out.rgba.data() + i * 4;
    // The layer shows through what the input leaves open: an input alpha of 0.25 over a full layer
    // gives la 0.75.
    float sa = s[3] / 255.0f, la = std::clamp(layer[i], 0.0f, 1.0f) * (1 - sa);
    float a = sa + la;
    if (a <= 0) continue;
    d[0] = std::uint8_t(std::lround((s[0] * sa + lr * la) / a));
    d[1] = std::uint8_t(std::lround((s[1] * sa + lg * la) / a));
    d[2] = std::uint8_t(std::lround((s[2] * sa + lb * la) / a));
    d[3] = std::uint8_t(std::lround(a * 255));
  }
  return out;
}

}  // namespace

int PixelFilters::margin(const Blur& b, double distance) {
  // A distance of 4 with the default blur gives 4 + 4 * 1 / 2 = 6, and one spare pixel makes 7.
  return int(std::ceil(std::abs(distance) + std::max(b.x, b.y) * std::max(1, b.quality) / 2.0)) + 1;
}

PixelData PixelFilters::dropShadow(const PixelData& in, const DropShadow& f) {
  auto [dx, dy] = offset(f.distance, f.angleDegrees);
  Plane a = alphaOf(in, dx, dy);
  blur(a, in.width, in.height, f.blur);
  // Strength acts before the cap and alpha after it: a strength of 2 lifts 0.3 to 0.6 and 0.7 to
  // 1, yet the result stays within alpha.
  for (float& v : a) v = std::min(1.0f, v * float(f.strength)) * float(f.alpha);
  return over(in, a, f.color);
}

PixelData PixelFilters::glow(const PixelData& in, const Glow& f) {
  Plane a = alphaOf(in);
  blur(a, in.width, in.height, f.blur);
  for (float& v : a) v = std::min(1.0f, v * float(f.strength)) * float(f.alpha);
  return over(in, a, f.color);
}

PixelData PixelFilters::gradientBevel(const PixelData& in, const GradientBevel& f) {
  auto [dx, dy] = offset(f.distance, f.angleDegrees);
  Plane lit = alphaOf(in, dx, dy), shade = alphaOf(in, -dx, -dy);
  blur(lit, in.width, in.height, f.blur);
  blur(shade, in.width, in.height, f.blur);
  PixelData out = in;
  for (std::size_t i = 0; i < lit.size(); ++i) {
    std::uint8_t* d = out.rgba.data() + i * 4;
    if (d[3] == 0) continue;
    // Where the content is lit from one side only, its edge takes the
    // gradient's colour at the side's end, in proportion to the difference.
    float diff = std::clamp((lit[i] - shade[i]) * float(f.strength), -1.0f, 1.0f);
    // At 45 degrees the top left edge has lit near 0 and shade near 1, so diff nears -1, t nears 0
    // and color0 wins. The opposite edge gets color1; inside, where both are equal, k is 0.
    float t = (diff + 1) / 2;
    auto mix = [t](double a, double b) { return float(a + (b - a) * t); };
    std::uint32_t c0 = f.color0, c1 = f.color1;
    float cr = mix((c0 >> 16) & 0xFF, (c1 >> 16) & 0xFF), cg = mix((c0 >> 8) & 0xFF, (c1 >> 8) & 0xFF),
          cb = mix(c0 & 0xFF, c1 & 0xFF);
    float k = std::abs(diff) * mix(f.alpha0, f.alpha1);
    d[0] = std::uint8_t(std::lround(d[0] + (cr - d[0]) * k));
    d[1] = std::uint8_t(std::lround(d[1] + (cg - d[1]) * k));
    d[2] = std::uint8_t(std::lround(d[2] + (cb - d[2]) * k));
  }
  return out;
}

}  // namespace runtime
