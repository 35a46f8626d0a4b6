/*
 * Bounds a transformed rectangle by mapping its four corners and taking the extremes, since
 * rotation or a negative scale can put any corner outermost.
 */
#include "runtime/Matrix.h"

#include <algorithm>

namespace runtime {

Rect Matrix::apply(const Rect& r) const {
  Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                apply(Point{r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x), t = std::min(t, q.y), rt = std::max(rt, q.x), bt = std::max(bt, q.y);
  }
  return {l, t, rt - l, bt - t};
}

}  // namespace runtime
