#pragma once
#include "runtime/Event.h"

namespace runtime {

// A pointer event. Stage coordinates are the tap's place on the stage; local
// coordinates are the same place in the target's own space.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";  // down and up on the same target
  static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
  static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
  static constexpr const char* RIGHT_CLICK = "rightClick";
  static constexpr const char* ROLL_OVER = "rollOver";  // no bubbling
  static constexpr const char* ROLL_OUT = "rollOut";    // no bubbling

  enum class Button { Left, Right };

  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, double localX, double localY,
             Button button = Button::Left)
      : Event(std::move(type), bubbles),
        stageX(stageX), stageY(stageY), localX(localX), localY(localY), button(button) {}

  double stageX, stageY;
  double localX, localY;
  Button button;
};

}  // namespace runtime
