// What a change marks for drawing again, and the frames drawn from the
// marks: only what is drawn marks, and the kept frame drawn piece by piece
// is the frame drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Damage.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/TtfTextLayout.h"

using namespace runtime;

namespace {

std::shared_ptr<Shape> rect(Rect r, std::uint32_t color, double alpha = 1) {
  auto s = Shape::create();
  s->drawRect(r, color, alpha);
  return s;
}

// A 16 by 16 picture of coloured cells; opaque, or with a transparent edge.
SharedPixels cells(bool holes = false) {
  auto p = std::make_shared<PixelData>(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // The largest value is 15 * 16 = 240, so no channel wraps. The cell at (3, 2) gets 48, 32
      // and, as 3 + 2 is odd, 200.
      auto* px = p->at(x, y);
      px[0] = std::uint8_t(x * 16), px[1] = std::uint8_t(y * 16), px[2] = std::uint8_t((x + y) % 2 ? 200 : 40);
      // The holes are the two left columns and the two bottom rows. Being lopsided, they make a
      // picture drawn the wrong way round look different.
      px[3] = holes && (x < 2 || y > 13) ? 0 : 255;
    }
  return p;
}

// One mark has to contain the whole of r; an area covered only by several marks together counts as
// not covered.
bool covers(const Damage& d, const PixelRect& r) {
  for (const PixelRect& m : d.rects())
    if (m.contains(r)) return true;
  return false;
}

}  // namespace

