#pragma once
#include <array>
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class WalkthroughsScreen;
}
namespace quorvel::view::level {
class LevelButton;
}

namespace quorvel::view::walkthroughs {

// Pages of three level buttons, each opening its level's walkthrough video
// once the player has reached the level, and the secret room's video. It
// always opens on page 1.
class Walkthroughs : public viewFramework::ViewController {
 public:
  static constexpr int BUTTONS_PER_PAGE = 3;

  explicit Walkthroughs(viewFramework::ViewContext& context);
  ~Walkthroughs() override;

  const std::shared_ptr<scenes::WalkthroughsScreen>& screen() const { return screen_; }
  int page() const { return _page; }
  const std::array<std::unique_ptr<level::LevelButton>, BUTTONS_PER_PAGE>& buttons() const {
    return _walkthroughLevelButtons;
  }

  void moveToPage(int page);

 private:
  void chooseButtons();
  void openVideo(int level);

  std::shared_ptr<scenes::WalkthroughsScreen> screen_;
  std::array<std::unique_ptr<level::LevelButton>, BUTTONS_PER_PAGE> _walkthroughLevelButtons;
  int _page = 1;
};

}  // namespace quorvel::view::walkthroughs
