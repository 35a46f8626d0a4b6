/*
 * Starts the game when Main reaches the stage, then keeps listening for taps and for activation
 * changes. The listener handles are members, which ties the subscriptions to Main's lifetime.
 */
#include "quorvel/Main.h"

#include "com/zub/sdk/billing/SDKManager.h"
#include "quorvel/core/Platform.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/DisplayObject.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

namespace quorvel {

std::shared_ptr<Main> Main::create() { return std::make_shared<Main>(); }

Main::Main() {
  setName("Main");
  added_ = addEventListener(runtime::Event::ADDED_TO_STAGE, [this](runtime::Event& event) {
    // Only Main's own arrival starts the game, not an event aimed at another object.
    if (event.target() == this) onAddedToStage();
  });
}

void Main::onAddedToStage() {
  // Dropping this listener first makes the setup run once, even if Main is later taken off the
  // stage and added again.
  added_.reset();
  // The platform is chosen before the view context exists, so whatever start-up does there already
  // finds it set.
  core::Platform::init(core::Platform::APP_STORE);
  viewContext_ = viewFramework::ViewContext::create();
  addChild(viewContext_);
  runtime::Stage& stage = *this->stage();
  stage.setBackgroundColor(0x000000);
  taps_ = stage.addEventListener(runtime::MouseEvent::MOUSE_UP, [](runtime::Event& event) {
    if (auto* tapped = event.targetAs<runtime::DisplayObject>()) runtime::trace(tapped->name());
  });
  using com::zub::sdk::billing::SDKManager;
  auto& runtime = runtime::Runtime::instance();
  activity_ += runtime.addEventListener(runtime::Event::ACTIVATE,
                                        [](runtime::Event&) { SDKManager::getInstance().handleActivate(); });
  activity_ += runtime.addEventListener(runtime::Event::DEACTIVATE,
                                        [](runtime::Event&) { SDKManager::getInstance().handleDeactivate(); });
}

}  // namespace quorvel
