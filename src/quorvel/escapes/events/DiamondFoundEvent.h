#pragma once
#include <optional>
#include <string>

#include "runtime/Event.h"
#include "runtime/Point.h"

namespace quorvel::escapes::events {

// A diamond found in the room: its id (0 to 14) and where it was on the
// stage, when it was a picture.
class DiamondFoundEvent : public runtime::Event {
 public:
  static constexpr const char* FOUND = "found";

  DiamondFoundEvent(int id, std::optional<runtime::Point> location, std::string type = FOUND)
      : Event(std::move(type)), id(id), location(location) {}

  int id;
  std::optional<runtime::Point> location;
};

}  // namespace quorvel::escapes::events
