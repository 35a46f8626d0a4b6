#pragma once
#include <vector>

namespace runtime {

// Triangles for filled shapes: ear clipping for simple polygons (convex or
// not, either winding) and fans for circles.
class Triangulator {
 public:
  struct Point {
    float x = 0;
    float y = 0;
  };

  // Indices into the points, three a triangle. A self-intersecting outline
  // gets a fan for what ear clipping cannot resolve.
  static std::vector<int> polygon(const std::vector<Point>& points);
  // The outline of a circle with enough segments to look round at `scale`.
  static std::vector<Point> circle(float cx, float cy, float radius, float scale = 1);
};

}  // namespace runtime
