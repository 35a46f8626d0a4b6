#pragma once
#include <vector>

#include "runtime/BitmapFilter.h"
#include "runtime/PixelData.h"

namespace runtime {

class TextField;

// Draws a text field into pixels: its lines inside the 2-pixel gutter,
// aligned and clipped to the box, its border, then its filters in order.
// The lines break as measured at the field's own size; `scale` draws them
// with fonts that many times larger, so that scaled text stays sharp.
class TextRasterizer {
 public:
  struct Raster {
    SharedPixels pixels;  // null when there is nothing to draw
    double originX = 0;   // where the pixels' top left lies in the field's space
    double originY = 0;
    double scale = 1;     // pixels per unit of the field's space
  };

  static Raster draw(const TextField& field, double scale = 1);
  // How far the drawing of a field with these filters may reach past the
  // field, in the field's units, at any scale it is drawn at.
  static double spill(const std::vector<BitmapFilter>& filters);
};

}  // namespace runtime
