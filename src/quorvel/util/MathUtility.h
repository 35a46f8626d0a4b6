#pragma once

namespace quorvel::util {

class MathUtility {
 public:
  // min below min, else max above max, else the value (min wins when min > max).
  static constexpr double clamp(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
};

}  // namespace quorvel::util
