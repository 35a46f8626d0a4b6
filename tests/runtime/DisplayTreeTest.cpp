/*
 * Drives the display tree through its public calls: child order and reparenting, stage and removal
 * events, nested transforms, and the stage's pointer and key input. The tests build small trees of
 * named sprites, act on them, and compare child names, computed coordinates or a log that
 * listeners fill. A listener lasts no longer than its token, so the tokens are kept in locals
 * while input is sent. Input tests listen on the stage or on single sprites and tell objects apart
 * by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/MouseEvent.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

using namespace runtime;

namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
  auto s = Sprite::create();
  s->setName(name);
  return s;
}

// Names come in child-list order, bottom first: the last one is the child drawn on top.
std::vector<std::string> names(const DisplayObjectContainer& c) {
  std::vector<std::string> out;
  for (const auto& o : c.children()) out.push_back(o->name());
  return out;
}

// The sprite carries the rectangle's origin and the shape is drawn from (0, 0), so local
// coordinates count from the rectangle's corner. The shape gives the otherwise empty sprite an
// area that the pointer can hit.
std::shared_ptr<Sprite> tappable(DisplayObjectContainer& parent, const std::string& name, Rect r) {
  auto s = named(name);
  s->setPosition(r.x, r.y);
  auto shape = Shape::create();
  shape->drawRect({0, 0, r.width, r.height}, 0);
  s->addChild(shape);
  parent.addChild(s);
  return s;
}

}  // namespace

TEST(DisplayTree, ReparentingAndOrder) {
  auto a = named("a"), b = named("b"), x = named("x"), y = named("y"), z = named("z");
  a->addChild(x), a->addChild(y), a->addChild(z);
  EXPECT_EQ(names(*a), (std::vector<std::string>{"x", "y", "z"}));
  a->addChild(x);  // an own child goes on top
  EXPECT_EQ(names(*a), (std::vector<std::string>{"y", "z", "x"}));
  b->addChild(y);  // taken from its old parent
  EXPECT_EQ(names(*a), (std::vector<std::string>{"z", "x"}));
  EXPECT_EQ(y->parent(), b.get());
  a->addChildAt(y, 0);
  EXPECT_EQ(names(*a), (std::vector<std::string>{"y", "z", "x"}));
  EXPECT_EQ(b->numChildren(), 0);
  // The index is the child's final place, counted once it has left its old one: y moved to 2 in
  // {y, z, x} gives {z, x, y}.
  a->setChildIndex(y, 2);
  EXPECT_EQ(names(*a), (std::vector<std::string>{"z", "x", "y"}));
  a->setChildIndex(y, 0);
  EXPECT_EQ(names(*a), (std::vector<std::string>{"y", "z", "x"}));
  EXPECT_EQ(a->getChildByName("z"), z);
  EXPECT_EQ(a->getChildIndex(x.get()), 2);
  // An index past the end, like the removal of an object that is no child here, gives null and
  // changes nothing.
  EXPECT_EQ(a->getChildAt(7), nullptr);
  EXPECT_EQ(a->removeChild(b), nullptr);

  x->addChild(a);  // a cycle is refused
  EXPECT_EQ(a->parent(), nullptr);
  // The refused call must leave the existing link whole: x is still inside a.
  EXPECT_TRUE(a->contains(x.get()));
}

TEST(DisplayTree, ChildrenOutliveTheirParentSafely) {
  auto child = named("child");
  {
    auto stage = Stage::create(10, 10);
    auto parent = named("parent");
    parent->addChild(child);
    stage->addChild(parent);
    EXPECT_EQ(child->stage(), stage.get());
  }
  // Parent and stage died with the block, while the outer pointer keeps the child alive. Its links
  // upwards must be cleared by then, or they would point at destroyed objects.
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayTree, StageEventsReachTheWholeSubtree) {
  auto stage = Stage::create(10, 10);
  auto group = named("group"), inner = named("inner"), leaf = named("leaf");
  group->addChild(inner);
  inner->addChild(leaf);
  std::vector<std::string> log;
  Listeners keep;
  // The log entry gets a suffix when the object has no stage while its handler runs. The plain
  // entries expected below thus also show that the stage can still be reached during the removal
  // event.
  for (auto* o : {group.get(), inner.get(), leaf.get()}) {
    keep += o->addEventListener(Event::ADDED_TO_STAGE, [&, o](Event&) {
      log.push_back("on " + o->name() + (o->stage() == stage.get() ? "" : " without stage"));
    });
    keep += o->addEventListener(Event::REMOVED_FROM_STAGE, [&, o](Event&) {
      log.push_back("off " + o->name() + (o->stage() == stage.get() ? "" : " without stage"));
    });
  }
  int added = 0;
  keep += stage->addEventListener(Event::ADDED, [&](Event&) { ++added; });  // bubbles up

  stage->addChild(group);
  stage->removeChild(group);
  // Both events run from the top of the subtree down, on removal too. ADDED counts once, for group
  // alone: the inner links were made before group was on the stage.
  EXPECT_EQ(log, (std::vector<std::string>{"on group", "on inner", "on leaf", "off group", "off inner", "off leaf"}));
  EXPECT_EQ(added, 1);
  EXPECT_EQ(leaf->stage(), nullptr);

  log.clear();
  inner->removeChild(leaf);  // off stage: no stage events
  EXPECT_TRUE(log.empty());
}

// Only the objects that listen are told, however deep; one that stopped
// listening, or is gone, is not.
TEST(DisplayTree, StageEventsReachTheListenersDeepInATree) {
  auto stage = Stage::create(10, 10);
  auto group = named("group"), inner = named("inner"), leaf = named("leaf");
  group->addChild(inner);
  inner->addChild(leaf);
  std::vector<std::string> log;
  // Separate tokens let the test drop the arrival listener later and keep the departure one.
  Listener arrival = leaf->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("on leaf"); });
  Listener departure = leaf->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("off leaf"); });
  {
    auto gone = named("gone");
    Listener l = gone->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("on gone"); });
    inner->addChild(gone);
    stage->addChild(group);
    // This object listens for arrival only, so taking it off logs nothing. The end of the block
    // then drops its token and the object itself, before the tree leaves the stage and comes back.
    inner->removeChild(gone);
  }
  stage->removeChild(group);
  arrival.reset();
  stage->addChild(group);
  stage->removeChild(group);
  // The first arrival logs leaf and gone, the first departure leaf. With the arrival token
  // dropped, the second arrival is silent and only the second departure adds an entry.
  EXPECT_EQ(log, (std::vector<std::string>{"on leaf", "on gone", "off leaf", "off leaf"}));
}

TEST(DisplayTree, RemovalHandlersMayRemoveOrMoveTheObject) {
  auto stage = Stage::create(10, 10);
  auto a = named("a"), b = named("b"), child = named("child");
  stage->addChild(a);
  stage->addChild(b);
  a->addChild(child);
  int removals = 0;
  Listener l = child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) {
    ++removals;
    a->removeChild(child);  // once more, from inside its own removal
  });
  a->removeChild(child);
  // The removal made inside the handler must not send the event again, or the handler would call
  // itself without end.
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(child->parent(), nullptr);

  a->addChild(child);
  l = child->addEventListener(Event::REMOVED, [&](Event&) { stage->addChild(child); });
  b->addChild(child);  // taken from a; the handler's move elsewhere yields
  EXPECT_EQ(child->parent(), b.get());
  EXPECT_EQ(a->numChildren(), 0);
  // While b takes the child, the handler puts it on the stage. The outer call has to undo that, so
  // that the child is in one list only and its parent agrees with that list.
  EXPECT_EQ(stage->getChildIndex(child.get()), -1);
}

TEST(DisplayTree, TransformsAndBounds) {
  auto stage = Stage::create(100, 100);
  auto outer = named("outer");
  outer->setPosition(10, 20);
  outer->setScale(2);
  auto inner = named("inner");
  inner->setRotation(450);
  EXPECT_EQ(inner->rotation(), 450);  // read back as written
  inner->setX(5);
  outer->addChild(inner);
  stage->addChild(outer);
  // From the inside out: (1, 0) turned by 450 = 360 + 90 degrees is (0, 1), moved by inner's x of
  // 5 it is (5, 1), scaled by 2 it is (10, 2), and moved by (10, 20) it is (20, 22).
  Point g = inner->localToGlobal({1, 0});  // turned a quarter: +x goes down
  EXPECT_DOUBLE_EQ(g.x, 10 + 2 * 5);
  EXPECT_DOUBLE_EQ(g.y, 20 + 2 * 1);
  Point back = inner->globalToLocal(g);
  // The way back goes through an inverted rotation, which can leave a tiny remainder. Near 0 a
  // comparison by relative precision would reject it, hence the fixed tolerance.
  EXPECT_NEAR(back.x, 1, 1e-12);
  EXPECT_NEAR(back.y, 0, 1e-12);

  auto pic = Bitmap::create(std::make_shared<const PixelData>(40, 10));
  stage->addChild(pic);
  // Setting a width changes the scale, not the pixels: 80 over 40 gives 2.
  pic->setWidth(80);
  EXPECT_DOUBLE_EQ(pic->scaleX(), 2);
  EXPECT_EQ(pic->bounds(), (Rect{0, 0, 80, 10}));
  // The crop is measured in unscaled pixels and the scale stays: 20 wide times 2 gives 40. The
  // bounds still start at 0 although the crop starts at x 10.
  pic->setCrop(Rect{10, 0, 20, 5});
  EXPECT_EQ(pic->bounds(), (Rect{0, 0, 40, 5}));
}

TEST(StageInput, ClickNeedsDownAndUpOnTheSameTarget) {
  auto stage = Stage::create(200, 100);
  auto left = tappable(*stage, "left", {0, 0, 100, 100});
  auto right = tappable(*stage, "right", {100, 0, 100, 100});
  std::vector<std::string> log;
  Listeners keep;
  // Listening on the stage alone is enough, because the events bubble; the target still names the
  // sprite that was hit.
  for (const char* type : {"mouseDown", "mouseUp", "click", "rightMouseDown", "rightClick"})
    keep += stage->addEventListener(type, [&, type](Event& e) {
      log.push_back(std::string(type) + " " + e.targetAs<DisplayObject>()->name());
    });
  stage->mouseDown(10, 10);
  // Pressed on left and released on right: both events arrive, but no click. The next pair moves
  // from (150, 10) to (160, 20) within right, which still counts as a click.
  stage->mouseUp(150, 10);
  stage->mouseDown(150, 10);
  stage->mouseUp(160, 20);
  stage->mouseDown(10, 10, MouseEvent::Button::Right);
  stage->mouseUp(10, 10, MouseEvent::Button::Right);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown left", "mouseUp right", "mouseDown right", "mouseUp right",
                                           "click right", "rightMouseDown left", "rightClick left"}));
}

TEST(StageInput, MouseEventCoordinates) {
  auto stage = Stage::create(200, 100);
  auto box = tappable(*stage, "box", {50, 20, 100, 50});
  double lx = -1, ly = -1;
  Listener l = box->addEventListener("mouseUp", [&](Event& e) {
    auto& m = static_cast<MouseEvent&>(e);
    lx = m.localX, ly = m.localY;
  });
  // 60 - 50 and 30 - 20 give local (10, 10). A release is delivered even with no press before it.
  stage->mouseUp(60, 30);
  EXPECT_EQ(lx, 10);
  EXPECT_EQ(ly, 10);
  // This call takes no pointer position, so local x is 0. The change from 10 also proves that the
  // handler ran again.
  stage->deliverMouseUp(*box);
  EXPECT_EQ(lx, 0);
}

TEST(StageInput, RollOverAndOutFollowThePointer) {
  auto stage = Stage::create(200, 100);
  auto group = named("group");
  stage->addChild(group);
  auto a = tappable(*group, "a", {0, 0, 50, 50});
  auto b = tappable(*group, "b", {50, 0, 50, 50});
  b->setButtonMode(true);
  std::vector<std::string> log;
  Listeners keep;
  for (auto* o : {group.get(), a.get(), b.get()}) {
    keep += o->addEventListener("rollOver", [&, o](Event&) { log.push_back("over " + o->name()); });
    keep += o->addEventListener("rollOut", [&, o](Event&) { log.push_back("out " + o->name()); });
  }
  stage->mouseMove(10, 10);
  EXPECT_FALSE(stage->handCursor());
  stage->mouseMove(60, 10);
  EXPECT_TRUE(stage->handCursor());
  // This point is outside both boxes, so b and then group are left, innermost first. The earlier
  // step from a to b stayed inside group, which therefore heard nothing.
  stage->mouseMove(150, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"over group", "over a", "out a", "over b", "out b", "out group"}));
}

TEST(StageInput, KeysGoToTheFocusAndBubble) {
  auto stage = Stage::create(10, 10);
  auto field = named("field");
  stage->addChild(field);
  std::vector<std::string> log;
  Listeners keep;
  // The casts give both pointers one type, which the braced list needs.
  for (auto* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(field.get())})
    keep += o->addEventListener("keyDown", [&, o](Event& e) {
      log.push_back(o->name() + ":" + std::to_string(static_cast<KeyboardEvent&>(e).keyCode));
    });
  // With no focus the key goes to the stage, whose empty name leaves ":27". With the focus on
  // field, field hears the key first and the stage after it.
  stage->keyDown(27);
  stage->setFocus(field);
  stage->keyDown(13);
  EXPECT_EQ(log, (std::vector<std::string>{":27", "field:13", ":13"}));
}
