#include "runtime/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/Stage.h"
#include "runtime/Trace.h"

namespace runtime {

namespace {

// The object and everything under it, parents before children.
void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
  out.push_back(o);
  if (o->isContainer())
    for (const auto& c : static_cast<DisplayObjectContainer&>(*o).children()) collect(c, out);
}

void dispatchEach(const std::vector<std::shared_ptr<DisplayObject>>& objects, const char* type, Stage* stage,
                  bool onStage) {
  for (const auto& o : objects)
    if ((o->stage() == stage) == onStage) o->dispatchEvent(Event(type));
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
  std::vector<std::shared_ptr<DisplayObject>> subtree;
  for (const auto& c : children_) {
    c->parent_ = nullptr;
    collect(c, subtree);
  }
  for (const auto& o : subtree)
    if (o.get() != o->stage_) o->stage_ = nullptr;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChild(Ptr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChildAt(Ptr child, int index) {
  if (!child) return child;
  if (child->isContainer() && static_cast<DisplayObjectContainer&>(*child).contains(this)) {
    trace("runtime: an object cannot be added under itself: \"" + child->name() + "\"");
    return child;
  }
  if (child->parent_ == this) {
    setChildIndex(child, std::min(index, numChildren() - 1));
    return child;
  }
  if (child->parent_) child->parent_->removeChild(child);
  if (child->parent_) return child;  // a "removed" handler put it elsewhere
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // Off the stage on both sides (building a scene, a replay's pushes and
  // pops), the subtree is left unwalked.
  Stage* const s = stage();
  std::vector<Ptr> subtree;
  if (s || child->stage_) {
    collect(child, subtree);
    for (const auto& o : subtree) o->stage_ = s;
  }
  child->invalidate();
  child->dispatchEvent(Event(Event::ADDED, true));
  if (s) dispatchEach(subtree, Event::ADDED_TO_STAGE, s, true);
  return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(const Ptr& child) {
  if (!child || child->parent_ != this) return nullptr;
  Ptr held = child;
  if (held->leaving_) return held;  // removed again from its own removal handlers
  held->leaving_ = true;
  held->dispatchEvent(Event(Event::REMOVED, true));
  if (Stage* s = stage()) {
    std::vector<Ptr> subtree;
    collect(held, subtree);
    dispatchEach(subtree, Event::REMOVED_FROM_STAGE, s, true);
  }
  held->leaving_ = false;
  int index = getChildIndex(held.get());  // handlers may have moved it
  if (index >= 0) detach(index);
  return held;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index) {
  Ptr child = getChildAt(index);
  return child ? removeChild(child) : nullptr;
}

void DisplayObjectContainer::removeChildren() {
  std::vector<Ptr> old = children_;
  for (const auto& c : old) removeChild(c);
}

void DisplayObjectContainer::detach(int index) {
  children_[std::size_t(index)]->invalidate();
  Ptr child = std::move(children_[std::size_t(index)]);
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  if (!child->stage_) return;
  std::vector<Ptr> subtree;
  collect(child, subtree);
  for (const auto& o : subtree) o->stage_ = nullptr;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[std::size_t(index)];
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return int(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(const Ptr& child, int index) {
  int from = getChildIndex(child.get());
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == from) return;
  auto first = children_.begin();
  if (from < index) std::rotate(first + from, first + from + 1, first + index + 1);
  else std::rotate(first + index, first + from, first + from + 1);
  children_[std::size_t(index)]->invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* o) const {
  for (; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

Rect DisplayObjectContainer::localBounds() const {
  if (crop()) return *crop();
  Rect r;
  for (const auto& c : children_)
    if (c->visible()) r = r.united(c->bounds());
  return r;
}

Rect DisplayObjectContainer::paintedBounds() const {
  if (crop()) return *crop();
  Rect r;
  for (const auto& c : children_)
    if (c->visible()) r = r.united(c->localMatrix().apply(c->paintedBounds()));
  return r;
}

bool DisplayObjectContainer::hitsShape(Point local) const {
  for (const auto& c : children_) {
    if (!c->visible()) continue;
    Point q = c->inverseLocalMatrix().apply(local);
    if (c->cropHolds(q) && c->hitsShape(q)) return true;
  }
  return false;
}

}  // namespace runtime
