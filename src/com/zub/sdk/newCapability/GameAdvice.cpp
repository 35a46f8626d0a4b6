#include "com/zub/sdk/newCapability/GameAdvice.h"

#include "quorvel/scenes/GameAdviceScreen.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Runtime.h"

namespace com::zub::sdk::newCapability {

GameAdvice::GameAdvice(quorvel::viewFramework::ViewContext& context)
    : ViewController(context), screen_(quorvel::scenes::GameAdviceScreen::create(context.screenPackage())) {
  _view = screen_;
  // The timer dies with the notice, so a notice closed early never fires.
  timer_ = runtime::Runtime::instance().scheduler().every(PICTURE_SECONDS, [this] { onTick(); });
}

void GameAdvice::onTick() {
  screen_->gameAdvice->changeEnabledState(false, false);
  screen_->gameCode->changeEnabledState(true, false);
  if (++ticks_ < 2) return;
  timer_.cancel();
  close();
}

}  // namespace com::zub::sdk::newCapability
