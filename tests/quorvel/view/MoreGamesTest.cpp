/*
 * Opens the more-games screen from the menu, taps its buttons and checks which links reach a
 * recording opener and which screens are left showing. The fixture installs the opener before a
 * test starts the game, so a link that is ignored or refused on the way shows as an empty list.
 * One test writes its own catalogue into the storage folder before the game starts; another sets
 * the platform first.
 */
#include "quorvel/view/MoreGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "quorvel/core/Publisher.h"
#include "quorvel/moreGames/GameIcon.h"
#include "quorvel/moreGames/GameIconManager.h"
#include "quorvel/scenes/MoreGamesScreen.h"
#include "quorvel/scenes/WalkthroughsScreen.h"
#include "quorvel/util/Utility.h"
#include "quorvel/view/walkthroughs/Walkthroughs.h"
#include "support/MenuFixture.h"

namespace quorvel::view {
namespace {

class MoreGamesTest : public testing::MenuFixture {
 protected:
  MoreGamesTest() {
    util::Utility::setLinkOpener([this](const std::string& url) {
      links.push_back(url);
      return true;
    });
  }
  std::vector<std::string> links;
};

TEST_F(MoreGamesTest, TheShippedGameFadesInAndItsEmptyLinkIsIgnored) {
  startPastNotice();
  auto more = std::make_shared<MoreGames>(*context);
  more->addView(more);
  const auto& button = more->screen()->featuredGameButton;
  // The shipped catalogue's one candidate is "loading"; asked for one icon it
  // is that game's, with no store link.
  ASSERT_EQ(more->gameIcons().size(), 1u);
  EXPECT_EQ(button->alpha(), 0);
  EXPECT_EQ(more->screen()->featuredGameButton_icon->numChildren(), 2) << "the icon over the placeholder";
  // The two waits bracket the fade: at 0.3 seconds it must be under way, and by 0.7 in all it must
  // have ended.
  wait(0.3);
  EXPECT_GT(button->alpha(), 0);
  EXPECT_LT(button->alpha(), 1);
  wait(0.4);
  EXPECT_EQ(button->alpha(), 1);
  tap(button);
  EXPECT_TRUE(links.empty()) << "an empty link is ignored";

  tap(more->screen()->rateNowButton);
  // The whole list is compared, so this also shows that the tap on the featured button added
  // nothing.
  EXPECT_EQ(links, std::vector<std::string>{std::string(core::Publisher::rateGameLink())});
  tap(more->screen()->backButton);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
}

TEST_F(MoreGamesTest, WhenTheOnlyGameIsThisOneTheBlankIconPassesItsLinkOnUnchanged) {
  const auto folder = std::filesystem::path(storage.path()) / moreGames::GameIconManager::DIRECTORY;
  std::filesystem::create_directories(folder);
  // A catalogue whose one game is the running game itself, which leaves no other game to offer.
  std::ofstream(folder / "moregames.xml") << "<R><APIVersion>2</APIVersion><Games><Game Id=\"drelmoor\">"
                                             "<AppStore link=\"https://apps.example.com/us\"/></Game></Games>"
                                             "<MoreGames_AppStore><Game>drelmoor</Game></MoreGames_AppStore></R>";
  startPastNotice();  // start-up names this game to the catalogue
  auto more = std::make_shared<MoreGames>(*context);
  more->addView(more);
  ASSERT_EQ(more->gameIcons().size(), 1u);
  EXPECT_EQ(more->gameIcons()[0]->link, "#");
  EXPECT_EQ(more->gameIcons()[0]->icon->pixels()->rgba[0], 0xFF) << "white";
  ::testing::internal::CaptureStderr();
  // Only this tap runs while stderr is captured, so the trace looked for below can't come from
  // start-up.
  tap(more->screen()->featuredGameButton);
  const std::string traced = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(traced.find("Error occurred! Utility::openLink"), std::string::npos) << "\"#\" was passed on and refused";
  EXPECT_TRUE(links.empty());
}

TEST_F(MoreGamesTest, OnAmazonTheWalkthroughsOpenIt) {
  // Set before the game starts, so every screen of this test is built under this platform.
  core::Platform::init(core::Platform::AMAZON);
  startPastNotice();
  auto list = std::make_shared<walkthroughs::Walkthroughs>(*context);
  list->addView(list);
  tap(list->screen()->moreGamesButtonSpecial);
  EXPECT_EQ(shown().back(), "MoreGamesScreen");
}

}  // namespace
}  // namespace quorvel::view
