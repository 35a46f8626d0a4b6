#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/Listener.h"

namespace quorvel::scenes {
class DiamondDoorScreen;
}

namespace quorvel::view {

// The vault door of the secret room with a slot for every diamond found.
// With all fifteen the door stands open and a tap on it starts the secret
// room, offering load or reset when a game of it is stored. The shut door
// offers the missing diamonds in the "Amazon" edition only.
class SecretRoom : public viewFramework::ViewController {
 public:

  explicit SecretRoom(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::DiamondDoorScreen>& screen() const { return screen_; }

 private:
  void drawDoor();
  void enter();
  void offerGift();

  std::shared_ptr<scenes::DiamondDoorScreen> screen_;
  runtime::Listener giftTaken_;
};

}  // namespace quorvel::view