TEST(Damage, AChangeToWhatIsNotDrawnMarksNothing) {
  struct Case {
    const char* name;
    std::function<void(Stage&, Sprite& parent, Shape& box)> hide;
  };
  const Case cases[] = {
      {"hidden", [](Stage&, Sprite&, Shape& box) { box.setVisible(false); }},
      {"under a hidden parent", [](Stage&, Sprite& parent, Shape&) { parent.setVisible(false); }},
      {"under a transparent parent", [](Stage&, Sprite& parent, Shape&) { parent.setAlpha(0); }},
      {"off the stage", [](Stage& stage, Sprite& parent, Shape&) { stage.removeChild(parent.shared()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto stage = Stage::create(100, 100);
    auto parent = Sprite::create();
    auto box = rect({0, 0, 10, 10}, 0xFF0000);
    parent->addChild(box);
    stage->addChild(parent);
    c.hide(*stage, *parent, *box);
    // Throws away the marks left by building and hiding, so that only the changes below can fill
    // the damage.
    stage->takeDamage();
    box->setPosition(40, 40);
    box->setAlpha(0.5);
    box->setScale(2);
    box->setRotation(30);
    // Redrawing the content is tried as well as moving and fading, since each change could mark by
    // a way of its own.
    box->drawRect({0, 0, 20, 20}, 0x00FF00);
    EXPECT_TRUE(stage->damage().empty());
  }
}

TEST(Damage, AChangeToADrawnObjectMarksWhereItWasAndWhereItIs) {
  auto stage = Stage::create(200, 100);
  auto box = rect({0, 0, 10, 10}, 0xFF0000);
  box->setPosition(10, 10);
  stage->addChild(box);
  stage->takeDamage();
  box->setPosition(150, 60);
  const Damage& d = stage->damage();
  EXPECT_TRUE(covers(d, {10, 10, 10, 10}));
  EXPECT_TRUE(covers(d, {150, 60, 10, 10}));
  // Two boxes of 12 by 12 make 288, under the limit of 392. One rectangle around both places would
  // be 150 by 60, or 9000.
  EXPECT_LT(d.area(), 2 * 14 * 14);  // two boxes and a pixel around each, not the space between

  stage->takeDamage();
  box->setVisible(false);
  // The box is no longer drawn, yet its old place must be marked, or its picture would stay in the
  // kept frame.
  EXPECT_TRUE(covers(stage->damage(), {150, 60, 10, 10}));
  stage->takeDamage();
  box->setVisible(true);
  EXPECT_TRUE(covers(stage->damage(), {150, 60, 10, 10}));
}

TEST(Damage, ACropAboveLimitsWhatIsMarked) {
  auto stage = Stage::create(200, 100);
  auto view = Sprite::create();
  view->setCrop(Rect{0, 0, 50, 50});
  auto box = rect({0, 0, 100, 100}, 0xFF0000);
  view->addChild(box);
  stage->addChild(view);
  stage->takeDamage();
  box->setAlpha(0.5);
  EXPECT_TRUE(covers(stage->damage(), {0, 0, 50, 50}));
  // The crop of 50 with a pixel on each side gives 52 * 52 = 2704; the uncropped box would mark
  // 10000.
  EXPECT_LE(stage->damage().area(), 52 * 52);
}

// While the stage is held, changes mark nothing one by one; the last
// release marks the whole stage, and nothing when nothing changed.
TEST(Damage, AHeldStageMarksEverythingOnceAtTheEnd) {
  auto stage = Stage::create(200, 100);
  auto box = rect({0, 0, 10, 10}, 0xFF0000);
  stage->addChild(box);
  stage->takeDamage();
  {
    // A hold without any change: its release must not mark the stage.
    const Stage::Hold quiet(stage.get());
  }
  EXPECT_TRUE(stage->damage().empty());
  {
    const Stage::Hold outer(stage.get());
    {
      const Stage::Hold inner(stage.get());
      // The inner release comes after this change but must mark nothing yet, because the outer
      // hold is still there.
      box->setX(50);
    }
    box->setY(20);
    EXPECT_TRUE(stage->damage().empty());
  }
  // The whole stage is marked although only a small box moved: a hold records that something
  // changed, not where.
  EXPECT_TRUE(covers(stage->damage(), {0, 0, 200, 100}));
}

TEST(Damage, AResizeMarksEverything) {
  auto stage = Stage::create(100, 100);
  stage->takeDamage();
  stage->setSize(300, 200);
  // Checked against the new size, since the added area has never been drawn.
  EXPECT_TRUE(covers(stage->damage(), {0, 0, 300, 200}));
}

TEST(Damage, NearRectanglesMergeAndFarOnesStayApart) {
  Damage d;
  d.add({0, 0, 10, 10});
  d.add({5, 5, 10, 10});
  ASSERT_EQ(d.rects().size(), 1u);
  // The two overlap from 5 to 10 both ways, and the merged mark is the rectangle around both, from
  // 0 to 15.
  EXPECT_EQ(d.rects()[0], (PixelRect{0, 0, 15, 15}));
  d.add({500, 500, 10, 10});
  EXPECT_EQ(d.rects().size(), 2u);
  d.add({2, 2, 3, 3});  // already inside
  EXPECT_EQ(d.rects().size(), 2u);
  // Twenty marks, 100 apart, press against the limit on the count. The checks below make sure that
  // keeping to it loses none of the marked area.
  for (int i = 0; i < 20; ++i) d.add({i * 100, 900, 4, 4});
  EXPECT_LE(d.rects().size(), Damage::kMostRects);
  EXPECT_TRUE(covers(d, {1900, 900, 4, 4}));
  EXPECT_TRUE(covers(d, {500, 500, 10, 10}));
}

// A stage changed step by step and drawn after each step by what changed
// equals the same stage drawn whole: pictures unscaled, scaled by whole
// numbers and by fractions, partly off the output, mirrored and faded,
// shapes, text, crops, a dim and a layer.
TEST(Renderer, TheKeptFrameEqualsTheFrameDrawnWhole) {
  TtfTextLayout::installShared();
  HeadlessHost host(160, 120);
  Stage& stage = host.stage();
  stage.setBackgroundColor(0x203040);
  auto scene = Sprite::create();
  stage.addChild(scene);
  auto backdrop = Bitmap::create(cells());
  // 16 cells by 10 give 160 pixels, enough to cover the whole output until a later step shifts the
  // backdrop.
  backdrop->setScale(10);
  scene->addChild(backdrop);
  auto zoomed = Bitmap::create(cells(true));
  zoomed->setPosition(7, 9);
  zoomed->setScale(3);
  scene->addChild(zoomed);
  auto mirrored = Bitmap::create(cells(true), true);
  mirrored->setPosition(150, 20);
  // The negative scale draws to the left of the position, from 150 back to 118.
  mirrored->setScaleX(-2);
  scene->addChild(mirrored);
  auto view = Sprite::create();
  view->setCrop(Rect{5, 5, 60, 40});
  view->setPosition(90, 70);
  view->addChild(rect({0, 0, 100, 100}, 0x40A040));
  auto inside = Bitmap::create(cells());
  inside->setPosition(20, 20);
  view->addChild(inside);
  stage.addChild(view);
  auto dim = rect({0, 0, 160, 120}, 0x000000, 0.54);
  dim->setVisible(false);
  stage.addChild(dim);
  auto text = TextField::create();
  text->setAutoSize(TextField::AutoSize::Left);
  text->setText("kept");
  text->setPosition(30, 80);
  stage.addChild(text);
  auto layer = Sprite::create();
  layer->setBlendMode(BlendMode::Layer);
  layer->setAlpha(0.6);
  // The two squares overlap between 10 and 20, where fading the group as one and fading each
  // square alone give different colours.
  layer->addChild(rect({0, 0, 20, 20}, 0xFFFF00));
  layer->addChild(rect({10, 10, 20, 20}, 0x00FFFF));
  layer->setPosition(110, 5);
  stage.addChild(layer);
  auto marker = Bitmap::create(cells(true));
  marker->setPosition(60, 30);
  stage.addChild(marker);

  // The order matters, as each step builds on the last: mirrored leaves the scene and returns
  // directly on the stage, above the dim, and only then moves.
  const std::vector<std::function<void()>> steps = {
      [&] { marker->setAlpha(0.7); },
      [&] { marker->setPosition(41, 57); },
      [&] { zoomed->setX(22); },
      [&] { dim->setVisible(true); },
      [&] { marker->setAlpha(0.4); },
      [&] { text->setText("kept frame"); },
      [&] { inside->setPosition(31, 4); },
      [&] { view->setCrop(Rect{0, 0, 50, 30}); },
      [&] { stage.setChildIndex(marker, 0); },
      [&] { layer->setX(100); },
      [&] { dim->setAlpha(0.3); },
      [&] { scene->removeChild(mirrored); },
      [&] { stage.addChild(mirrored); },
      [&] { mirrored->setY(60); },
      [&] { zoomed->setScale(2.37); },
      [&] { backdrop->setPosition(-33, -21); },
      [&] { zoomed->setX(-9.5); },
      [&] { marker->setAlpha(0.55); },
  };
  host.draw();
  for (const auto& step : steps) {
    step();
    // Drawing after every single step keeps the marks of one change from hiding what another
    // failed to mark.
    host.draw();
  }
  // A copy, taken before everything is marked, so the second picture cannot replace it.
  const PixelData kept = host.pixels();
  stage.markAllDamaged();
  const PixelData whole = host.pixels();
  ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
  int differ = 0;
  // Four bytes make a pixel; a pixel counts once if red, green or blue differs, and alpha is not
  // compared.
  for (std::size_t i = 0; i < kept.rgba.size(); i += 4)
    differ += kept.rgba[i] != whole.rgba[i] || kept.rgba[i + 1] != whole.rgba[i + 1] || kept.rgba[i + 2] != whole.rgba[i + 2];
  EXPECT_EQ(differ, 0);
}
