#pragma once
#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/PixelData.h"

namespace runtime {

// A picture: shared pixel data drawn at (0, 0) in its natural size. It may
// have no pixels (then it is empty and hit nowhere); it is hit anywhere on
// its rectangle, transparent pixels included.
class Bitmap : public DisplayObject {
 public:
  static std::shared_ptr<Bitmap> create(SharedPixels pixels = nullptr, bool smoothing = false) {
    return std::make_shared<Bitmap>(std::move(pixels), smoothing);
  }
  explicit Bitmap(SharedPixels pixels = nullptr, bool smoothing = false)
      : DisplayObject(Kind::Bitmap), pixels_(std::move(pixels)), smoothing_(smoothing) {}

  const SharedPixels& pixels() const { return pixels_; }
  void setPixels(SharedPixels pixels);
  // Filtered (bilinear) rather than nearest-pixel scaling.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v);

  Rect localBounds() const override;
  bool hitsShape(Point local) const override;

 private:
  SharedPixels pixels_;
  bool smoothing_;
};

}  // namespace runtime
