#pragma once
#include "runtime/Event.h"

namespace quorvel::moreGames {

// Fired by the catalogue once a newer catalogue and its pictures are saved.
class GameIconManagerEvent : public runtime::Event {
 public:
  static constexpr const char* SYNC = "sync";

  explicit GameIconManagerEvent(const char* type = SYNC) : Event(type) {}
};

}  // namespace quorvel::moreGames
