/*
 * Connects the help screen's two buttons: back closes the view, the other holds an action that
 * makes the Walkthroughs view at the tap, not in advance.
 */
#include "quorvel/view/Help.h"

#include "quorvel/scenes/HelpScreen.h"
#include "quorvel/view/walkthroughs/Walkthroughs.h"
#include "quorvel/viewFramework/ViewContext.h"

namespace quorvel::view {

Help::Help(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::HelpScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_->backButton, [this] { close(); });
  onTap(screen_->walkthroughsButton, actionAddNewView<walkthroughs::Walkthroughs>());
}

}  // namespace quorvel::view
