#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace quorvel::core {

// Everything one run of the game holds beyond its display tree: the
// configuration and platform, the engine's current room and tip steps, the
// shown room and screens, the progress store, the publisher's SDK, ...
//
// Each layer keeps its own part here: a plain class of its state, made
// (default-constructed) on its first use and destroyed with the session,
// the last made first. The session knows no part; a layer asks for its own
// with part<T>(), so no layer reaches up for another's state. The classes'
// static facades (Configuration, Platform, Game, LevelSelect...) read and
// write the current session's parts.
//
// The program makes one session at start-up; the test program makes one for
// every test, so that no test sees another's leftovers. Sessions nest: the
// newest is current until it ends, then the one before it is again. Parts
// are used on the main thread only.
class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The current session; there must be one.
  static Session& current();
  static bool exists();

  // The part of type T, made on first use. A part's constructor may use
  // other parts (they are made first, so they end after it); a part's
  // destructor may too (one already ended is made afresh and ends next).
  template <class T>
  T& part() {
    const std::size_t slot = slotOf<T>();
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    if (!slots_[slot]) {
      auto holder = std::make_unique<Holder<T>>(slot);
      slots_[slot] = &holder->value;
      made_.push_back(std::move(holder));
    }
    return *static_cast<T*>(slots_[slot]);
  }

  // The current session's part of type T.
  template <class T>
  static T& get() {
    return current().part<T>();
  }

 private:
  struct AnyHolder {
    explicit AnyHolder(std::size_t s) : slot(s) {}
    virtual ~AnyHolder() = default;
    std::size_t slot;
  };
  template <class T>
  struct Holder final : AnyHolder {
    explicit Holder(std::size_t s) : AnyHolder(s) {}
    T value;
  };

  // One slot for each part type, the same in every session.
  static std::size_t newSlot();
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = newSlot();
    return slot;
  }

  std::vector<void*> slots_;
  std::vector<std::unique_ptr<AnyHolder>> made_;  // in the order made
  Session* previous_;
};

}  // namespace quorvel::core
