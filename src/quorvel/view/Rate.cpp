/*
 * Gives each of the three buttons an action that ends in close(); the lists of the first and third
 * name their hooks ahead of it, so closing stays the last entry.
 */
#include "quorvel/view/Rate.h"

#include "quorvel/scenes/RateScreen.h"
#include "quorvel/viewFramework/ViewContext.h"

namespace quorvel::view {

Rate::Rate(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::RateScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_->button1, actionMultiple({[this] { disableRate(); }, [this] { jump(); }, [this] { close(); }}));
  onTap(screen_->button2, [this] { close(); });
  onTap(screen_->button3, actionMultiple({[this] { disableRate(); }, [this] { close(); }}));
}

}  // namespace quorvel::view
