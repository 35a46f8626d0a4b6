#pragma once

namespace runtime {

// A point or a vector in some display object's coordinate space.
struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace runtime
