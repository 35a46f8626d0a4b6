// Small stages drawn headless and compared with committed images in
// tests/golden. A mismatch writes NAME.actual.png beside NAME.png;
// DRELMOOR_UPDATE_GOLDEN=1 rewrites the expected images instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "runtime/Bitmap.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Pictures.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

using namespace runtime;

namespace {

// The path comes from a build definition, so the tests find their images whatever the working
// directory is.
std::filesystem::path goldenDir() { return std::filesystem::path(DRELMOOR_TEST_DIR) / "golden"; }

void writePng(const std::filesystem::path& file, const PixelData& p) {
  auto png = Pictures::encodePng(p);
  // ASSERT leaves only this function, not the test that called it; the test is still marked as
  // failed.
  ASSERT_TRUE(png.ok()) << png.error();
  ASSERT_TRUE(Files::writeBytes(file, png.value()).ok()) << file;
}

// Same size, and all but a few pixels within a small difference (font
// rasterising and filtering may move a pixel's value slightly).
void expectGolden(const std::string& name, HeadlessHost& host) {
  PixelData actual = host.pixels();
  std::filesystem::path expectedFile = goldenDir() / (name + ".png"), actualFile = goldenDir() / (name + ".actual.png");
  const char* update = std::getenv("DRELMOOR_UPDATE_GOLDEN");
  // Only the exact value 1 rewrites the image. Nothing is compared in that case, so such a run
  // says nothing about whether the drawing is right.
  if (update && std::string(update) == "1") {
    writePng(expectedFile, actual);
    return;
  }
  auto bytes = Files::readBytes(expectedFile);
  ASSERT_TRUE(bytes.ok()) << "no golden image " << expectedFile << " (run with DRELMOOR_UPDATE_GOLDEN=1)";
  auto expected = Pictures::decode(bytes.value());
  ASSERT_TRUE(expected.ok()) << expected.error();
  const PixelData& e = *expected.value();

  // Pictures of different sizes skip the loop below, which uses one index for both pixel arrays
  // and would otherwise run past the end of the smaller one.
  bool same = e.width == actual.width && e.height == actual.height;
  int off = 0;
  double total = 0;
  for (std::size_t i = 0; same && i < e.rgba.size(); i += 4) {
    int worst = 0;
    // A pixel's difference is that of its worst colour channel, so opposite shifts can't cancel
    // out. Alpha isn't compared.
    for (std::size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(e.rgba[i + k]) - int(actual.rgba[i + k])));
    total += worst;
    if (worst > 24) ++off;
  }
  std::size_t count = std::size_t(e.width) * std::size_t(e.height);
  // Two limits together: few pixels may be far off, and the average must stay small, which catches
  // a faint change over the whole picture. For 96 by 64, or 6144 pixels, at most 30 may differ by
  // more than 24, and the differences must add up to less than 12288.
  same = same && off <= int(count / 200) && total / double(count) < 2;
  if (same) {
    // Removes the drawing left by an earlier failure, so that an actual image on disk belongs to a
    // test that still fails.
    std::filesystem::remove(actualFile);
    return;
  }
  writePng(actualFile, actual);
  // The count stays 0 when the sizes differ, and can be low when only the average is too high, so
  // look at the drawing as well.
  ADD_FAILURE() << name << ": " << off << " pixels differ; the drawing is in " << actualFile;
}

// The rectangle is in the shape's own coordinates and the shape stays at the origin. A caller that
// wants to turn it about its centre draws it around (0, 0) and then sets the position.
std::shared_ptr<Shape> rect(Rect r, std::uint32_t color, double alpha = 1) {
  auto s = Shape::create();
  s->drawRect(r, color, alpha);
  return s;
}

