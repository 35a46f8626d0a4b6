/*
 * Opens the walkthrough list, its video screen, the help screen and the offer to watch a video on
 * a headless stage, and checks what the player then sees. The fixture swaps web views and the
 * opening of links for recorders, so tests compare the recorded addresses, areas and counts and
 * nothing is played. A test puts a view on the stage through addView, taps its buttons and reads
 * the stack of shown names. Where the platform or the stored mode matters, it is set before the
 * screen is built.
 */
#include "quorvel/view/walkthroughs/Walkthroughs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../../support/SqlFile.h"
#include "../support/MenuFixture.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/scenes/BonusScreen.h"
#include "quorvel/scenes/DiamondDoorScreen.h"
#include "quorvel/scenes/HelpScreen.h"
#include "quorvel/scenes/WalkthroughVideoScreen.h"
#include "quorvel/scenes/WalkthroughsScreen.h"
#include "quorvel/scenes/WatchScreen.h"
#include "quorvel/util/Utility.h"
#include "quorvel/view/Help.h"
#include "quorvel/view/Watch.h"
#include "quorvel/view/level/LevelButton.h"
#include "quorvel/view/walkthroughs/WalkthroughVideo.h"
#include "runtime/TextField.h"
#include "runtime/WebView.h"

namespace quorvel::view::walkthroughs {
namespace {

using core::Configuration;
using core::Platform;

// What the web views made meanwhile were asked to do.
struct WebViewLog {
  // Kept apart from the web views, so the counts can still be read after the code under test has
  // disposed of one.
  int made = 0, disposed = 0;
  std::vector<std::pair<std::string, runtime::WebView::Rect>> shows;
};

class RecordingWebView final : public runtime::WebView {
 public:
  explicit RecordingWebView(WebViewLog& log) : log_(log) { ++log_.made; }
  // The address is copied into a string, because the view passed in need not outlive the call.
  void show(std::string_view url, const Rect& area) override { log_.shows.emplace_back(std::string(url), area); }
  void hide() override {}
  void dispose() override { ++log_.disposed; }

 private:
  WebViewLog& log_;
};

class WalkthroughsTest : public testing::MenuFixture {
 protected:
  WalkthroughsTest() {
    // The maker is held statically and captures this fixture, so it has to be taken out again in
    // the destructor.
    runtime::WebView::setMaker([this] { return std::make_unique<RecordingWebView>(webViews); });
    util::Utility::setLinkOpener([this](const std::string& url) {
      links.push_back(url);
      return true;
    });
  }
  ~WalkthroughsTest() override {
    runtime::WebView::setMaker(nullptr);
  }

  // The store as an older run left it, before the game opens it.
  void storeWalkthroughsMode(int mode) {
    // Drops a store that is already open, so that the next call opens the file in this test's own
    // directory.
    ProgressStore::close();
    ProgressStore::isSoundOn();  // a first start makes the file
    // Closed again so that the edit below goes into a file the store does not hold, and the game's
    // next read takes the new value from it.
    ProgressStore::close();
    // An UPDATE changes only a row that exists, which is why a first start has to write the
    // settings beforehand.
    quorvel::testing::SqlFile((std::filesystem::path(storage.path()) / "progress.db").string())
        .run("UPDATE setting SET value = " + std::to_string(mode) + " WHERE key = 'walkthroughsMode'");
  }

  // The list is handed its own shared pointer in addView. The game is started only if the test has
  // not done so already.
  std::shared_ptr<Walkthroughs> openWalkthroughs() {
    if (!context) startPastNotice();
    auto list = std::make_shared<Walkthroughs>(*context);
    list->addView(list);
    return list;
  }

  static std::vector<int> levelsOf(const Walkthroughs& list) {
    std::vector<int> levels;
    for (const auto& button : list.buttons()) levels.push_back(button->level());
    return levels;
  }

