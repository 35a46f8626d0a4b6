#include "com/zub/sdk/newCapability/Evaluate.h"

#include "com/zub/sdk/billing/GameDispatcher.h"
#include "com/zub/sdk/billing/GameEvent.h"
#include "com/zub/sdk/billing/SDKManager.h"
#include "quorvel/scenes/EvaluateScreen.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"

namespace com::zub::sdk::newCapability {

using quorvel::viewFramework::progressStore::ProgressStore;

Evaluate::Evaluate(quorvel::viewFramework::ViewContext& context)
    : ViewController(context), screen_(quorvel::scenes::EvaluateScreen::create(context.screenPackage())) {
  _view = screen_;
  for (const auto& object : {screen_->Evaluate_bg, screen_->Evaluate_close, screen_->Evaluate_btn})
    object->setScale(0.8);
  onTap(screen_->Evaluate_close, [this] { close(); });
  onTap(screen_->Evaluate_btn, [this] { rate(); });
}

void Evaluate::rate() {
  billing::SDKManager::getInstance().onEvaluate();
  // A second press before the prompt has gone pays nothing more.
  if (!ProgressStore::hasRated()) {
    ProgressStore::addTips(1);
    ProgressStore::setHasRated(true);
    billing::GameDispatcher::dispatcher().dispatchEvent(billing::GameEvent(billing::GameEvent::FLUSH_TIPS_NUM));
  }
  close();
}

}  // namespace com::zub::sdk::newCapability
