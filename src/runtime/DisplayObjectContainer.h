#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/DisplayObject.h"

namespace runtime {

// A display object with children, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
 public:
  using Ptr = std::shared_ptr<DisplayObject>;
  ~DisplayObjectContainer() override;

  // Adds on top, taking the child from its old parent; returns the child.
  // Adding an object to itself or to one of its descendants does nothing.
  Ptr addChild(Ptr child);
  // Inserts at `index` (clamped to 0..numChildren).
  Ptr addChildAt(Ptr child, int index);
  // Removes a child of this container; returns it, nullptr if not a child.
  Ptr removeChild(const Ptr& child);
  Ptr removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return int(children_.size()); }
  const std::vector<Ptr>& children() const { return children_; }
  Ptr getChildAt(int index) const;
  // The first child with the name, nullptr if none.
  Ptr getChildByName(std::string_view name) const;
  // -1 when `child` is not a child of this.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const Ptr& child, int index);
  // Whether `o` is this object or lies under it.
  bool contains(const DisplayObject* o) const;

  // Whether children take their own taps; false makes this container the
  // target of a tap on any of its shown descendants.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  Rect localBounds() const override;
  Rect paintedBounds() const override;
  bool hitsShape(Point local) const override;

 protected:
  DisplayObjectContainer() : DisplayObject(Kind::Container) {}

 private:
  void detach(int index);

  std::vector<Ptr> children_;
  bool mouseChildren_ = true;
};

}  // namespace runtime
