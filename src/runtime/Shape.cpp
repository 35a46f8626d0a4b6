/*
 * Keeps a list of fills and answers whether a point hits one of them. The drawing methods end in
 * add, which widens the overall bounds by the fill's rectangle. A hit test narrows down from the
 * overall bounds to each fill's rectangle and then to its exact form.
 */
#include "runtime/Shape.h"

namespace runtime {

namespace {

// Even-odd rule: a ray to the right crosses the outline an odd number of times.
bool insidePolygon(const std::vector<Point>& pts, Point p) {
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too.
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point &a = pts[i], &b = pts[j];
    // The first test skips horizontal edges, which keeps the divisor from being 0. For a square
    // from 0 to 10 and the point (5, 5), only the edge at x = 10 lies to the right: one flip, so
    // inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

void Shape::add(Fill f) {
  changing([&] {
    bounds_ = bounds_.united(f.rect);
    fills_.push_back(std::move(f));
  });
}

void Shape::drawRect(Rect r, std::uint32_t color, double alpha) { add({Fill::Form::Rect, color, alpha, r, {}}); }

void Shape::drawCircle(Point c, double radius, std::uint32_t color, double alpha) {
  // Centre (10, 10) with radius 4 is stored as the square (6, 6, 8, 8); hitsShape gets centre and
  // radius back from it.
  add({Fill::Form::Circle, color, alpha, {c.x - radius, c.y - radius, 2 * radius, 2 * radius}, {}});
}

void Shape::drawPolygon(std::vector<Point> points, std::uint32_t color, double alpha) {
  if (points.size() < 3) return;
  // Starts from the first point, not from zero, or the box would stretch to the origin.
  Rect r{points[0].x, points[0].y, 0, 0};
  double right = r.x, bottom = r.y;
  for (const Point& p : points) {
    r.x = std::min(r.x, p.x), r.y = std::min(r.y, p.y);
    right = std::max(right, p.x), bottom = std::max(bottom, p.y);
  }
  r.width = right - r.x, r.height = bottom - r.y;
  add({Fill::Form::Polygon, color, alpha, r, std::move(points)});
}

void Shape::clear() {
  changing([&] {
    fills_.clear();
    bounds_ = {};
  });
}

Rect Shape::localBounds() const { return crop() ? *crop() : bounds_; }

bool Shape::hitsShape(Point p) const {
  if (!bounds_.contains(p)) return false;
  for (const Fill& f : fills_) {
    if (!f.rect.contains(p)) continue;
    switch (f.form) {
      case Fill::Form::Rect:
        return true;
      case Fill::Form::Circle: {
        double r = f.rect.width / 2, dx = p.x - (f.rect.x + r), dy = p.y - (f.rect.y + r);
        if (dx * dx + dy * dy <= r * r) return true;
        break;
      }
      case Fill::Form::Polygon:
        if (insidePolygon(f.points, p)) return true;
        break;
    }
  }
  return false;
}

}  // namespace runtime
