#pragma once
#include <chrono>

#include "runtime/Clock.h"

namespace runtime {

// Wall time from a steady clock, for the window.
class SystemClock : public Clock {
 public:
  double now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace runtime
