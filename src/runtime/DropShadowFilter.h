#pragma once
#include <cstdint>

namespace runtime {

// A blurred copy of the shape's outline, offset by distance along angle.
struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  // degrees, 90 is straight down
  std::uint32_t color = 0x000000;
  double alpha = 1;
  double blurX = 4, blurY = 4;
  double strength = 1;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool hideObject = false;

  friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

}  // namespace runtime
