/*
 * Offers loading or resetting and leaves the work to handlers passed in by the caller, which run
 * at most through the two buttons wired here.
 */
#include "quorvel/view/LoadSave.h"

#include "quorvel/scenes/LoadSaveScreen.h"
#include "quorvel/viewFramework/ViewContext.h"

namespace quorvel::view {

LoadSave::LoadSave(viewFramework::ViewContext& context, Handler onLoad, Handler onReset)
    : ViewController(context), screen_(scenes::LoadSaveScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_->backButton, [this] { close(); });
  onTap(screen_->resetButton, choice(std::move(onReset)));
  onTap(screen_->loadButton, choice(std::move(onLoad)));
}

// Wraps a handler so that the view closes before it runs; an empty handler just closes the view.
LoadSave::Handler LoadSave::choice(Handler callback) {
  return [this, callback = std::move(callback)] {
    close();
    if (callback) callback();
  };
}

}  // namespace quorvel::view
