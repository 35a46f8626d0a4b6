#pragma once
#include <cstdint>

#include "runtime/Event.h"

namespace runtime {

// A key press, dispatched on the stage's focus (or the stage) and bubbling.
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";

  // Key codes of keys without a character (a letter or digit key's code is
  // its lower-case character).
  static constexpr std::int32_t END = 0x4000004D;

  // `keyCode` is the platform's key code (SDL keycodes in this runtime);
  // `charCode` the Unicode character typed, 0 for none.
  KeyboardEvent(std::string type, std::int32_t keyCode, std::uint32_t charCode = 0)
      : Event(std::move(type), true), keyCode(keyCode), charCode(charCode) {}

  std::int32_t keyCode;
  std::uint32_t charCode;
};

}  // namespace runtime