  WebViewLog webViews;
  std::vector<std::string> links;
};

struct ButtonSetCase {
  const char* platform;
  int mode;
  // A set, so the order in which the buttons are looked at does not matter.
  std::set<std::string> shown;
};

// GoogleTest finds this by the type's namespace and uses it to name the case in a failure; without
// it the case would be printed as raw bytes.
void PrintTo(const ButtonSetCase& c, std::ostream* out) { *out << c.platform << ", mode " << c.mode; }

class ButtonSet : public WalkthroughsTest, public ::testing::WithParamInterface<ButtonSetCase> {};

TEST_P(ButtonSet, ByTheStoredModeAndThePlatform) {
  const ButtonSetCase& c = GetParam();
  // Replaces the platform chosen by the base fixture. It and the stored mode must both be in place
  // before openWalkthroughs starts the game and builds the screen.
  Platform::init(c.platform);
  storeWalkthroughsMode(c.mode);
  // The shared pointer to the screen is copied, so it stays valid after the temporary pointer to
  // the list is gone.
  const auto screen = openWalkthroughs()->screen();
  std::set<std::string> shown;
  for (const auto& button : {screen->backButton, screen->backButtonSpecial, screen->bonusButton,
                             screen->bonusButtonSpecial, screen->moreGamesButton, screen->moreGamesButtonSpecial,
                             screen->secretRoomButtonSpecial})
    if (button->visible()) shown.insert(button->name());
  // Comparing whole sets also catches a button too many: on AMAZON in mode 1 a visible bonusButton
  // fails the case just as a hidden moreGamesButton does.
  EXPECT_EQ(shown, c.shown);
}

// Mode 0 expects the special buttons, modes 1 and 5 the plain ones, and AMAZON has the more games
// button where the others have the bonus button. The platform and mode make up the test's name,
// which must be unique, so a pair may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Modes, ButtonSet,
    ::testing::Values(
        ButtonSetCase{Platform::APP_STORE, 0, {"backButtonSpecial", "secretRoomButtonSpecial", "bonusButtonSpecial"}},
        ButtonSetCase{Platform::APP_STORE, 1, {"backButton", "bonusButton"}},
        ButtonSetCase{Platform::APP_STORE, 5, {"backButton", "bonusButton"}},
        ButtonSetCase{Platform::GOOGLE_PLAY, 0, {"backButtonSpecial", "secretRoomButtonSpecial", "bonusButtonSpecial"}},
        ButtonSetCase{Platform::AMAZON, 0, {"backButtonSpecial", "secretRoomButtonSpecial", "moreGamesButtonSpecial"}},
        ButtonSetCase{Platform::AMAZON, 1, {"backButton", "moreGamesButton"}}),
    [](const auto& info) { return std::string(info.param.platform) + "Mode" + std::to_string(info.param.mode); });

TEST_F(WalkthroughsTest, ArrowsStepThroughSixPagesOfThreeLevels) {
  const auto list = openWalkthroughs();
  const auto& screen = *list->screen();
  EXPECT_EQ(list->page(), 1);
  EXPECT_EQ(levelsOf(*list), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(screen.leftButton->visible());
  EXPECT_TRUE(screen.rightButton->visible());
  // Counts the pages reached, not the taps: five taps lead from page 1 to page 6, whose levels are
  // 16 to 18.
  for (int page = 2; page <= 6; ++page) tap(screen.rightButton);
  EXPECT_EQ(list->page(), 6);
  EXPECT_EQ(levelsOf(*list), (std::vector<int>{16, 17, 18}));
  EXPECT_TRUE(screen.leftButton->visible());
  EXPECT_FALSE(screen.rightButton->visible());
  tap(screen.leftButton);
  EXPECT_EQ(levelsOf(*list), (std::vector<int>{13, 14, 15}));
  EXPECT_TRUE(screen.rightButton->visible());
  // Each button stands at its marker, the first at the leftmost.
  EXPECT_EQ(list->buttons()[0]->view()->x(), screen.levelButtonPosition1->x());
  EXPECT_EQ(list->buttons()[2]->view()->x(), screen.levelButtonPosition3->x());
}

TEST_F(WalkthroughsTest, OnlyReachedLevelsOpenTheirVideoAndReachingOneCountsOnTheNextShowing) {
  const auto list = openWalkthroughs();
  // The same button is read before and after moveToPage, so the test relies on the page refreshing
  // its buttons in place.
  const auto& second = *list->buttons()[1];
  EXPECT_EQ(list->buttons()[0]->state(), level::LevelButton::STATE_AVAILABLE);
  EXPECT_EQ(second.state(), level::LevelButton::STATE_DISABLED);
  clickOn(second.view());
  EXPECT_EQ(shown().back(), "WalkthroughsScreen");

  // The store knows of the level at once, but the button keeps the state it got when its page was
  // last shown.
  ProgressStore::markLevelAvailable(2);
  clickOn(second.view());
  EXPECT_EQ(shown().back(), "WalkthroughsScreen") << "the page is not shown again yet";
  list->moveToPage(1);
  EXPECT_EQ(second.state(), level::LevelButton::STATE_AVAILABLE);
  clickOn(second.view());
  const auto video = top<scenes::WalkthroughVideoScreen>();
  ASSERT_TRUE(video);
  // Fatal, because the next line would otherwise read the first element of an empty list.
  ASSERT_EQ(webViews.shows.size(), 1u);
  EXPECT_EQ(webViews.shows[0].first, "https://video.example.com/embed/exampleRm02");
}

TEST_F(WalkthroughsTest, TheSecretRoomPlaysItsOwnVideoWithNoLevelReached) {
  const auto list = openWalkthroughs();
  tap(list->screen()->secretRoomButtonSpecial);
  ASSERT_TRUE(top<scenes::WalkthroughVideoScreen>());
  ASSERT_EQ(webViews.shows.size(), 1u);
  EXPECT_EQ(webViews.shows[0].first, "https://video.example.com/embed/exampleRmSp");
}

TEST_F(WalkthroughsTest, VideoLinksByLevelAndPlatform) {
  struct Case {
    const char* platform;
    int level;
    const char* link;
  };
  for (const auto& [platform, level, link] :
       {Case{Platform::APP_STORE, 1, "https://video.example.com/embed/exampleRm01"},
        Case{Platform::APP_STORE, 18, "https://video.example.com/embed/exampleRm18"},
        Case{Platform::APP_STORE, 666, "https://video.example.com/embed/exampleRmSp"},
        Case{Platform::GOOGLE_PLAY, 7, "https://video.example.com/watch?v=exampleRm07"},
        Case{Platform::AMAZON, 666, "https://video.example.com/watch?v=exampleRmSp"},
        Case{Platform::APP_STORE, 0, ""}, Case{Platform::APP_STORE, 19, ""}, Case{Platform::APP_STORE, 665, ""}}) {
    // linkFor looks at the platform on each call, so no screen is needed. APP_STORE gets the embed
    // form, the other two the watch form. Only 1 to 18 and 666 have a video; the neighbours 0, 19
    // and 665 give an empty link.
    Platform::init(platform);
    EXPECT_EQ(WalkthroughVideo::linkFor(level), link) << platform << " " << level;
  }
}

TEST_F(WalkthroughsTest, TheBonusButtonLeadsToTheSecretRoomDoorAndBackToTheList) {
  const auto list = openWalkthroughs();
  tap(list->screen()->bonusButtonSpecial);
  const auto bonus = top<scenes::BonusScreen>();
  ASSERT_TRUE(bonus);
  tap(bonus->secretButton);
  // The door is looked up only now, after the tap has opened it. Its back button must close the
  // door alone and leave the bonus screen standing.
  tap(top<scenes::DiamondDoorScreen>()->backButton);
  EXPECT_EQ(shown().back(), "BonusScreen");
  tap(bonus->backButton);
  EXPECT_EQ(shown().back(), "WalkthroughsScreen");
}

TEST_F(WalkthroughsTest, HelpLeadsToTheWalkthroughsAndBack) {
  startPastNotice();
  auto help = std::make_shared<Help>(*context);
  help->addView(help);
  const auto screen = help->screen();
  // From here on the test no longer keeps the controller alive, so the taps work only if the shown
  // view holds it.
  help.reset();
  tap(screen->walkthroughsButton);
  EXPECT_EQ(shown(), (std::vector<std::string>{"CoverScreen", "HelpScreen", "WalkthroughsScreen"}));
  // A fresh store has mode 0, in which the special back button is the visible one.
  tap(top<scenes::WalkthroughsScreen>()->backButtonSpecial);
  tap(screen->backButton);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
}

TEST_F(WalkthroughsTest, ClosingTheVideoOpenedFromTheOfferClosesBothAndLaterOnlyTheOffer) {
  startPastNotice();
  auto offer = std::make_shared<Watch>(*context, 4);
  offer->addView(offer);
  const auto screen = offer->screen();
  offer.reset();
  // The prompt is taken by its place: the last child is the one drawn on top.
  const auto feedback = std::dynamic_pointer_cast<runtime::TextField>(screen->getChildAt(screen->numChildren() - 1));
  ASSERT_TRUE(feedback) << "the prompt lies on top";
  EXPECT_EQ(feedback->text(), "Stuck? Watch the video to get some help.");

  tap(screen->watchButton);
  EXPECT_EQ(shown(), (std::vector<std::string>{"CoverScreen", "WatchScreen", "WalkthroughVideoScreen"}));
  ASSERT_EQ(webViews.shows.size(), 1u);
  EXPECT_EQ(webViews.shows[0].first, "https://video.example.com/embed/exampleRm04");
  tap(top<scenes::WalkthroughVideoScreen>()->closeButton);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
  EXPECT_EQ(webViews.disposed, 1);

  auto again = std::make_shared<Watch>(*context, 4);
  again->addView(again);
  tap(again->screen()->laterButton);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
  // The second offer was declined, so the count still stands at the one web view of the first.
  EXPECT_EQ(webViews.made, 1);
}

TEST_F(WalkthroughsTest, TheWebViewFollowsTheStageAndLivesOnlyWhileTheScreenIsShown) {
  startPastNotice();
  auto video = std::make_shared<WalkthroughVideo>(*context, 3);
  const auto& close = video->screen()->closeButton;
  // Read before addView, because showing the screen moves the button away from its design
  // position.
  const double designX = close->x(), designY = close->y();
  video->addView(video);
  ASSERT_TRUE(video->videoView());
  EXPECT_FALSE(video->screen()->watchVideoButton->visible());
  const double scale = context->rootContainer()->scaleX();
  // The video leaves a strip as wide as the close button, scaled to pixels, and in height the room
  // for the ads.
  EXPECT_EQ(video->viewport().width, Configuration::get().screenWidth - scale * close->width());
  EXPECT_EQ(video->viewport().height, Configuration::get().screenHeight - game::GameSkin::calculateAdsSize());
  const runtime::Rect visible = *context->rootContainer()->crop();
  EXPECT_EQ(close->x(), designX + (visible.width - Configuration::get().gameWidth) * 0.5);

  // A wider window shows more of the design: the close button keeps to
  // the right edge of what shows.
  host.stage().setSize(1136, 640);
  const runtime::Rect wider = *context->rootContainer()->crop();
  EXPECT_EQ(wider.width, 1136);
  // The design stays centred, so half of the extra width appears on the right: (1136 - 960) * 0.5
  // moves the button by 88.
  EXPECT_EQ(close->x(), designX + (1136 - 960) * 0.5);
  EXPECT_EQ(close->y(), designY - (wider.height - Configuration::get().gameHeight - game::GameSkin::adsSizeNoScale()) * 0.5);
  EXPECT_EQ(webViews.shows.size(), 2u) << "the web view was laid out again";
  EXPECT_EQ(webViews.shows.back().second.width, 1136 - scale * close->width());

  video->close();
  EXPECT_FALSE(video->videoView());
  EXPECT_EQ(webViews.disposed, 1);
  const auto shows = webViews.shows.size();
  // One pixel less is a real change of size, so a listener left behind would add another show.
  host.stage().setSize(host.stage().stageWidth() - 1, host.stage().stageHeight());
  EXPECT_EQ(webViews.shows.size(), shows) << "no longer listening";

  // The same controller can be shown again after its close, and it then makes a second web view.
  video->addView(video);
  EXPECT_TRUE(video->videoView());
  EXPECT_EQ(webViews.made, 2);
}

TEST_F(WalkthroughsTest, OnAndroidTheVideoOpensOutsideTheGame) {
  Platform::init(Platform::GOOGLE_PLAY);
  startPastNotice();
  auto video = std::make_shared<WalkthroughVideo>(*context, 9);
  video->addView(video);
  EXPECT_FALSE(video->videoView());
  // No web view may be made here, not even a hidden one; the visible button hands the watch link
  // to the link opener instead.
  EXPECT_EQ(webViews.made, 0);
  ASSERT_TRUE(video->screen()->watchVideoButton->visible());
  tap(video->screen()->watchVideoButton);
  EXPECT_EQ(links, std::vector<std::string>{"https://video.example.com/watch?v=exampleRm09"});
}

}  // namespace
}  // namespace quorvel::view::walkthroughs
