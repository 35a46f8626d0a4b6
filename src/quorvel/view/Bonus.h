#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class BonusScreen;
}

namespace quorvel::view {

// Opened above the walkthroughs: leads on to the secret-room door, or back.
class Bonus : public viewFramework::ViewController {
 public:
  explicit Bonus(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::BonusScreen>& screen() const { return screen_; }

 private:
  std::shared_ptr<scenes::BonusScreen> screen_;
};

}  // namespace quorvel::view
