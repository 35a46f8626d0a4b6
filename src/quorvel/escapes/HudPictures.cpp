/*
 * Draws the display's simple pictures dot by dot. Each public function makes a new pixel buffer,
 * writes the dots of its shape through put and returns the buffer; dots outside the shape keep
 * their initial state. Nothing is kept between calls.
 */
#include "quorvel/escapes/HudPictures.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace quorvel::escapes {

namespace {

// Bytes go in as red, green, blue, opacity: 0xFF8000 gives 255, 128, 0.
void put(runtime::PixelData& p, int x, int y, std::uint32_t color, std::uint8_t alpha) {
  std::uint8_t* px = p.at(x, y);
  px[0] = std::uint8_t(color >> 16);
  px[1] = std::uint8_t(color >> 8);
  px[2] = std::uint8_t(color);
  px[3] = alpha;
}

// Three by five dots a digit, rows top first, bit 2 the left column.
constexpr std::array<std::array<std::uint8_t, 5>, 10> DIGITS = {{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

}  // namespace

runtime::SharedPixels HudPictures::block(int width, int height, std::uint32_t color, std::uint8_t alpha) {
  auto p = std::make_shared<runtime::PixelData>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) put(*p, x, y, color, alpha);
  return p;
}

runtime::SharedPixels HudPictures::frame(int width, int height, int thickness, std::uint32_t color) {
  auto p = std::make_shared<runtime::PixelData>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (x < thickness || y < thickness || x >= width - thickness || y >= height - thickness)
        put(*p, x, y, color, 255);
  return p;
}

runtime::SharedPixels HudPictures::number(int number, int scale) {
  const std::string digits = std::to_string(number);
  // A digit takes three dots and a gap of one, less the gap after the last: 12 at scale 2 is 14 by
  // 10 pixels. The table has no minus sign, so number must be zero or more.
  const int width = (int(digits.size()) * 4 - 1) * scale, height = 5 * scale;
  auto p = std::make_shared<runtime::PixelData>(width, height);
  for (std::size_t d = 0; d < digits.size(); ++d) {
    const auto& rows = DIGITS[std::size_t(digits[d] - '0')];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        // Row value 6 is binary 110: left and middle columns are drawn, the right one skipped.
        if (!(rows[std::size_t(row)] & (4 >> col))) continue;
        for (int y = 0; y < scale; ++y)
          for (int x = 0; x < scale; ++x)
            put(*p, (int(d) * 4 + col) * scale + x, row * scale + y, 0xFFFFFF, 255);
      }
  }
  return p;
}

runtime::SharedPixels HudPictures::diamond(int size, std::uint32_t color) {
  auto p = std::make_shared<runtime::PixelData>(size, size);
  // Size 5 gives half 2 and rows of 1, 3, 5, 3 and 1 dots; an odd size keeps it symmetric.
  const int half = size / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (std::abs(x - half) + std::abs(y - half) <= half) put(*p, x, y, color, 255);
  return p;
}

}  // namespace quorvel::escapes
