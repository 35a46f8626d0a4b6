#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {

// Decoded pixels, shared by every picture that shows them and freed with the
// last one. Rows top to bottom, 4 bytes a pixel in the order R, G, B, A
// (straight alpha: colour is not multiplied by alpha).
struct PixelData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  PixelData() = default;
  PixelData(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}

  std::uint8_t* at(int x, int y) { return rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4; }
  const std::uint8_t* at(int x, int y) const { return rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4; }
  bool empty() const { return width <= 0 || height <= 0; }
};

using SharedPixels = std::shared_ptr<const PixelData>;

}  // namespace runtime
