#pragma once
#include <string>

#include "runtime/Event.h"

namespace quorvel::escapes::events {

// Sent by the dialogue box when the player taps a line that waits for a tap.
class ActorEvent : public runtime::Event {
 public:
  static constexpr const char* ACTOR_CLICKED = "actorClicked";

  explicit ActorEvent(std::string type = ACTOR_CLICKED) : Event(std::move(type)) {}
};

}  // namespace quorvel::escapes::events
