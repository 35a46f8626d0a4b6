#pragma once

namespace runtime {

// The source of time in seconds since an arbitrary start.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
};

}  // namespace runtime
