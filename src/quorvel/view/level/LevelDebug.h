#pragma once
#include <memory>

#include "runtime/Listener.h"
#include "runtime/Sprite.h"

namespace quorvel::escapes {
class Room;
}

namespace quorvel::view::level {

// Two buttons for testers in the bottom right corner of the screen, above
// the room: "Skip level" finishes the room as its exit would, "Delete save"
// empties the progress store. Room launch adds one above every room while
// Configuration.debugMenuControls is on.
class LevelDebug : public runtime::Sprite {
 public:
  static constexpr double BUTTON_WIDTH = 100;
  static constexpr double BUTTON_HEIGHT = 50;

  // The panel holds its room weakly: a panel left over a disposed room
  // keeps it no longer alive, and its skip does nothing then.
  static std::shared_ptr<LevelDebug> create(const std::shared_ptr<escapes::Room>& room);

  const std::shared_ptr<runtime::Sprite>& skipButton() const { return skip_; }
  const std::shared_ptr<runtime::Sprite>& deleteButton() const { return delete_; }

 private:
  std::shared_ptr<runtime::Sprite> button(const std::string& label, double x, double y);

  std::weak_ptr<escapes::Room> room_;
  std::shared_ptr<runtime::Sprite> skip_, delete_;
  runtime::Listeners taps_;
};

}  // namespace quorvel::view::level
