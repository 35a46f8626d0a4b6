#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class FinishScreen;
}

namespace quorvel::view {

// The closing picture after room 18 or the secret room, shown above a new
// cover; a tap anywhere closes it.
class Finish : public viewFramework::ViewController {
 public:
  explicit Finish(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::FinishScreen>& screen() const { return screen_; }

 private:
  std::shared_ptr<scenes::FinishScreen> screen_;
};

}  // namespace quorvel::view
