#include "runtime/Damage.h"

namespace runtime {

namespace {

// Merging is worth it while the box around both wastes at most a quarter
// of what they cover and a few rows of pixels.
bool worthMerging(const PixelRect& a, const PixelRect& b) {
  const std::int64_t both = a.area() + b.area();
  return a.united(b).area() <= both + both / 4 + 1024;
}

}  // namespace

void Damage::add(const PixelRect& r) {
  if (r.empty()) return;
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    if (rects_[i].contains(r)) return;
    if (!worthMerging(rects_[i], r)) continue;
    rects_[i] = rects_[i].united(r);
    mergeFrom(i);
    return;
  }
  rects_.push_back(r);
  if (rects_.size() <= kMostRects) return;
  std::size_t bestA = 0, bestB = 1;
  std::int64_t bestCost = -1;
  for (std::size_t a = 0; a < rects_.size(); ++a)
    for (std::size_t b = a + 1; b < rects_.size(); ++b) {
      const std::int64_t cost = rects_[a].united(rects_[b]).area() - rects_[a].area() - rects_[b].area();
      if (bestCost < 0 || cost < bestCost) bestCost = cost, bestA = a, bestB = b;
    }
  rects_[bestA] = rects_[bestA].united(rects_[bestB]);
  rects_.erase(rects_.begin() + std::ptrdiff_t(bestB));
  mergeFrom(bestA < bestB ? bestA : bestA - 1);
}

// A rectangle that grew may now swallow or merge with others.
void Damage::mergeFrom(std::size_t index) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      if (i == index || !(rects_[index].contains(rects_[i]) || worthMerging(rects_[index], rects_[i]))) continue;
      rects_[index] = rects_[index].united(rects_[i]);
      rects_.erase(rects_.begin() + std::ptrdiff_t(i));
      if (i < index) --index;
      merged = true;
      break;
    }
  }
}

std::int64_t Damage::area() const {
  std::int64_t total = 0;
  for (const PixelRect& r : rects_) total += r.area();
  return total;
}

Damage Damage::clippedTo(const PixelRect& bounds) const {
  Damage out;
  for (const PixelRect& r : rects_)
    if (PixelRect c = r.intersected(bounds); !c.empty()) out.rects_.push_back(c);
  return out;
}

}  // namespace runtime
