/*
 * Renders small scenes in software and checks the pixels, the redrawn areas and the textures that
 * come out. Some tests work straight on an SDL surface in memory, others let a HeadlessHost draw
 * its stage and hand the picture back. The cache tests depend on the order of calls: texture()
 * asks for a picture at an alpha, and sweep() ends a frame, lets go of textures whose pixels are
 * gone and decides which alphas have held.
 */
#include "runtime/Renderer.h"

#include <gtest/gtest.h>

#include "runtime/Bitmap.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/TextureCache.h"

using namespace runtime;

namespace {

// The surface is declared first because the renderer is built on it, and the destructor takes them
// down in the opposite order. Declare the canvas before whatever uses its renderer, so that it is
// destroyed last.
struct SoftwareCanvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareCanvas() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

}  // namespace

TEST(Renderer, DrawsOnlyWhatChanged) {
  SoftwareCanvas canvas;
  Renderer renderer(canvas.sdl);
  auto stage = Stage::create(32, 32);
  auto box = Shape::create();
  box->drawRect({0, 0, 8, 8}, 0xFF0000);
  stage->addChild(box);
  EXPECT_TRUE(renderer.render(*stage));
  EXPECT_EQ(renderer.drawnAreas(), (std::vector<PixelRect>{{0, 0, 32, 32}}));
  EXPECT_FALSE(renderer.render(*stage));
  box->setX(4);
  EXPECT_TRUE(renderer.render(*stage));
  // The box covered x 0 to 8 and now covers 4 to 12. Together that is 0 to 12, and with the extra
  // pixel, cut off at the stage's edge, 13 wide and 9 high.
  EXPECT_EQ(renderer.drawnAreas(), (std::vector<PixelRect>{{0, 0, 13, 9}}));  // both places, a pixel around
  EXPECT_FALSE(renderer.render(*stage));
  EXPECT_TRUE(renderer.render(*stage, true));
  // Column 10 lies inside the box only after the move, so red here shows the new place was
  // painted.
  EXPECT_EQ(renderer.readPixels().at(10, 2)[0], 255);
}

TEST(Renderer, TexturesLiveAsLongAsTheirPixels) {
  SoftwareCanvas canvas;
  TextureCache cache(canvas.sdl);
  auto pixels = std::make_shared<const PixelData>(4, 4);
  SDL_Texture* first = cache.texture(pixels).texture;
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(cache.texture(pixels).opaque);
  EXPECT_EQ(cache.texture(pixels).texture, first);
  SDL_Texture* faded = cache.texture(pixels, 100).texture;
  EXPECT_NE(faded, first);
  EXPECT_EQ(cache.texture(pixels, 100).texture, faded);
  // Asking for many alphas in a row must not push out the plain texture, which the next check
  // expects at the same address.
  for (int a = 0; a < 20; ++a) EXPECT_NE(cache.texture(pixels, std::uint8_t(a)).texture, nullptr);
  EXPECT_EQ(cache.texture(pixels).texture, first);
  EXPECT_EQ(cache.texture(nullptr).texture, nullptr);
  EXPECT_EQ(cache.texture(std::make_shared<const PixelData>()).texture, nullptr);
  cache.sweep();
  EXPECT_EQ(cache.size(), 1u);
  // This drops the test's only reference, so the entry goes only if the cache does not keep the
  // pixels alive itself.
  pixels.reset();
  cache.sweep();
  EXPECT_EQ(cache.size(), 0u);
}

// A faded texture is made for an alpha that holds from one frame to the
// next, also for one picture shown at several alphas at once; a fade that
// asks for a new alpha each frame gets none.
TEST(Renderer, FadedTexturesAreMadeOnlyForAlphasThatHold) {
  SoftwareCanvas canvas;
  TextureCache cache(canvas.sdl);
  auto pixels = std::make_shared<const PixelData>(4, 4);
  for (int frame = 0; frame < 2; ++frame) {
    // 150 is asked for twice within a frame and still gets nothing in frame 0: repeats count only
    // across a sweep.
    for (std::uint8_t a : {150, 200, 150}) EXPECT_EQ(cache.texture(pixels, a, true).texture != nullptr, frame == 1);
    cache.sweep();
  }
  for (std::uint8_t a = 10; a < 60; a += 10) {
    EXPECT_EQ(cache.texture(pixels, a, true).texture, nullptr);
    cache.sweep();
  }
}

TEST(Renderer, DrawsASubtreeIntoPixelsOverTransparency) {
  auto item = Sprite::create();
  item->setPosition(500, 500);  // its own place does not count
  item->setAlpha(0.1);
  auto half = Shape::create();
  half->drawRect({0, 0, 4, 4}, 0x336699, 0.5);
  auto solid = Shape::create();
  solid->drawCircle({12, 12}, 4, 0xFF8000);
  item->addChild(half);
  item->addChild(solid);

  PixelData p = Renderer::drawToPixels(*item, 16, 16);
  ASSERT_EQ(p.width, 16);
  const std::uint8_t* a = p.at(1, 1);
  EXPECT_NEAR(a[0], 0x33, 2);  // straight colour, not darkened by its alpha
  EXPECT_NEAR(a[2], 0x99, 2);
  EXPECT_NEAR(a[3], 128, 2);
  EXPECT_EQ(p.at(12, 12)[3], 255);
  EXPECT_EQ(p.at(12, 12)[1], 0x80);
  // x 8 is past the rectangle, which ends at 4, and above the circle, which starts at y 8, so
  // nothing has painted it.
  EXPECT_EQ(p.at(8, 1)[3], 0);

  PixelData doubled = Renderer::drawToPixels(*item, 32, 32, Matrix{2, 0, 0, 2, 0, 0});
  EXPECT_EQ(doubled.at(24, 24)[3], 255);
  EXPECT_TRUE(Renderer::drawToPixels(*item, 0, 10).empty());
}

TEST(Renderer, HiddenAndTransparentObjectsDrawNothing) {
  HeadlessHost host(16, 16);
  host.stage().setBackgroundColor(0x000000);
  auto hidden = Shape::create();
  hidden->drawRect({0, 0, 16, 16}, 0xFFFFFF);
  hidden->setVisible(false);
  auto clear = Shape::create();
  clear->drawRect({0, 0, 16, 16}, 0xFFFFFF, 0);  // still hit, never drawn
  auto picture = Bitmap::create();                // no pixels
  host.stage().addChild(hidden);
  host.stage().addChild(clear);
  host.stage().addChild(picture);
  PixelData p = host.pixels();
  // The steps of four visit the red byte of each pixel; on black, white from either shape would
  // show there.
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) ASSERT_EQ(p.rgba[i], 0);
}

TEST(Renderer, AnAbsurdTextBoxIsTracedNotDrawn) {
  HeadlessHost host(16, 16);
  auto field = TextField::create();
  field->setText("x");
  field->setWidth(1e6);
  field->setHeight(1e6);
  host.stage().addChild(field);
  testing::internal::CaptureStderr();
  PixelData p = host.pixels();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("too large"), std::string::npos);
  EXPECT_EQ(p.width, 16);
}
