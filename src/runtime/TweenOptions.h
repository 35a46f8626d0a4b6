#pragma once
#include <functional>

#include "runtime/Ease.h"

namespace runtime {

// How a tween runs besides its length and values.
struct TweenOptions {
  Ease ease = Ease::ExponentialOut;
  double delay = 0;
  int repeat = 0;        // extra legs after the first
  bool reflect = false;  // every other leg runs backwards
  std::function<void()> onComplete;
};

}  // namespace runtime
