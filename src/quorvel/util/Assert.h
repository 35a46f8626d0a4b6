#pragma once
#include <stdexcept>
#include <string>

namespace quorvel::util {

// The error raised by a failed Assert; nothing in the game catches it.
class AssertionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises an AssertionError with `message` when the condition is false.
inline void Assert(bool condition, const std::string& message = "") {
  if (!condition) throw AssertionError(message);
}

}  // namespace quorvel::util
