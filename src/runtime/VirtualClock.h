#pragma once
#include "runtime/Clock.h"

namespace runtime {

// A clock that moves only when told: tests, scripts, headless runs.
class VirtualClock : public Clock {
 public:
  double now() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace runtime
