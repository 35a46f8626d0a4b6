#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class EvaluateScreen;
}

namespace com::zub::sdk::newCapability {

// Asks the player to rate the game and pays one tip for it, once: after
// the rating the prompt is never offered again.
class Evaluate : public quorvel::viewFramework::ViewController {
 public:
  explicit Evaluate(quorvel::viewFramework::ViewContext& context);

  const std::shared_ptr<quorvel::scenes::EvaluateScreen>& screen() const { return screen_; }

 private:
  void rate();

  std::shared_ptr<quorvel::scenes::EvaluateScreen> screen_;
};

}  // namespace com::zub::sdk::newCapability
