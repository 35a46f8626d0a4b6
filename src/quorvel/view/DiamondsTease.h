#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class DiamondTeaseScreen;
}

namespace quorvel::view {

// The diamonds found so far, fading in, with the message that all of them
// open the secret room. Its full-screen picture keeps taps from what lies
// below.
class DiamondsTease : public viewFramework::ViewController {
 public:
  explicit DiamondsTease(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::DiamondTeaseScreen>& screen() const { return screen_; }

 private:
  std::shared_ptr<scenes::DiamondTeaseScreen> screen_;
};

}  // namespace quorvel::view
