#pragma once
#include <cstdint>

#include "runtime/PixelData.h"

namespace runtime {

// Approximations of the classic bitmap filters on straight-alpha pixels,
// built from blurred and offset copies of the alpha channel. Each returns
// the filtered pixels, the same size as its input: callers leave room
// around the content (see margin).
class PixelFilters {
 public:
  struct Blur {
    double x = 4;
    double y = 4;
    int quality = 1;  // box-blur passes
  };
  struct DropShadow {
    double distance = 4;
    double angleDegrees = 45;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    Blur blur;
    double strength = 1;
  };
  struct Glow {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    Blur blur{6, 6, 1};
    double strength = 2;
  };
  // An inner bevel lit through a two-stop gradient: the edges facing away
  // from the angle take the gradient's colour, the inside keeps its own.
  struct GradientBevel {
    double distance = 4;
    double angleDegrees = 45;
    std::uint32_t color0 = 0xFFFFFF, color1 = 0x000000;
    double alpha0 = 1, alpha1 = 1;
    Blur blur;
    double strength = 1;
  };

  static PixelData dropShadow(const PixelData& in, const DropShadow& f);
  static PixelData glow(const PixelData& in, const Glow& f);
  static PixelData gradientBevel(const PixelData& in, const GradientBevel& f);

  // Pixels a filter may reach beyond the content's edge.
  static int margin(const Blur& blur, double distance);
};

}  // namespace runtime
