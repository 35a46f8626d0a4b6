#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/Timer.h"

namespace quorvel::scenes {
class GameAdviceScreen;
}

namespace com::zub::sdk::newCapability {

// The start-up notice over the first cover of a run: the advice picture for
// two seconds, then the code picture for two more, then it closes itself.
// It has no buttons; its dimmed background keeps taps off the cover.
class GameAdvice : public quorvel::viewFramework::ViewController {
 public:
  static constexpr double PICTURE_SECONDS = 2;

  explicit GameAdvice(quorvel::viewFramework::ViewContext& context);

  const std::shared_ptr<quorvel::scenes::GameAdviceScreen>& screen() const { return screen_; }

 private:
  void onTick();

  std::shared_ptr<quorvel::scenes::GameAdviceScreen> screen_;
  runtime::Timer timer_;
  int ticks_ = 0;
};

}  // namespace com::zub::sdk::newCapability
