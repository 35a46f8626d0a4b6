/*
 * Gathers the areas to draw again and turns pointer and key input into events on display objects.
 * Pointer input goes through hitTest, whose recursive pick walks children from the top down,
 * mapping the point into each one's coordinates. Targets are held by shared_ptr during dispatch,
 * since a handler may take them off the tree. downTarget_ ties a press to its release and
 * overChain_ remembers what the pointer was over; both are weak, so neither keeps an object alive.
 */
#include "runtime/Stage.h"

#include <algorithm>

#include "runtime/KeyboardEvent.h"

namespace runtime {

Stage::Stage(Key, int width, int height) : width_(width), height_(height) {
  stage_ = this;
  markAllDamaged();
}

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  // The new size is in place before the event goes out, so handlers read it. An unchanged size
  // returned above and fires nothing.
  width_ = width, height_ = height;
  markAllDamaged();
  dispatchEvent(Event(Event::RESIZE));
}

void Stage::setBackgroundColor(std::uint32_t rgb) {
  if (rgb != background_) background_ = rgb, markAllDamaged();
}

void Stage::markDamaged(const Rect& area) {
  // Cut to the stage last, so the margin can't reach past its edges.
  damage_.add(PixelRect::around(area).grown(1).intersected({0, 0, width_, height_}));
}

void Stage::markAllDamaged() {
  damage_.clear();
  damage_.add({0, 0, width_, height_});
}

// Holds nest by counting; a null stage makes a hold that does nothing.
Stage::Hold::Hold(Stage* stage) : stage_(stage) {
  if (stage_) ++stage_->holds_;
}

Stage::Hold::~Hold() {
  // The order of the tests matters: the count drops on each release, and only the one that brings
  // it to 0 goes on. Of two nested holds, the inner leaves 1 and marks nothing.
  if (!stage_ || --stage_->holds_ > 0 || !stage_->changedWhileHeld_) return;
  stage_->changedWhileHeld_ = false;
  stage_->markAllDamaged();
}

// Finds the taker of a tap, top to bottom. Shapes and pictures are their
// container's content: a hit on them is the container's if it takes taps.
// Content that takes no taps lets the tap go on to the objects below it, and
// only when none of them takes it does it pass up to the container.
Stage::Hit Stage::pick(const DisplayObject& o, Point parentPoint, Point stagePoint) {
  if (!o.visible_) return {};
  Point p = o.inverseLocalMatrix().apply(parentPoint);
  // The crop is tested before the children, so it cuts them off as well.
  if (!o.cropHolds(p)) return {};
  auto* self = const_cast<DisplayObject*>(&o);
  auto onShape = [&](bool hit) {
    if (!hit) return Hit{};
    return o.mouseEnabled_ ? Hit{Hit::Taken, self} : Hit{Hit::PassUp, nullptr};
  };
  // A living hit area replaces the object's own shape and children. It has its own place in the
  // tree, so it is tested from the stage point, not from p. Once it has expired, the normal test
  // applies.
  if (auto area = o.hitArea_.lock()) {
    Point a = area->globalToLocal(stagePoint);
    return onShape(area->cropHolds(a) && area->hitsShape(a));
  }
  switch (o.kind()) {
    case Kind::Shape:
    case Kind::Bitmap:
      return o.hitsShape(p) ? Hit{Hit::PassUp, nullptr} : Hit{};
    case Kind::TextField:
      return onShape(o.hitsShape(p));
    case Kind::Container:
      break;
  }
  auto& c = static_cast<const DisplayObjectContainer&>(o);
  // With mouseChildren off the container is tested as a whole, and the hit is its own rather than
  // a child's.
  if (!c.mouseChildren()) return onShape(c.hitsShape(p));
  bool passedUp = false;
  const auto& kids = c.children();
  // The last child is drawn on top, so the walk runs backwards.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Hit h = pick(**it, p, stagePoint);
    if (h.kind == Hit::Taken) return h;
    if (h.kind == Hit::PassUp) {
      bool content = (*it)->kind() == Kind::Shape || (*it)->kind() == Kind::Bitmap;
      // With a button below a shape in a container that takes taps, a tap on both goes to the
      // container. If the container takes none, the loop goes on and finds the button.
      if (content && c.mouseEnabled_) return {Hit::Taken, self};  // own content covers what lies below
      passedUp = true;
    }
  }
  // No child took the tap: if one passed it up, this container takes it or passes it up in turn.
  return onShape(passedUp);
}

DisplayObject* Stage::hitTest(Point p) {
  Hit h = pick(*this, p, p);
  return h.target ? h.target : this;
}

bool Stage::listensForTaps(const DisplayObject& o) {
  return o.hasEventListener(MouseEvent::MOUSE_UP) || o.hasEventListener(MouseEvent::CLICK);
}

DisplayObject* Stage::tapReceiver(Point p) {
  // Stops short of the stage, so listeners on the stage itself are not reported.
  for (DisplayObject* o = hitTest(p); o && o != this; o = o->parent())
    if (listensForTaps(*o)) return o;
  return nullptr;
}

