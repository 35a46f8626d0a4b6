/*
 * Does rectangle arithmetic in whole pixels and turns fractional rectangles into it by rounding
 * outwards. Where no pixels are left, around and intersected give the zero rectangle, and the
 * other operations treat an empty one as nothing: united ignores it, grown leaves it alone and
 * contains refuses it.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/Rect.h"

namespace runtime {

// A rectangle of whole screen pixels: left, top, width and height.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The pixels that a rectangle touches, however little.
  static PixelRect around(const Rect& r) {
    if (r.empty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom()))
      return {};
    const double left = std::floor(r.x), top = std::floor(r.y);
    // A run from 0.5 to 1.5 becomes left 0 and width 2, since it touches both pixels.
    return {clampInt(left), clampInt(top), clampInt(std::ceil(r.right()) - left),
            clampInt(std::ceil(r.bottom()) - top)};
  }

  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t(width) * height; }

  PixelRect intersected(const PixelRect& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  // The smallest rectangle holding both; an empty side contributes nothing.
  PixelRect united(const PixelRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    const int l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  bool contains(const PixelRect& o) const {
    return !o.empty() && o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
  }
  bool intersects(const PixelRect& o) const { return !intersected(o).empty(); }
  PixelRect grown(int by) const { return empty() ? *this : PixelRect{x - by, y - by, width + 2 * by, height + 2 * by}; }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;

 private:
  // Keeps the conversion to int defined for huge values; a left and a width of 1e9 still add up to
  // 2e9, within a 32-bit int.
  static int clampInt(double v) { return int(std::clamp(v, -1e9, 1e9)); }
};

}  // namespace runtime
