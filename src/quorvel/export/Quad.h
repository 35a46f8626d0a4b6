#pragma once
#include <cstdint>
#include <memory>

#include "runtime/Shape.h"

namespace quorvel::export_ {

// A plain, fully opaque filled rectangle: a cover.
class Quad : public runtime::Shape {
 public:
  static std::shared_ptr<Quad> create(double width, double height, std::uint32_t color) {
    return std::make_shared<Quad>(width, height, color);
  }
  Quad(double width, double height, std::uint32_t color);

  // Draws the rectangle anew at that place and size.
  void resize(double x, double y, double width, double height);

 private:
  std::uint32_t color_;
};

}  // namespace quorvel::export_
