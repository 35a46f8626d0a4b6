#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class HelpScreen;
}

namespace quorvel::view {

// How to play, with the way on to the walkthrough videos.
class Help : public viewFramework::ViewController {
 public:
  explicit Help(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::HelpScreen>& screen() const { return screen_; }

 private:
  std::shared_ptr<scenes::HelpScreen> screen_;
};

}  // namespace quorvel::view
