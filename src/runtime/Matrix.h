#pragma once
#include <limits>

#include "runtime/Point.h"
#include "runtime/Rect.h"

namespace runtime {

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // This transform after `inner`: (*this * inner).apply(p) == apply(inner.apply(p)).
  Matrix operator*(const Matrix& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b, a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
  }

  double determinant() const { return a * d - b * c; }

  // The inverse. A singular transform (a zero scale) has none: it gives a
  // matrix of not-a-numbers, which maps every point into no rectangle.
  Matrix inverted() const {
    double det = determinant();
    if (det == 0) {
      double nan = std::numeric_limits<double>::quiet_NaN();
      return {nan, nan, nan, nan, nan, nan};
    }
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  // The axis-aligned bounds of a transformed rectangle.
  Rect apply(const Rect& r) const;

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace runtime
