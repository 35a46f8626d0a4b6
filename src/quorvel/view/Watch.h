#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class WatchScreen;
}

namespace quorvel::view {

// Offers the walkthrough video of the room in play. Watch opens the video
// above the offer, and closing the video closes both; Later closes the offer.
class Watch : public viewFramework::ViewController {
 public:
  Watch(viewFramework::ViewContext& context, int level);

  const std::shared_ptr<scenes::WatchScreen>& screen() const { return screen_; }

 private:
  void watch();

  int _level;
  std::shared_ptr<scenes::WatchScreen> screen_;
};

}  // namespace quorvel::view
