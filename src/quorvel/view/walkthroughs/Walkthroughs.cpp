/*
 * Lists the walkthroughs with three level buttons that are made once and relabelled for each page.
 * The constructor binds the controls, chooses between the normal and the special set of them,
 * creates the level buttons and then fills page 1 through moveToPage. A tap on a level button or
 * on the secret room's button ends in openVideo, which adds a WalkthroughVideo over this view.
 */
#include "quorvel/view/walkthroughs/Walkthroughs.h"

#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Platform.h"
#include "quorvel/scenes/WalkthroughsScreen.h"
#include "quorvel/view/Bonus.h"
#include "quorvel/view/MoreGames.h"
#include "quorvel/view/level/LevelButton.h"
#include "quorvel/view/walkthroughs/WalkthroughVideo.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/LevelConstants.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"

namespace quorvel::view::walkthroughs {

using core::Platform;
using viewFramework::progressStore::LevelConstants;
using viewFramework::progressStore::ProgressStore;

Walkthroughs::Walkthroughs(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::WalkthroughsScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_->backButton, [this] { close(); });
  onTap(screen_->backButtonSpecial, [this] { close(); });
  onTap(screen_->bonusButton, actionAddNewView<Bonus>());
  onTap(screen_->bonusButtonSpecial, actionAddNewView<Bonus>());
  onTap(screen_->moreGamesButton, actionAddNewView<MoreGames>());
  onTap(screen_->moreGamesButtonSpecial, actionAddNewView<MoreGames>());
  // They reach past the 960-wide layout's right edge: kept inside what shows.
  keepAlongRightEdge(screen_->bonusButtonSpecial);
  keepAlongRightEdge(screen_->moreGamesButtonSpecial);
  onTap(screen_->secretRoomButtonSpecial, [this] { openVideo(core::GameConstants::SECRET_LEVEL); });
  chooseButtons();
  onTap(screen_->leftButton, [this] { moveToPage(_page - 1); });
  onTap(screen_->rightButton, [this] { moveToPage(_page + 1); });

  const auto& markers = screen_->levelButtonPositionCollection;
  // The screen document supplies one marker per button for its place, so it must hold at least
  // BUTTONS_PER_PAGE of them.
  for (int i = 0; i < BUTTONS_PER_PAGE; ++i) {
    auto button = std::make_unique<level::LevelButton>(context.screenPackage());
    button->setVideo(true);
    button->view()->setPosition(markers[i]->x(), markers[i]->y());
    screen_->addChild(button->view());
    // The level is read from the button at the tap, not when it is bound, so the same binding
    // serves every page. The plain pointer stays valid because the array keeps the button for as
    // long as the controller lives.
    onTap(button->view(), [this, b = button.get()] { openVideo(b->level()); });
    _walkthroughLevelButtons[i] = std::move(button);
  }
  // Comes after the loop because moveToPage dereferences all three buttons.
  moveToPage(1);
}

// Defined here, where LevelButton is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Walkthroughs::~Walkthroughs() = default;

// Mode 0 selects the special set, any other value the normal one, and the two are never enabled
// together. Within the chosen set the store decides the extra button: bonus on the App Store and
// Google Play, more games on Amazon. The secret room's button exists only in the special set.
void Walkthroughs::chooseButtons() {
  const bool special = ProgressStore::walkthroughsMode() == 0;
  const bool bonus = Platform::isAppStore() || Platform::isGooglePlay();
  const bool moreGames = Platform::isAmazon();
  screen_->backButton->changeEnabledState(!special, false);
  screen_->bonusButton->changeEnabledState(!special && bonus, false);
  screen_->moreGamesButton->changeEnabledState(!special && moreGames, false);
  screen_->backButtonSpecial->changeEnabledState(special, false);
  screen_->secretRoomButtonSpecial->changeEnabledState(special, false);
  screen_->bonusButtonSpecial->changeEnabledState(special && bonus, false);
  screen_->moreGamesButtonSpecial->changeEnabledState(special && moreGames, false);
}

// Page 1 starts after level 0 and shows levels 1 to 3; with three levels per page, page 2 shows 4
// to 6. The page number is taken as given: what keeps taps within the range is the state of the
// arrows set at the end.
void Walkthroughs::moveToPage(int page) {
  _page = page;
  const int first = (page - 1) * LevelConstants::LEVELS_PER_PAGE;
  for (int i = 0; i < BUTTONS_PER_PAGE; ++i) {
    level::LevelButton& button = *_walkthroughLevelButtons[i];
    const int level = first + i + 1;
    const bool reached = ProgressStore::isLevelAvailable(level);
    button.setLevel(level);
    button.setState(reached ? level::LevelButton::STATE_AVAILABLE : level::LevelButton::STATE_DISABLED);
    // A level not yet reached keeps its place on the page but takes no mouse input, neither itself
    // nor through its children, so its video can't be opened.
    button.view()->setMouseEnabled(reached);
    button.view()->setMouseChildren(reached);
  }
  // The left arrow is off on page 1 and the right one on the last page, so their handlers never
  // ask for page 0 or one past the end.
  screen_->leftButton->changeEnabledState(_page > 1, false);
  screen_->rightButton->changeEnabledState(_page < LevelConstants::WALKTHROUGH_PAGE_COUNT, false);
}

void Walkthroughs::openVideo(int level) { addView(std::make_shared<WalkthroughVideo>(viewContext(), level)); }

}  // namespace quorvel::view::walkthroughs