std::vector<Stage::TapTaker> Stage::tapTakers() {
  std::vector<TapTaker> found;
  collectTapTakers(*this, found);
  return found;
}

// Topmost first: the children from the top down, each before its parent.
// Only objects whose parents all let taps through to their children count.
void Stage::collectTapTakers(DisplayObject& o, std::vector<TapTaker>& found) {
  if (!o.visible_) return;
  if (o.isContainer() && (&o == this || static_cast<DisplayObjectContainer&>(o).mouseChildren())) {
    const auto kids = static_cast<DisplayObjectContainer&>(o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectTapTakers(**it, found);
  }
  const bool takes = o.kind() == Kind::Container || o.kind() == Kind::TextField;
  if (&o == this || !takes || !o.mouseEnabled_ || !listensForTaps(o)) return;
  const auto area = o.hitArea_.lock();
  // The hit area stands in for the object here as it does in pick, so the crops that count are
  // those above the area.
  const DisplayObject& region = area ? *area : o;
  Rect shown = region.worldMatrix().apply(region.localBounds());
  // Bounds 100 wide under a parent's crop that shows the first 40 come out 40 wide.
  for (const DisplayObject* up = region.parent_; up && up != this; up = up->parent_)
    if (up->crop_) shown = shown.intersected(up->worldMatrix().apply(*up->crop_));
  found.push_back({&o, shown});
}

void Stage::dispatchMouse(DisplayObject& target, const char* type, Point p, MouseEvent::Button button, bool bubbles) {
  Point local = target.globalToLocal(p);
  MouseEvent e(type, bubbles, p.x, p.y, local.x, local.y, button);
  target.dispatchEvent(e);
}

void Stage::mouseDown(double x, double y, MouseEvent::Button button) {
  auto target = hitTest({x, y})->shared();
  bool right = button == MouseEvent::Button::Right;
  // Left and right presses have separate slots, so one can overlap the other without losing its
  // click.
  downTarget_[right] = target;
  dispatchMouse(*target, right ? MouseEvent::RIGHT_MOUSE_DOWN : MouseEvent::MOUSE_DOWN, {x, y}, button);
}

void Stage::mouseUp(double x, double y, MouseEvent::Button button) {
  auto target = hitTest({x, y})->shared();
  bool right = button == MouseEvent::Button::Right;
  auto down = downTarget_[right].lock();
  // Cleared before any handler runs, so one press leads to at most one click.
  downTarget_[right].reset();
  dispatchMouse(*target, right ? MouseEvent::RIGHT_MOUSE_UP : MouseEvent::MOUSE_UP, {x, y}, button);
  // Click only if the target is still where it was tapped.
  if (down == target && target->stage() == this)
    dispatchMouse(*target, right ? MouseEvent::RIGHT_CLICK : MouseEvent::CLICK, {x, y}, button);
}

// Compares the objects now under the pointer, the stage left out, with those of the last move.
// Going from A to B inside the same parent, A rolls out and B rolls over, while the parent is in
// both chains and hears nothing. Each object gets its own event, so these don't bubble.
void Stage::mouseMove(double x, double y) {
  std::vector<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* o = hitTest({x, y}); o && o != this; o = o->parent()) chain.push_back(o->shared());
  std::vector<std::shared_ptr<DisplayObject>> old;
  for (const auto& w : overChain_)
    if (auto o = w.lock()) old.push_back(std::move(o));
  // The new state is stored before any dispatch, so a handler that moves the pointer again
  // compares with this chain, not the old one.
  overChain_.assign(chain.begin(), chain.end());
  // One button-mode object anywhere in the chain is enough, so a child of a button shows the hand
  // too.
  handCursor_ = std::any_of(chain.begin(), chain.end(), [](const auto& o) { return o->buttonMode(); });

  auto in = [](const auto& list, const auto& o) { return std::find(list.begin(), list.end(), o) != list.end(); };
  for (const auto& o : old)  // innermost first
    if (!in(chain, o)) dispatchMouse(*o, MouseEvent::ROLL_OUT, {x, y}, MouseEvent::Button::Left, false);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)  // outermost first
    if (!in(old, *it)) dispatchMouse(**it, MouseEvent::ROLL_OVER, {x, y}, MouseEvent::Button::Left, false);
}

void Stage::keyDown(std::int32_t keyCode, std::uint32_t charCode) {
  auto target = focus();
  // A focus that has died or left this stage falls back to the stage, so the key press is not
  // lost.
  if (!target || target->stage() != this) target = shared();
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode);
  target->dispatchEvent(e);
}

// There is no hit test, so the target gets the event even when covered, and no click follows.
void Stage::deliverMouseUp(DisplayObject& target) {
  Point origin = target.localToGlobal({0, 0});
  dispatchMouse(target, MouseEvent::MOUSE_UP, origin, MouseEvent::Button::Left);
}

}  // namespace runtime
