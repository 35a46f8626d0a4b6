#pragma once
#include <array>
#include <cstddef>
#include <functional>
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
  // Up to MAX_PARTS parts are kept as they are, so they must outlive the
  // dispatch; more are joined at once.
  explicit GameplayEvent(std::initializer_list<std::string_view> parts) : Event(GAMEPLAY_CHANGE) {
    if (parts.size() > MAX_PARTS) {
      message_ = joined(parts.begin(), parts.end());
      return;
    }
    for (const std::string_view part : parts) parts_[count_++] = part;
    joined_ = false;
  }

  const std::string& message() const {
    if (!joined_) message_ = joined(parts_.data(), parts_.data() + count_), joined_ = true;
    return message_;
  }

  // A message from its parts, in one allocation.
  static std::string joined(std::initializer_list<std::string_view> parts) { return joined(parts.begin(), parts.end()); }

 private:
  static std::string joined(const std::string_view* begin, const std::string_view* end) {
    std::size_t size = 0;
    for (auto* part = begin; part != end; ++part) size += part->size();
    std::string text;
    text.reserve(size);
    for (auto* part = begin; part != end; ++part) text += *part;
    return text;
  }

  mutable std::string message_;
  mutable bool joined_ = true;
  std::array<std::string_view, MAX_PARTS> parts_;  // the first count_ of them
  std::size_t count_ = 0;
};

// Who hears a sender's messages first, before its listeners: the room that
// made the sender, called directly.
using GameplayHandler = std::function<void(const GameplayEvent&)>;

}  // namespace quorvel::escapes::events
