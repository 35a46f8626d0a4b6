#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

namespace runtime {

// Vector art: filled rectangles, polygons and circles, drawn in order. A fill
// of alpha 0 draws nothing but is hit like any other.
class Shape : public DisplayObject {
 public:
  struct Fill {
    enum class Form : std::uint8_t { Rect, Polygon, Circle };
    Form form;
    std::uint32_t color;  // 0xRRGGBB
    double alpha;
    Rect rect;                  // Rect; for a circle its bounding square
    std::vector<Point> points;  // Polygon
  };

  static std::shared_ptr<Shape> create() { return std::make_shared<Shape>(); }
  Shape() : DisplayObject(Kind::Shape) {}

  void drawRect(Rect r, std::uint32_t color, double alpha = 1);
  void drawCircle(Point centre, double radius, std::uint32_t color, double alpha = 1);
  // A polygon filled by the even-odd rule.
  void drawPolygon(std::vector<Point> points, std::uint32_t color, double alpha = 1);
  void clear();
  const std::vector<Fill>& fills() const { return fills_; }

  Rect localBounds() const override;
  bool hitsShape(Point local) const override;

 private:
  void add(Fill f);

  std::vector<Fill> fills_;
  Rect bounds_;
};

}  // namespace runtime
