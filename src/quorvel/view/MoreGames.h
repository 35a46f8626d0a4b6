#pragma once
#include <memory>
#include <vector>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class MoreGamesScreen;
}
namespace quorvel::moreGames {
class GameIcon;
}

namespace quorvel::view {

// Advertises one of the publisher's other games, picked from the catalogue,
// and offers this game's rating page in the store. The game's button fades
// in once its icon has arrived; a tap before that does nothing.
class MoreGames : public viewFramework::ViewController {
 public:
  static constexpr double FADE_IN = 0.6;

  explicit MoreGames(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::MoreGamesScreen>& screen() const { return screen_; }
  const std::vector<std::shared_ptr<moreGames::GameIcon>>& gameIcons() const { return _gameIcons; }

 private:
  void iconsArrived(const std::vector<std::shared_ptr<moreGames::GameIcon>>& icons);
  void openFeaturedGame();

  std::shared_ptr<scenes::MoreGamesScreen> screen_;
  std::vector<std::shared_ptr<moreGames::GameIcon>> _gameIcons;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for icons that arrive later
};

}  // namespace quorvel::view
