/*
 * Keeps a display object's place and look, and tells the stage what to draw again when they
 * change. Setters that move or reshape the object mark it before and after the change and leave
 * its matrices stale until something reads them. Marks pass through invalidate() to markDrawn(),
 * which reaches the stage only for a drawn object. World transforms, alpha and visibility come
 * from walking the parent pointers, and bubbling events climb the same way.
 */
#include "runtime/DisplayObject.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/InlineList.h"
#include "runtime/Stage.h"

namespace runtime {

namespace {

// Cosine and sine of a turn in degrees, exact at the quarter turns so that
// upright and quarter-turned pictures stay on whole pixels.
void turn(double degrees, double& cosine, double& sine) {
  // fmod keeps the sign: -90 stays -90 and becomes 270 below, while 450 becomes 90, so both reach
  // an exact case.
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360;
  if (r == 0) cosine = 1, sine = 0;
  else if (r == 90) cosine = 0, sine = 1;
  else if (r == 180) cosine = -1, sine = 0;
  else if (r == 270) cosine = 0, sine = -1;
  else {
    double rad = r * std::numbers::pi / 180;
    cosine = std::cos(rad), sine = std::sin(rad);
  }
}

// Rectangles that miss or merely touch each other give the default Rect, not one with a negative
// size.
Rect intersection(const Rect& a, const Rect& b) {
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
  if (r <= l || btm <= t) return {};
  return {l, t, r - l, btm - t};
}

}  // namespace

DisplayObject::~DisplayObject() = default;

// A held stage that already has a change to show needs no more walks up.
inline bool DisplayObject::markedWhileHeld() const { return stage_ && stage_->held() && stage_->changedWhileHeld(); }

void DisplayObject::invalidate() const {
  if (!markedWhileHeld()) markDrawn();
}

void DisplayObject::workOutMatrix() const {
  double cs = 1, sn = 0;  // upright: what a turn of 0 gives, without the remainder
  if (rotation_ != 0) turn(rotation_, cs, sn);
  // Scale applies before the turn: with scaleX 2 and rotation 90, a is 0 and b is 2, so one step
  // along local x becomes two along the parent's y.
  Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
  if (crop_) {
    // Shifts the origin so that the crop's corner lands on (x_, y_): unrotated, with scale 2,
    // crop.x 10 and x 100, tx becomes 80, and 80 + 2 * 10 is 100.
    m.tx -= m.a * crop_->x + m.c * crop_->y;
    m.ty -= m.b * crop_->x + m.d * crop_->y;
  }
  local_ = m;
  localStale_ = false;
}

void DisplayObject::setX(double v) {
  // updateMatrix() must run inside the change: the second mark reads localMatrix(), which would
  // otherwise still give the old place.
  if (v != x_) changing([&] { x_ = v, updateMatrix(); });
}
void DisplayObject::setY(double v) {
  if (v != y_) changing([&] { y_ = v, updateMatrix(); });
}
void DisplayObject::setPosition(double x, double y) {
  if (x != x_ || y != y_) changing([&] { x_ = x, y_ = y, updateMatrix(); });
}
void DisplayObject::setScaleX(double v) {
  if (v != scaleX_) changing([&] { scaleX_ = v, updateMatrix(); });
}
void DisplayObject::setScaleY(double v) {
  if (v != scaleY_) changing([&] { scaleY_ = v, updateMatrix(); });
}
void DisplayObject::setRotation(double degrees) {
  if (degrees != rotation_) changing([&] { rotation_ = degrees, updateMatrix(); });
}
void DisplayObject::setCrop(std::optional<Rect> crop) {
  if (crop != crop_) changing([&] { crop_ = crop, updateMatrix(); });
}

// The place stays: one mark covers before and after, when either is drawn.
void DisplayObject::setAlpha(double v) {
  if (v == alpha_) return;
  // drawn() reads the current alpha, so fading to 0 must mark before the write, and appearing from
  // 0 after it.
  if (alpha_ > 0) invalidate();
  alpha_ = v;
  if (alpha_ > 0) invalidate();
}
void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  if (visible_) invalidate();
  visible_ = v;
  if (visible_) invalidate();
}
void DisplayObject::setBlendMode(BlendMode m) {
  if (m != blendMode_) blendMode_ = m, invalidate();
}

Matrix DisplayObject::worldMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

double DisplayObject::worldAlpha() const {
  double a = alpha_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha_;
  return a;
}

bool DisplayObject::shownOnStage() const {
  if (!stage_) return false;
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible_) return false;
  return true;
}

bool DisplayObject::drawn() const {
  if (!stage_) return false;
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible_ || o->alpha_ <= 0) return false;
  return true;
}

Rect DisplayObject::stageBounds() const {
  InlineList<const DisplayObject*, 16> chain;  // the stage first
  for (const DisplayObject* o = parent_; o; o = o->parent_) chain.push_back(o);
  Matrix world;
  std::optional<Rect> clip;
  for (std::size_t i = chain.size(); i-- > 0;) {
    const DisplayObject& p = *chain[i];
    world = world * p.localMatrix();
    // A crop lies in its owner's own space, so world must already include that owner's matrix.
    if (p.crop_) clip = clip ? intersection(*clip, world.apply(*p.crop_)) : world.apply(*p.crop_);
  }
  Rect r = (world * localMatrix()).apply(paintedBounds());
  return clip ? intersection(r, *clip) : r;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
  Rect r = localBounds();
  if (!space) return localMatrix().apply(r);
  // Goes up to the root and back down into `space`, so both objects need the same root.
  return (space->worldMatrix().inverted() * worldMatrix()).apply(r);
}

void DisplayObject::setWidth(double w) {
  double natural = localBounds().width;
  // A natural width of 50 and a w of 100 give scaleX 2; an empty object keeps its scale, which
  // avoids dividing by zero.
  if (natural > 0) setScaleX(w / natural);
}

void DisplayObject::setHeight(double h) {
  double natural = localBounds().height;
  if (natural > 0) setScaleY(h / natural);
}

void DisplayObject::dispatchEvent(Event& event) {
  setTarget(event, this);
  // The nearest parent that hears it, if it goes up at all.
  DisplayObject* up = nullptr;
  if (event.bubbles())
    for (DisplayObject* p = parent_; p && !up; p = p->parent_)
      if (p->listensFor(event.type())) up = p;
  if (!up) return notifyListeners(event, Life::KeepsItself);
  auto self = weak_from_this().lock();
  if (!self) return notifyListeners(event);  // unheld: being built or destroyed
  // The whole path is gathered and held before the first handler runs, so a handler that removes
  // or releases an object neither changes the route nor destroys a later stop.
  InlineList<std::shared_ptr<DisplayObject>, 12> path;
  path.push_back(std::move(self));
  for (DisplayObject* p = up; p; p = p->parent_)
    if (p == up || p->listensFor(event.type()))
      if (auto held = p->weak_from_this().lock()) path.push_back(std::move(held));
  for (std::size_t i = 0; i < path.size(); ++i) {
    path[i]->notifyListeners(event, Life::Kept);  // the path holds it
    if (event.propagationStopped()) break;
  }
}

void DisplayObject::markDrawn() const {
  if (!drawn()) return;
  // A held stage only learns that something changed; the bounds are not worked out.
  if (stage_->held()) stage_->markHeld();
  else stage_->markDamaged(stageBounds());
}

bool DisplayObject::cropHolds(Point local) const { return !crop_ || crop_->contains(local); }

}  // namespace runtime
