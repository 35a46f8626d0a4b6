#pragma once
#include <cmath>

namespace runtime {

enum class Ease { Linear, ExponentialOut };

// Progress k in 0..1 to eased progress; both curves give exactly 0 and 1 at the ends.
inline double ease(Ease e, double k) {
  if (k <= 0) return 0;
  if (k >= 1) return 1;
  return e == Ease::Linear ? k : 1 - std::exp2(-10 * k);
}

}  // namespace runtime
