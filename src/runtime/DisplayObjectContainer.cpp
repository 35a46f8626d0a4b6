#include "runtime/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/Stage.h"
#include "runtime/Trace.h"

namespace runtime {

namespace {

// Calls `visit` on the object and everything under it, parents first.
// Most of a scene is leaves: they are visited in the loop, not by a call.
template <class Visit>
void walk(DisplayObject& o, const Visit& visit) {
  visit(o);
  if (!o.isContainer()) return;
  for (const auto& c : static_cast<DisplayObjectContainer&>(o).children())
    if (c->isContainer()) walk(*c, visit);
    else visit(*c);
}

// The object and everything under it, parents first, into `out` (as their
// parents hold them), calling `visit` on each.
template <class Visit>
void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out,
             const Visit& visit) {
  visit(*o);
  out.push_back(o);
  if (o->isContainer())
    for (const auto& c : static_cast<DisplayObjectContainer&>(*o).children()) collect(c, out, visit);
}

// Whether an object in the subtree listens for `type` (one of the stage's).
bool heard(const DisplayObject& root, const char* type) {
  const auto& listeners = EventDispatcher::stageListeners(type);
  if (listeners.empty()) return false;
  const auto* container = root.isContainer() ? static_cast<const DisplayObjectContainer*>(&root) : nullptr;
  return std::any_of(listeners.begin(), listeners.end(), [&](EventDispatcher* d) {
    const DisplayObject* o = d->displayObject();
    return o && (o == &root || (container && container->contains(o))) && o->hasEventListener(type);
  });
}

// The subtree, parents first, when an object in it listens for `type`; else
// nothing, and nothing to fire.
std::vector<std::shared_ptr<DisplayObject>> listening(const std::shared_ptr<DisplayObject>& root, const char* type) {
  std::vector<std::shared_ptr<DisplayObject>> objects;
  if (heard(*root, type)) collect(root, objects, [](DisplayObject&) {});
  return objects;
}

// Fires `type` on each object taken that is on the stage when its turn
// comes: handlers may change the tree.
void dispatchEach(const std::vector<std::shared_ptr<DisplayObject>>& objects, const char* type, Stage* stage) {
  for (const auto& o : objects)
    if (o->stage() == stage) o->dispatchEvent(Event(type));
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
  for (const auto& c : children_) {
    c->parent_ = nullptr;
    walk(*c, [](DisplayObject& o) {
      if (&o != o.stage_) o.stage_ = nullptr;
    });
  }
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
  // pops), the subtree is left unwalked. Onto the stage, the walk that tells
  // the subtree so also takes it when an object in it waits to hear that.
  Stage* const s = stage();
  std::vector<Ptr> arriving;
  if (s && heard(*child, Event::ADDED_TO_STAGE))
    collect(child, arriving, [s](DisplayObject& o) { o.stage_ = s; });
  else if (s || child->stage_)
    walk(*child, [s](DisplayObject& o) { o.stage_ = s; });
  child->invalidate();
  child->dispatchEvent(Event(Event::ADDED, true));
  dispatchEach(arriving, Event::ADDED_TO_STAGE, s);
  return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(const Ptr& child) {
  if (!child || child->parent_ != this) return nullptr;
  Ptr held = child;
  if (held->leaving_) return held;  // removed again from its own removal handlers
  held->leaving_ = true;
  held->dispatchEvent(Event(Event::REMOVED, true));
  if (Stage* s = stage()) dispatchEach(listening(held, Event::REMOVED_FROM_STAGE), Event::REMOVED_FROM_STAGE, s);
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
  if (child->stage_) walk(*child, [](DisplayObject& o) { o.stage_ = nullptr; });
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
