#include "quorvel/view/Bonus.h"

#include "quorvel/scenes/BonusScreen.h"
#include "quorvel/view/SecretRoom.h"
#include "quorvel/viewFramework/ViewContext.h"

namespace quorvel::view {

Bonus::Bonus(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::BonusScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_->backButton, [this] { close(); });
  onTap(screen_->secretButton, actionAddNewView<SecretRoom>());
  // It reaches past the 960-wide layout's right edge: kept inside what shows.
  keepAlongRightEdge(screen_->secretButton);
}

}  // namespace quorvel::view
