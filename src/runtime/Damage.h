#pragma once
#include <cstdint>
#include <vector>

#include "runtime/PixelRect.h"

namespace runtime {

// The parts of the screen that must be drawn again: a few rectangles of
// whole pixels. Rectangles that overlap, or whose bounding box costs little
// more than the two, are merged; past the limit the two whose merge adds
// the least area become one.
class Damage {
 public:
  static constexpr std::size_t kMostRects = 6;

  void add(const PixelRect& r);
  void clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  const std::vector<PixelRect>& rects() const { return rects_; }
  // Pixels covered, counting overlaps once per rectangle.
  std::int64_t area() const;
  // The rectangles clipped to `bounds` (those left empty dropped).
  Damage clippedTo(const PixelRect& bounds) const;

 private:
  void mergeFrom(std::size_t index);

  std::vector<PixelRect> rects_;
};

}  // namespace runtime
