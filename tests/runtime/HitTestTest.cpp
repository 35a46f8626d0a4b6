/*
 * Checks which object a tap lands on. A table of cases feeds one parameterised test: it makes a
 * stage, covers it with a floor, lets the case build its objects above that, and compares the name
 * of the object hit with the expected one. Because of the floor, a tap that passes through
 * everything a case built gives "floor". Two separate tests cover an empty stage and an object
 * that is changed step by step between taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

using namespace runtime;

namespace {

// A scene object as the game builds it: a sprite holding one drawn child.
std::shared_ptr<Sprite> box(DisplayObjectContainer& parent, const std::string& name, Rect r, double alpha = 1) {
  auto s = Sprite::create();
  s->setName(name);
  s->setPosition(r.x, r.y);
  auto shape = Shape::create();
  // Drawn from the sprite's own origin, so rotation and scale work about the rectangle's top left
  // corner.
  shape->drawRect({0, 0, r.width, r.height}, 0xFFFFFF, alpha);
  s->addChild(shape);
  // With its children's taps kept, the sprite itself is the target, and its name is what a case
  // compares.
  s->setMouseChildren(false);
  parent.addChild(s);
  return s;
}

std::shared_ptr<Sprite> picture(DisplayObjectContainer& parent, const std::string& name, double x, double y,
                                SharedPixels pixels) {
  auto s = Sprite::create();
  s->setName(name);
  s->setPosition(x, y);
  // The pixels may be null; one case below relies on that and expects no hit.
  s->addChild(Bitmap::create(std::move(pixels)));
  s->setMouseChildren(false);
  parent.addChild(s);
  return s;
}

struct HitCase {
  const char* what;
  std::function<void(Stage&)> build;
  Point tap;
  const char* expected;  // name of the target; "" for the stage
};

// GoogleTest finds this by argument type and prints the case's description with a failure, in
// place of raw bytes. It has to stay in the namespace of HitCase to be found.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsTheTaker) {
  auto stage = Stage::create(960, 640);
  // Added first, so it lies below whatever the case builds.
  box(*stage, "floor", {0, 0, 960, 640});
  GetParam().build(*stage);
  DisplayObject* hit = stage->hitTest(GetParam().tap);
  ASSERT_NE(hit, nullptr);
  // The stage is recognised by its pointer, so its own name plays no part.
  EXPECT_EQ(hit == stage.get() ? "" : hit->name(), GetParam().expected) << GetParam().what;
}

auto pixels(int w, int h) { return std::make_shared<const PixelData>(w, h); }

const HitCase cases[] = {
    {"the later of two overlapping objects is on top",
     [](Stage& s) { box(s, "a", {10, 10, 100, 100}), box(s, "b", {50, 50, 100, 100}); }, {60, 60}, "b"},
    {"outside every object but the floor", [](Stage& s) { box(s, "a", {10, 10, 10, 10}); }, {500, 500}, "floor"},
    {"a hidden object lets the tap through",
     [](Stage& s) { box(s, "a", {10, 10, 100, 100}), box(s, "b", {10, 10, 100, 100})->setVisible(false); },
     {20, 20}, "a"},
    {"an object that takes no taps lets the tap through",
     [](Stage& s) { box(s, "a", {10, 10, 100, 100}), box(s, "b", {10, 10, 100, 100})->setMouseEnabled(false); },
     {20, 20}, "a"},
    {"an object without listeners still swallows the tap",
     [](Stage& s) {
       auto a = box(s, "a", {10, 10, 100, 100});
       a->addEventListener("mouseUp", a, [](Event&) {});
       // Both boxes cover the tap and only the lower one listens. The upper one is still the
       // target: listeners have no say in the search.
       box(s, "cover", {10, 10, 100, 100});
     },
     {20, 20}, "cover"},
    {"an alpha-0 fill is hit", [](Stage& s) { box(s, "glass", {10, 10, 100, 100}, 0); }, {20, 20}, "glass"},
    {"a hit area receives taps for its owner while hidden",
     [](Stage& s) {
       auto owner = box(s, "key", {10, 10, 20, 20});
       // The tap at (320, 320) is inside this area only; the key itself spans 10 to 30. Hiding the
       // area does not stop it from serving its owner.
       auto area = box(s, "key_area", {300, 300, 50, 50}, 0);
       area->setVisible(false);
       owner->setHitArea(area);
     },
     {320, 320}, "key"},
    {"with a hit area the owner's own picture no longer counts",
     [](Stage& s) {
       auto owner = box(s, "key", {10, 10, 20, 20});
       auto area = box(s, "key_area", {300, 300, 50, 50}, 0);
       area->setVisible(false);
       // (15, 15) is inside the key's own square but outside the area. Once an area is set it
       // alone counts, so the tap falls to the floor.
       owner->setHitArea(area);
     },
     {15, 15}, "floor"},
    {"a hit area is tested at its owner's place: an object above the owner wins",
     [](Stage& s) {
       auto area = box(s, "key_area", {300, 300, 50, 50}, 0);
       area->setVisible(false);
       auto owner = box(s, "key", {10, 10, 20, 20});
       owner->setHitArea(area);
       // The area's region counts at the depth of the key, and this box was added after the key,
       // so it wins where the two overlap.
       box(s, "cover", {290, 290, 100, 100});
     },
     {320, 320}, "cover"},
    {"a hit area is tested at its owner's place: the owner beats objects below it",
     [](Stage& s) {
       box(s, "under", {290, 290, 100, 100});
       auto owner = box(s, "key", {10, 10, 20, 20});
       auto area = box(s, "key_area", {300, 300, 50, 50}, 0);
       area->setVisible(false);
       // The key was added after "under", so its area beats that box even though the key's own
       // square is far away.
       owner->setHitArea(area);
     },
     {320, 320}, "key"},
    {"an owner whose hit area is gone is hit by its own shape",
     [](Stage& s) {
       auto owner = box(s, "key", {10, 10, 20, 20});
       // Nothing but this temporary pointer holds the new sprite, so it is gone after the call as
       // long as the owner does not keep it alive. An empty area that lived on would match no
       // point, and the tap would reach the floor.
       owner->setHitArea(Sprite::create());
     },
     {15, 15}, "key"},
    {"a hidden owner takes no taps through its hit area",
     [](Stage& s) {
       auto owner = box(s, "key", {10, 10, 20, 20});
       auto area = box(s, "key_area", {300, 300, 50, 50}, 0);
       area->setVisible(false);
       owner->setHitArea(area);
       // Unlike hiding the area, hiding the owner ends its taps.
       owner->setVisible(false);
     },
     {320, 320}, "floor"},
    {"a group that keeps its children's taps is the target",
     [](Stage& s) {
       auto g = Sprite::create();
       g->setName("group");
       // The tap hits the tile's square, but the group takes it in its own name. The next case
       // builds the same tree without this line and gets the tile.
       g->setMouseChildren(false);
       s.addChild(g);
       box(*g, "tile", {100, 100, 10, 10});
     },
     {105, 105}, "group"},
    {"a group that passes taps on lets its children take them",
     [](Stage& s) {
       auto g = Sprite::create();
       g->setName("group");
       s.addChild(g);
       box(*g, "tile", {100, 100, 10, 10});
     },
     {105, 105}, "tile"},
    {"a hidden group hides its children's taps",
     [](Stage& s) {
       auto g = Sprite::create();
       s.addChild(g);
       box(*g, "tile", {100, 100, 10, 10});
       // Being hidden passes down: the tile is still marked visible itself, but cannot be hit.
       g->setVisible(false);
     },
     {105, 105}, "floor"},
    {"a shape in a container that takes no taps lets the tap through to the floor",
     [](Stage& s) {
       auto g = Sprite::create();
       g->setName("overlay");
       // The shape is hit but is no target itself, and its container declines, so the search goes
       // on to the floor.
       g->setMouseEnabled(false);
       auto shape = Shape::create();
       shape->drawRect({0, 0, 960, 640}, 0);
       g->addChild(shape);
       s.addChild(g);
     },
     {105, 105}, "floor"},
    {"a tap on content that takes no taps goes to the objects below first",
     [](Stage& s) {
       auto scene = Sprite::create();
       scene->setName("scene");
       s.addChild(scene);
       box(*scene, "button", {10, 10, 50, 50});
       // The cover lies over the button and declines. The objects beneath it are asked before the
       // scene that contains them, so the button wins.
       box(*scene, "cover", {0, 0, 100, 100})->setMouseEnabled(false);
     },
     {20, 20}, "button"},
    {"then to the nearest container above it that takes taps",
     [](Stage& s) {
       auto scene = Sprite::create();
       scene->setName("zoom");
       s.addChild(scene);
       // Nothing else in the container can take the tap, so the container does. It comes before
       // the floor, which lies below it on the stage.
       box(*scene, "backdrop", {0, 0, 960, 640})->setMouseEnabled(false);
     },
     {20, 20}, "zoom"},
    {"a text field that takes no taps passes them to its container",
     [](Stage& s) {
       auto button = Sprite::create();
       button->setName("button");
       // No size is set, so the field's default one must cover the tap at (20, 20).
       auto t = TextField::create();
       t->setMouseEnabled(false);
       button->addChild(t);
       s.addChild(button);
     },
     {20, 20}, "button"},
    {"a crop clips the hit",
     [](Stage& s) {
       auto c = Sprite::create();
       c->setCrop(Rect{0, 0, 100, 100});
       s.addChild(c);
       // The box reaches to x 500, but the crop ends at 100, so a tap at x 150 misses it.
       box(*c, "wide", {0, 0, 500, 500});
     },
     {150, 50}, "floor"},
    {"inside the crop the content is hit",
     [](Stage& s) {
       auto c = Sprite::create();
       c->setCrop(Rect{0, 0, 100, 100});
       s.addChild(c);
       box(*c, "wide", {0, 0, 500, 500});
     },
     {50, 50}, "wide"},
    {"a scrolled crop shows and hits content point (x, y) at its origin",
     [](Stage& s) {
       auto c = Sprite::create();
       c->setPosition(10, 10);
       // Content point (200, 200) appears at the sprite's position (10, 10). The box at 250 thus
       // starts at 250 - 200 + 10 = 60 and ends at 70, around the tap at 65.
       c->setCrop(Rect{200, 200, 100, 100});
       s.addChild(c);
       box(*c, "far", {250, 250, 10, 10});
     },
     {65, 65}, "far"},
    {"rotation turns the hit region about the origin",
     [](Stage& s) { box(s, "arm", {100, 100, 50, 10})->setRotation(90); }, {95, 140}, "arm"},
    {"a rotation of 450 degrees hits like 90",
     [](Stage& s) { box(s, "arm", {100, 100, 50, 10})->setRotation(450); }, {95, 140}, "arm"},
    {"scale stretches the hit region", [](Stage& s) { box(s, "big", {100, 100, 10, 10})->setScale(3); },
     {125, 125}, "big"},
    {"a zero scale is hit nowhere", [](Stage& s) { box(s, "gone", {100, 100, 10, 10})->setScaleX(0); },
     {100, 100}, "floor"},
    {"a picture is hit on its whole rectangle, transparent pixels too",
     [](Stage& s) { picture(s, "photo", 100, 100, pixels(40, 30)); }, {139, 129}, "photo"},
    {"a picture without pixels is hit nowhere", [](Stage& s) { picture(s, "blank", 100, 100, nullptr); },
     {100, 100}, "floor"},
    {"a text field takes taps",
     [](Stage& s) {
       auto t = TextField::create();
       t->setName("label");
       t->setPosition(100, 100);
       s.addChild(t);
     },
     {150, 150}, "label"},
    {"circles and polygons are hit inside, not in their corners",
     [](Stage& s) {
       auto g = Sprite::create();
       g->setName("round");
       auto shape = Shape::create();
       // (140, 140) is 40 off the centre both ways: 1600 + 1600 = 3200 is more than 50 squared,
       // 2500. The point is inside the circle's bounding square but outside the circle.
       shape->drawCircle({100, 100}, 50, 0);
       shape->drawPolygon({{300, 100}, {400, 100}, {350, 200}}, 0);
       g->addChild(shape);
       s.addChild(g);
     },
     {140, 140}, "floor"},
    {"inside a polygon",
     [](Stage& s) {
       auto g = Sprite::create();
       g->setName("triangle");
       auto shape = Shape::create();
       // At y 150, halfway to the tip, the triangle spans x 325 to 375, so the tap at 350 is
       // inside.
       shape->drawPolygon({{300, 100}, {400, 100}, {350, 200}}, 0);
       g->addChild(shape);
       s.addChild(g);
     },
     {350, 150}, "triangle"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HitTest, testing::ValuesIn(cases));

TEST(HitTestStage, NothingShownGivesTheStage) {
  auto stage = Stage::create(100, 100);
  // The result is the stage itself, not null, when no child is hit.
  EXPECT_EQ(stage->hitTest({5, 5}), stage.get());
}

// The inverse a tap is mapped through is worked out when a tap first needs
// it: after every kind of change, and after changes with no tap between,
// the object is hit where it is now and no longer where it was.
TEST(HitTestStage, AnObjectIsTappedWhereItIsAfterEveryChange) {
  auto stage = Stage::create(960, 640);
  box(*stage, "floor", {0, 0, 960, 640});
  auto a = box(*stage, "a", {0, 0, 100, 100});
  // The steps build on each other: each starts from the state the one before it left, so their
  // order matters. Before the quarter turn the object is at (300, 200), 200 wide and 50 high;
  // turned, it covers x 250 to 300 and y 200 to 400. The final width of 25 over a crop of 50
  // halves the scale, so it ends at x 625.
  const struct {
    const char* what;
    std::function<void()> change;
    Point in, out;
  } steps[] = {
      {"x", [&] { a->setX(300); }, {350, 50}, {50, 50}},
      {"y", [&] { a->setY(200); }, {350, 250}, {350, 50}},
      {"scaleX", [&] { a->setScaleX(2); }, {480, 250}, {550, 250}},
      {"scaleY", [&] { a->setScaleY(0.5); }, {480, 240}, {480, 270}},
      {"a quarter turn", [&] { a->setRotation(90); }, {275, 300}, {350, 240}},
      {"position", [&] { a->setPosition(600, 400); }, {575, 500}, {275, 300}},
      {"upright and unscaled at once", [&] { a->setRotation(0), a->setScale(1); }, {650, 450}, {575, 550}},
      {"crop", [&] { a->setCrop(Rect{50, 50, 50, 50}); }, {625, 425}, {675, 475}},
      {"width", [&] { a->setWidth(25); }, {610, 425}, {640, 425}},
  };
  for (const auto& step : steps) {
    step.change();
    // Compares the inverse the object hands out with one worked out afresh, so a stale one shows
    // even where both taps would happen to come out right.
    EXPECT_EQ(a->inverseLocalMatrix(), a->localMatrix().inverted()) << step.what;
    DisplayObject* in = stage->hitTest(step.in);
    DisplayObject* out = stage->hitTest(step.out);
    EXPECT_EQ(in ? in->name() : "", "a") << step.what;
    EXPECT_EQ(out ? out->name() : "", "floor") << step.what;
  }
}

}  // namespace
