#pragma once
#include "runtime/PixelData.h"

namespace runtime {

class TextField;

// Draws a text field into pixels: its lines inside the 2-pixel gutter,
// aligned and clipped to the box, its border, then its filters in order.
class TextRasterizer {
 public:
  struct Raster {
    SharedPixels pixels;  // null when there is nothing to draw
    int originX = 0;      // where the pixels' top left lies in the field's space
    int originY = 0;
  };

  static Raster draw(const TextField& field);
};

}  // namespace runtime
