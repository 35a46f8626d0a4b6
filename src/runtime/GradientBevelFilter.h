#pragma once
#include <cstdint>
#include <vector>

namespace runtime {

// A bevel lit along `angle`, coloured by a gradient of stops.
struct GradientBevelFilter {
  enum class Type : std::uint8_t { Inner, Outer, Full };
  double distance = 4;
  double angle = 45;  // degrees
  std::vector<std::uint32_t> colors;  // 0xRRGGBB per stop
  std::vector<double> alphas;         // 0..1 per stop
  std::vector<int> ratios;            // 0..255 per stop
  double blurX = 4, blurY = 4;
  double strength = 1;
  int quality = 1;
  Type type = Type::Inner;
  bool knockout = false;

  friend bool operator==(const GradientBevelFilter&, const GradientBevelFilter&) = default;
};

}  // namespace runtime
