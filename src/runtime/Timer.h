#pragma once
#include <memory>

namespace runtime {

// A scheduled call: destroying or cancelling the token cancels the call.
class Timer {
 public:
  struct Entry;

  Timer() = default;
  explicit Timer(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
  Timer(Timer&&) noexcept = default;
  Timer& operator=(Timer&& o) noexcept {
    if (this != &o) {
      cancel();
      entry_ = std::move(o.entry_);
    }
    return *this;
  }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { cancel(); }

  void cancel();
  // Whether the call is still to come (a repeating timer: until cancelled).
  bool pending() const;

 private:
  std::weak_ptr<Entry> entry_;
};

}  // namespace runtime