SharedPixels checker(int size, int cell) {
  auto p = std::make_shared<PixelData>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The top left cell is dark. With cells of 4, the pixel (5, 0) lies in cell (1, 0), whose
      // sum is odd, so it is light.
      bool dark = ((x / cell) + (y / cell)) % 2 == 0;
      auto* px = p->at(x, y);
      px[0] = dark ? 30 : 240, px[1] = dark ? 60 : 200, px[2] = dark ? 150 : 40, px[3] = 255;
    }
  return p;
}

}  // namespace

TEST(RenderGolden, BlendModes) {
  HeadlessHost host(96, 64);
  host.stage().setBackgroundColor(0x808080);
  host.stage().addChild(rect({0, 0, 48, 64}, 0x2040C0));
  // Both bars cross x = 48, so each blends with the blue half and the grey half. On the grey,
  // adding gives 80 + 60 = E0 per channel in hex; on the blue, C0 + 60 passes FF and has to stop
  // there.
  auto add = rect({8, 8, 80, 20}, 0x606060);
  add->setBlendMode(BlendMode::Add);
  auto multiply = rect({8, 36, 80, 20}, 0xFF8040);
  multiply->setBlendMode(BlendMode::Multiply);
  // Lies on the right end of the multiply bar, so it must be added after it. At half alpha the
  // multiplied colour has to fade towards what is below, not towards black.
  auto faint = Bitmap::create(checker(16, 4));
  faint->setPosition(72, 40);
  faint->setBlendMode(BlendMode::Multiply);
  faint->setAlpha(0.5);
  host.stage().addChild(add);
  host.stage().addChild(multiply);
  host.stage().addChild(faint);
  expectGolden("blend", host);
}

TEST(RenderGolden, CropScrollsAndClips) {
  HeadlessHost host(96, 64);
  host.stage().setBackgroundColor(0xFFFFFF);
  auto view = Sprite::create();
  auto content = Shape::create();
  content->drawRect({0, 0, 100, 100}, 0x40A040);
  content->drawCircle({30, 30}, 14, 0xC02020);
  view->addChild(content);
  // The circle's centre moves to (10, 20) in the view. Its left edge at 16 and lower edge at 44
  // fall outside the crop, which ends at 20 and 40, so both are cut off.
  view->setCrop(Rect{20, 10, 40, 30});  // content (20, 10) at the origin
  view->setPosition(8, 8);
  auto scaled = Sprite::create();
  scaled->addChild(view);
  // The scale sits on the parent, so the clip must grow with it: the window starts at (12, 12) and
  // measures 60 by 45 on the stage.
  scaled->setScale(1.5);
  host.stage().addChild(scaled);
  expectGolden("crop", host);
}

TEST(RenderGolden, RotationAndScale) {
  HeadlessHost host(96, 96);
  host.stage().setBackgroundColor(0x202020);
  auto picture = Bitmap::create(checker(32, 8), false);
  picture->setPosition(48, 10);
  picture->setRotation(30);
  picture->setScaleX(1.5);
  auto mirrored = Bitmap::create(checker(16, 4));
  mirrored->setPosition(30, 70);
  // Flips the picture about its own left edge, so it covers x from 14 to 30. The checker has an
  // even number of cells, so the flip puts a light cell at the top left, where a plain copy would
  // have a dark one.
  mirrored->setScaleX(-1);
  auto box = rect({-10, -5, 20, 10}, 0xE0E020);
  box->setPosition(70, 75);
  box->setRotation(-45);
  host.stage().addChild(picture);
  host.stage().addChild(mirrored);
  host.stage().addChild(box);
  expectGolden("rotation", host);
}

TEST(RenderGolden, AlphaDownTheTreeAndLayers) {
  HeadlessHost host(128, 64);
  host.stage().setBackgroundColor(0xFFFFFF);
  // Where the squares overlap on white, the two modes differ clearly. In Normal each part is faded
  // alone, red to 0.5 and blue to 0.4, giving about (134, 77, 153). In Layer the blue first covers
  // the red at 0.8 and the result is then halved, giving about (147, 128, 204).
  auto group = [&](double x, BlendMode mode) {
    auto g = Sprite::create();
    g->addChild(rect({0, 0, 36, 36}, 0xC00000));
    g->addChild(rect({18, 18, 36, 36}, 0x0000C0, 0.8));
    g->setPosition(x, 4);
    g->setAlpha(0.5);
    g->setBlendMode(mode);
    return g;
  };
  host.stage().addChild(group(4, BlendMode::Normal));  // the parts show through each other
  host.stage().addChild(group(68, BlendMode::Layer));  // drawn whole, then faded
  expectGolden("alpha", host);
}

