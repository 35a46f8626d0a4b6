/*
 * Swaps a picture's pixels or scaling mode, marking the screen only on a real change, and answers
 * its bounds and hits.
 */
#include "runtime/Bitmap.h"

namespace runtime {

void Bitmap::setPixels(SharedPixels pixels) {
  if (pixels != pixels_) changing([&] { pixels_ = std::move(pixels); });
}

void Bitmap::setSmoothing(bool v) {
  // The covered area stays the same, so one mark is enough.
  if (v != smoothing_) smoothing_ = v, invalidate();
}

Rect Bitmap::localBounds() const {
  if (crop()) return *crop();
  if (!pixels_ || pixels_->empty()) return {};
  return {0, 0, double(pixels_->width), double(pixels_->height)};
}

bool Bitmap::hitsShape(Point local) const {
  return pixels_ && !pixels_->empty() && Rect{0, 0, double(pixels_->width), double(pixels_->height)}.contains(local);
}

}  // namespace runtime
