#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class RateScreen;
}

namespace quorvel::view {

// Asks the player to rate the game. In this edition every button only
// closes the screen: recording the choice and going to the store are left
// as empty hooks (the publisher's own prompt does the rating).
class Rate : public viewFramework::ViewController {
 public:
  explicit Rate(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::RateScreen>& screen() const { return screen_; }

 private:
  void disableRate() {}
  void jump() {}

  std::shared_ptr<scenes::RateScreen> screen_;
};

}  // namespace quorvel::view
