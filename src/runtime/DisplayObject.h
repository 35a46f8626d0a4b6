#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/BlendMode.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Matrix.h"
#include "runtime/Point.h"
#include "runtime/Rect.h"

namespace runtime {

class DisplayObjectContainer;
class Stage;

// A node of the display tree. Created through the kinds' factories and held
// by std::shared_ptr; a container owns its children, and the parent and
// stage pointers are non-owning (cleared when the parent goes away).
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  const DisplayObject* displayObject() const override { return this; }
  enum class Kind : std::uint8_t { Container, Shape, Bitmap, TextField };

  ~DisplayObject() override;

  Kind kind() const { return kind_; }
  bool isContainer() const { return kind_ == Kind::Container; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  std::shared_ptr<DisplayObject> shared() { return shared_from_this(); }

  // Place and shape: scale 1 and rotation 0 by default. Rotation is in
  // degrees and reads back exactly the last value written (450 stays 450).
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v), setScaleY(v); }
  void setRotation(double degrees);

  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m);

  // Taps: whether the object takes taps itself (true by default); shapes and
  // pictures never take taps themselves, a tap on them goes to their parent.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // The hand cursor over the object.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  // Another object whose shape is this object's tap region, tested at this
  // object's place in the stack; it works while hidden (as it usually is).
  std::shared_ptr<DisplayObject> hitArea() const { return hitArea_.lock(); }
  void setHitArea(const std::shared_ptr<DisplayObject>& area) { hitArea_ = area; }

  // Scroll and clip: the content point (crop.x, crop.y) is drawn at the
  // object's origin and the content is clipped to crop.width by crop.height.
  const std::optional<Rect>& crop() const { return crop_; }
  void setCrop(std::optional<Rect> crop);

  // What a renderer walks: from the stage down through children(), each
  // object's localMatrix() after its parent's, alpha(), blendMode(),
  // visible(), crop() (a clip rectangle in the object's own space) and the
  // data of its kind (static_cast to Shape, Bitmap, TextField by kind()).
  // The transform from this object's space to its parent's, and to the stage's.
  // Worked out when first asked for after a change: a replay moves and
  // scales scenes many times over before anything looks.
  const Matrix& localMatrix() const {
    if (localStale_) workOutMatrix();
    return local_;
  }
  // Worked out when first asked for after a change (hit tests ask; moves don't).
  const Matrix& inverseLocalMatrix() const {
    if (inverseStale_) inverse_ = localMatrix().inverted(), inverseStale_ = false;
    return inverse_;
  }
  Matrix worldMatrix() const;
  // Alpha multiplied down from the root.
  double worldAlpha() const;
  // Shown: this and every ancestor visible.
  bool shownOnStage() const;
  // Drawn: on the stage, shown, and neither it nor an ancestor fully
  // transparent. Only a change to a drawn object marks the screen.
  bool drawn() const;

  Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
  Point globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }

  // The content's bounds in this object's own space (after the crop), and in
  // another object's space (nullptr: the parent's).
  virtual Rect localBounds() const = 0;
  Rect bounds(const DisplayObject* space = nullptr) const;
  // What the renderer may paint, in the object's own space: the bounds of
  // the shown content, and what spills past them (a text field's filters).
  virtual Rect paintedBounds() const { return localBounds(); }
  // The stage area the object's drawing covers: its painted bounds on the
  // stage, clipped by the crops above it.
  Rect stageBounds() const;

  // The size in the parent's space; setting it changes the scale.
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  // Whether a point of this object's own space lies on its drawn content,
  // hidden descendants not counting. Hit areas and taking taps don't count.
  virtual bool hitsShape(Point local) const = 0;

  // Bubbling: after this object, its parents down to the stage.
  void dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;

 protected:
  explicit DisplayObject(Kind kind) : kind_(kind) {}

  // Marks where the object is drawn for drawing again, if it is drawn.
  void invalidate() const;
  // Makes a change to how the object looks or where it lies: where it was
  // drawn before and where it is drawn after are both marked.
  template <class Change>
  void changing(Change&& change) {
    invalidate();
    change();
    invalidate();
  }
  bool cropHolds(Point local) const;
  // Held through its own handlers, when something holds it at all.
  std::shared_ptr<const void> keepAlive() override { return weak_from_this().lock(); }

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  // Marks the matrices for working out again, after a change to what makes them.
  void updateMatrix() { localStale_ = inverseStale_ = true; }
  void workOutMatrix() const;
  // Whether the object is on a held stage that already has a change to show.
  bool markedWhileHeld() const;
  void markDrawn() const;

  mutable Matrix local_;
  mutable Matrix inverse_;
  DisplayObjectContainer* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::weak_ptr<DisplayObject> hitArea_;
  std::optional<Rect> crop_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  double alpha_ = 1;
  std::string name_;
  Kind kind_;
  BlendMode blendMode_ = BlendMode::Normal;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
  bool leaving_ = false;  // its parent is telling it that it is being removed
  mutable bool localStale_ = false;
  mutable bool inverseStale_ = false;
};

}  // namespace runtime
