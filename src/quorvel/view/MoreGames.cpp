/*
 * Asks for catalogue icons while the screen is being built, with the featured button at alpha 0;
 * the answer puts the first icon on the button and fades it in, and from then on a tap opens that
 * icon's link.
 */
#include "quorvel/view/MoreGames.h"

#include "quorvel/core/Publisher.h"
#include "quorvel/moreGames/GameIconManager.h"
#include "quorvel/scenes/MoreGamesScreen.h"
#include "quorvel/util/Utility.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Runtime.h"

namespace quorvel::view {

MoreGames::MoreGames(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::MoreGamesScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_->backButton, [this] { close(); });
  onTap(screen_->rateNowButton, actionOpenLink(std::string(core::Publisher::rateGameLink())));
  onTap(screen_->featuredGameButton, [this] { openFeaturedGame(); });
  screen_->featuredGameButton->setAlpha(0);
  moreGames::GameIconManager::shared().getMoreGamesIcons(
      [this, alive = std::weak_ptr<bool>(alive_)](const std::vector<std::shared_ptr<moreGames::GameIcon>>& icons) {
        // The answer can come after this screen has gone. alive_ dies with the object, so the lock
        // then fails and the raw this is not used.
        if (alive.lock()) iconsArrived(icons);
      },
      1);
}

void MoreGames::iconsArrived(const std::vector<std::shared_ptr<moreGames::GameIcon>>& icons) {
  _gameIcons = icons;
  // An empty answer leaves the button at alpha 0, and openFeaturedGame() returns early on the same
  // empty list.
  if (_gameIcons.empty()) return;
  const auto& picture = _gameIcons.front()->icon;
  picture->setPosition(0, 0);
  screen_->featuredGameButton_icon->addChild(picture);
  screen_->featuredGameButton->setBlendMode(runtime::BlendMode::Layer);
  runtime::Runtime::instance().tweener().to(screen_->featuredGameButton, FADE_IN, {{"alpha", 1}});
}

void MoreGames::openFeaturedGame() {
  if (_gameIcons.empty()) return;  // not arrived yet
  util::Utility::openLink(_gameIcons.front()->link);
}

}  // namespace quorvel::view
