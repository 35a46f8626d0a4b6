#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class ShopScreen;
}

namespace com::zub::sdk::newCapability {

// The offer of more tips: one free tip for a rewarded video, shown only
// while the SDK has a video. The video's answer grants the tip later
// (SDKManager); the popup closes at once.
class Shop : public quorvel::viewFramework::ViewController {
 public:
  explicit Shop(quorvel::viewFramework::ViewContext& context);

  const std::shared_ptr<quorvel::scenes::ShopScreen>& screen() const { return screen_; }

 private:
  std::shared_ptr<quorvel::scenes::ShopScreen> screen_;
};

}  // namespace com::zub::sdk::newCapability
