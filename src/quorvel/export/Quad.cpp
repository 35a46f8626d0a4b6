/*
 * Draws a rectangle in one fixed colour, clearing the old shape before each new one.
 */
#include "quorvel/export/Quad.h"

namespace quorvel::export_ {

Quad::Quad(double width, double height, std::uint32_t color) : color_(color) { resize(0, 0, width, height); }

void Quad::resize(double x, double y, double width, double height) {
  clear();
  drawRect({x, y, width, height}, color_);
}

}  // namespace quorvel::export_
