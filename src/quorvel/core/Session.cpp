/*
 * Chains sessions through one file-wide pointer and each session's previous_, and ends a session's
 * parts in the reverse of the order they were made.
 */
#include "quorvel/core/Session.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace quorvel::core {

namespace {

Session* currentSession = nullptr;

}  // namespace

Session::Session() : previous_(currentSession) { currentSession = this; }

Session::~Session() {
  // Last made first; a part made again while others end goes next.
  while (!made_.empty()) {
    std::unique_ptr<AnyHolder> ending = std::move(made_.back());
    made_.pop_back();
    // Cleared before the part ends: a destructor that asks for this type then gets a new part, not
    // the dying one.
    slots_[ending->slot] = nullptr;
    ending.reset();
  }
  if (currentSession == this) currentSession = previous_;
}

Session& Session::current() {
  if (!currentSession) {
    std::fputs("quorvel: no session; the program or the test makes one before the game is used\n", stderr);
    std::abort();
  }
  return *currentSession;
}

bool Session::exists() { return currentSession != nullptr; }

std::size_t Session::newSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace quorvel::core
