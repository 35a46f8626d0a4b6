#pragma once
#include "runtime/EventDispatcher.h"

namespace com::zub::sdk::billing {

// The game-wide event bus (GameEvent), the session's, made on first use.
class GameDispatcher {
 public:
  GameDispatcher() = delete;

  static runtime::EventDispatcher& dispatcher();
};

}  // namespace com::zub::sdk::billing
