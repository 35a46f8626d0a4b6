#pragma once
#include <any>
#include <string>
#include <utility>

#include "runtime/Event.h"

namespace com::zub::sdk::billing {

// An event of the game's event bus, with a value of any kind (none by default).
class GameEvent : public runtime::Event {
 public:
  // The tip count changed: the in-game menu redraws its counter. No value.
  static constexpr const char* FLUSH_TIPS_NUM = "flush_tips_num";
  // A rewarded video ended: the text form of the SDK's "videoResult".
  static constexpr const char* VIDEO_RESULT = "video_result";
  // A gift code was exchanged: the decimal text of the tips granted.
  static constexpr const char* GIFT_RESULT = "gift_result";

  explicit GameEvent(std::string type, std::any value = {}) : Event(std::move(type)), value(std::move(value)) {}

  std::any value;
};

}  // namespace com::zub::sdk::billing
