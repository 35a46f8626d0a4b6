/*
 * Cuts a polygon into triangles by index, clipping one convex corner after another until three are
 * left, and makes circle outlines. The corner tests rely on the ring being ordered first so that
 * convex corners have a positive cross product.
 */
#include "runtime/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

using Point = Triangulator::Point;

double cross(const Point& a, const Point& b, const Point& c) {
  return double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
}

bool inside(const Point& p, const Point& a, const Point& b, const Point& c) {
  // Points on an edge count as inside, so they block an ear too.
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

std::vector<int> Triangulator::polygon(const std::vector<Point>& points) {
  std::vector<int> out;
  int n = int(points.size());
  if (n < 3) return out;
  // Twice the signed area, whose sign tells the winding: (0,0), (1,0), (1,1), (0,1) gives 2 and
  // keeps its order.
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const Point &a = points[std::size_t(i)], &b = points[std::size_t((i + 1) % n)];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  std::vector<int> ring(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ring[std::size_t(i)] = area >= 0 ? i : n - 1 - i;  // counter-clockwise in y-down terms

  // Each clip emits one triangle and removes one corner, and the closing fan over m corners emits
  // m - 2, so n points give n - 2 triangles in all.
  out.reserve(std::size_t(n - 2) * 3);
  while (ring.size() > 3) {
    bool clipped = false;
    std::size_t m = ring.size();
    for (std::size_t i = 0; i < m && !clipped; ++i) {
      int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
      const Point &a = points[std::size_t(ia)], &b = points[std::size_t(ib)], &c = points[std::size_t(ic)];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (int k : ring)
        if (k != ia && k != ib && k != ic && inside(points[std::size_t(k)], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + std::ptrdiff_t(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
  return out;
}

std::vector<Point> Triangulator::circle(float cx, float cy, float radius, float scale) {
  float r = std::abs(radius * scale);
  // A radius of 20 at scale 2 gives 40 * 0.75 = 30 segments. The scale sets only their number; the
  // points keep the unscaled radius.
  int segments = std::clamp(int(std::ceil(r * 0.75f)), 12, 256);
  std::vector<Point> out(std::size_t(segments), Point{});
  for (int i = 0; i < segments; ++i) {
    double t = 2 * std::numbers::pi * i / segments;
    out[std::size_t(i)] = {float(cx + radius * std::cos(t)), float(cy + radius * std::sin(t))};
  }
  return out;
}

}  // namespace runtime
