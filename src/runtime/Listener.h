#pragma once
#include <memory>
#include <vector>

namespace runtime {

// A subscription: while it lives, its handler runs; destroying or resetting
// it removes the handler (also in the middle of a dispatch). It never keeps
// the thing it listens to alive and may outlive it harmlessly.
class Listener {
 public:
  struct Slot;  // owned by the dispatcher; this only points at it

  Listener() = default;
  explicit Listener(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
  Listener(Listener&&) noexcept = default;
  Listener& operator=(Listener&& o) noexcept {
    if (this != &o) {
      reset();
      slot_ = std::move(o.slot_);
    }
    return *this;
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() { reset(); }

  void reset();
  // Whether the handler is still registered with a living dispatcher.
  bool active() const;

 private:
  std::weak_ptr<Slot> slot_;
};

// A bag of subscriptions that end together, typically a member of their owner.
class Listeners {
 public:
  Listeners& operator+=(Listener l) {
    list_.push_back(std::move(l));
    return *this;
  }
  void clear() { list_.clear(); }
  bool empty() const { return list_.empty(); }

 private:
  std::vector<Listener> list_;
};

}  // namespace runtime
