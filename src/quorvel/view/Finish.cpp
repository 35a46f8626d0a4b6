/*
 * Shows the closing picture and registers the tap on the whole screen object instead of on a
 * button.
 */
#include "quorvel/view/Finish.h"

#include "quorvel/scenes/FinishScreen.h"
#include "quorvel/viewFramework/ViewContext.h"

namespace quorvel::view {

Finish::Finish(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::FinishScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_, [this] { close(); });
}

}  // namespace quorvel::view
