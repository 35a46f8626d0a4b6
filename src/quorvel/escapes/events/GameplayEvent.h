#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/Event.h"

namespace quorvel::escapes::events {

// A dotted gameplay message ("Room1Safe.safeOpen.show"); the room turns it
// into a sound. Sent by the room, its scene stack, inventory and actor.
// Sent as its parts, the message is joined when a listener first reads it:
// a saved game re-run in silence sends many that nobody reads.
class GameplayEvent : public runtime::Event {
 public:
  static constexpr const char* GAMEPLAY_CHANGE = "gameplayChange";
  static constexpr std::size_t MAX_PARTS = 6;

  explicit GameplayEvent(std::string message) : Event(GAMEPLAY_CHANGE), message_(std::move(message)) {}
  // The parts (at most MAX_PARTS) are not copied: they must outlive the dispatch.
  explicit GameplayEvent(std::initializer_list<std::string_view> parts) : Event(GAMEPLAY_CHANGE), joined_(false) {
    for (const std::string_view part : parts)
      if (count_ < MAX_PARTS) parts_[count_++] = part;
  }

  const std::string& message() const {
    if (!joined_) {
      std::size_t size = 0;
      for (std::size_t i = 0; i < count_; ++i) size += parts_[i].size();
      message_.reserve(size);
      for (std::size_t i = 0; i < count_; ++i) message_ += parts_[i];
      joined_ = true;
    }
    return message_;
  }

 private:
  mutable std::string message_;
  mutable bool joined_ = true;
  std::array<std::string_view, MAX_PARTS> parts_{};
  std::size_t count_ = 0;
};

}  // namespace quorvel::escapes::events