TEST(RenderGolden, TextFormatsWrapAlignAndFilters) {
  HeadlessHost host(160, 120);
  host.stage().setBackgroundColor(0xF0F0E0);

  auto plain = TextField::create();
  TextFormat base;
  base.font = "Arial";
  base.size = 14;
  base.color = 0x000000;
  plain->setDefaultTextFormat(base);
  plain->setAutoSize(TextField::AutoSize::Left);
  plain->setBorder(true);
  plain->setBorderColor(0x0000FF);
  // Latin, Cyrillic and Chinese in one line. Arial has no Chinese glyphs, so the image also shows
  // what is drawn for characters the named font lacks.
  plain->setText("Ag Жж 你好");
  TextFormat red;
  red.color = 0xC00000;
  // Comes after setText because the range counts characters of the text already in the field.
  plain->setTextFormat(red, 0, 2);
  plain->setPosition(4, 4);

  auto wrapped = TextField::create();
  TextFormat help = base;
  help.font = "Georgia";
  help.size = 13;
  help.align = TextAlign::Center;
  wrapped->setDefaultTextFormat(help);
  wrapped->setWordWrap(true);
  wrapped->setMultiline(true);
  // A fixed width, unlike the self-sizing fields around it, gives the words an edge to wrap at and
  // a middle to be centred on.
  wrapped->setWidth(100);
  wrapped->setHeight(50);
  wrapped->setText("centred words wrap inside the box");
  wrapped->setFilters({GlowFilter{0xFFFFFF, 0.5, 2, 2, 2, 3}});
  wrapped->setPosition(30, 30);

  auto feature = TextField::create();
  TextFormat gold = base;
  gold.size = 22;
  gold.color = 0xE6A874;
  feature->setDefaultTextFormat(gold);
  feature->setAutoSize(TextField::AutoSize::Left);
  feature->setText("Play");
  // Three filters in one list, so the image depends on their order as well as on each of them.
  feature->setFilters({GradientBevelFilter{5, 90, {0xABFBBC, 0xABFBBC}, {1, 1}, {0, 255}, 5, 5, 1, 3},
                       GlowFilter{0xFFFFFF, 1, 1, 1, 1, 3}, DropShadowFilter{3, 90, 0x000000, 0.25, 5, 5, 1.5, 3}});
  feature->setPosition(8, 84);

  host.stage().addChild(plain);
  host.stage().addChild(wrapped);
  host.stage().addChild(feature);
  expectGolden("text", host);
}

TEST(RenderGolden, ScaledTextIsDrawnAtItsShownSize) {
  HeadlessHost host(160, 64);
  host.stage().setBackgroundColor(0xFFFFFF);
  auto make = [&](double x, double y, double scale) {
    auto field = TextField::create();
    TextFormat f;
    f.font = "Georgia";
    f.size = 12;
    f.color = 0x202060;
    field->setDefaultTextFormat(f);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setBorder(true);
    field->setText("Sharp");
    // The scale is set on a parent and not on the field, so the text has to take its shown size
    // from the whole tree: 12 becomes 36 at scale 3 and 9 at 0.75.
    auto holder = Sprite::create();
    holder->addChild(field);
    holder->setPosition(x, y);
    holder->setScale(scale);
    host.stage().addChild(holder);
  };
  make(4, 4, 3);
  make(110, 8, 1);
  make(110, 36, 0.75);
  expectGolden("text-scaled", host);
}
