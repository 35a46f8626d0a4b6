#pragma once
#include <cstdint>

namespace runtime {

// A blurred halo of one colour around (or inside) the drawn shape.
struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;

  friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

}  // namespace runtime
