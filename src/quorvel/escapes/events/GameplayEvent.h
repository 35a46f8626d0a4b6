#pragma once
#include <string>

#include "runtime/Event.h"

namespace quorvel::escapes::events {

// A dotted gameplay message ("Room1Safe.safeOpen.show"); the room turns it
// into a sound. Sent by the room, its scene stack, inventory and actor.
class GameplayEvent : public runtime::Event {
 public:
  static constexpr const char* GAMEPLAY_CHANGE = "gameplayChange";

  explicit GameplayEvent(std::string message, std::string type = GAMEPLAY_CHANGE)
      : Event(std::move(type)), message(std::move(message)) {}

  std::string message;
};

}  // namespace quorvel::escapes::events
