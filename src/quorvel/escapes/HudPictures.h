#pragma once
#include <cstdint>

#include "runtime/PixelData.h"

namespace quorvel::escapes {

// The plain pictures of the room's heads-up display, drawn by the program.
class HudPictures {
 public:
  // A width by height block of one colour (0xRRGGBB) and opacity (0 to 255).
  static runtime::SharedPixels block(int width, int height, std::uint32_t color, std::uint8_t alpha);
  // A transparent picture with a `thickness` wide border.
  static runtime::SharedPixels frame(int width, int height, int thickness, std::uint32_t color);
  // The digits of `number` in a blocky hand, white, `scale` pixels a dot.
  static runtime::SharedPixels number(int number, int scale);
  // A diamond: the secret room's mark.
  static runtime::SharedPixels diamond(int size, std::uint32_t color);
};

}  // namespace quorvel::escapes
