#pragma once
#include <functional>
#include <string>

namespace runtime {

// One property of a tween: its name (the key for takeover), the value to
// reach and how to read and write it. Accessors may capture the target
// raw: the tweener calls them only while the target lives.
struct TweenValue {
  std::string property;
  double to = 0;
  std::function<double()> get;
  std::function<void(double)> set;
};

}  // namespace runtime
