#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/EventDispatcher.h"

namespace quorvel::escapes {
class Room;
}
namespace quorvel::scenes {
class GiftDiamondsScreen;
}

namespace quorvel::view {

// Offers the player every diamond still missing. Taking them reports each
// one found in the running room, if one was given (its counter follows),
// records them all and sends "diamondsTaken". Only the "Amazon" edition
// opens it.
class GiftDiamonds : public viewFramework::ViewController, public runtime::EventDispatcher {
 public:
  static constexpr const char* DIAMONDS_TAKEN = "diamondsTaken";

  GiftDiamonds(viewFramework::ViewContext& context, const std::shared_ptr<escapes::Room>& room);

  const std::shared_ptr<scenes::GiftDiamondsScreen>& screen() const { return screen_; }

 private:
  void take();

  std::shared_ptr<scenes::GiftDiamondsScreen> screen_;
  std::weak_ptr<escapes::Room> room_;
};

}  // namespace quorvel::view
