/*
 * Runs the cover screen in a simulated menu and checks its fade-in, the start-up notice above it
 * and where its buttons lead. start() puts up the run's first cover with the notice still showing,
 * while startPastNotice() goes on until the notice has gone. Covers made by hand afterwards count
 * as later ones and get neither fade nor notice.
 */
#include "quorvel/view/Cover.h"

#include <gtest/gtest.h>

#include "support/MenuFixture.h"
#include "quorvel/scenes/CoverScreen.h"
#include "quorvel/scenes/FinishScreen.h"
#include "quorvel/scenes/GameAdviceScreen.h"
#include "quorvel/scenes/LevelButtonView.h"
#include "quorvel/scenes/LevelSelectScreen.h"
#include "quorvel/moreGames/GameIconManager.h"
#include "quorvel/moreGames/GameIconManagerEvent.h"
#include "quorvel/view/Finish.h"

namespace quorvel::view {
namespace {

class CoverTest : public testing::MenuFixture {};

TEST_F(CoverTest, ACoverHearsTheCataloguesFirstSyncAndThenStopsListening) {
  auto& catalogue = moreGames::GameIconManager::shared();
  start();
  // Creating a cover is enough to make it listen; it is never shown here. One SYNC event must then
  // release both this cover and the one from start().
  auto second = std::make_shared<Cover>(*context);
  EXPECT_TRUE(catalogue.hasEventListener(moreGames::GameIconManagerEvent::SYNC));
  catalogue.dispatchEvent(moreGames::GameIconManagerEvent());
  EXPECT_FALSE(catalogue.hasEventListener(moreGames::GameIconManagerEvent::SYNC));

  auto third = std::make_shared<Cover>(*context);
  third.reset();
  EXPECT_FALSE(catalogue.hasEventListener(moreGames::GameIconManagerEvent::SYNC)) << "a cover gone listens no more";
}

TEST_F(CoverTest, OnlyTheFirstCoverOfARunFadesIn) {
  start();
  const auto first = top<scenes::CoverScreen>();
  ASSERT_TRUE(first);
  EXPECT_LT(first->alpha(), 1);
  // The fade is over within 0.6 seconds.
  wait(0.6);
  EXPECT_EQ(first->alpha(), 1);

  auto later = std::make_shared<Cover>(*context);
  later->addView(later);
  EXPECT_EQ(later->view()->alpha(), 1);
  wait(0.1);
  EXPECT_EQ(later->view()->alpha(), 1);
}

TEST_F(CoverTest, TheFirstCoverShowsTheStartUpNoticeForFourSecondsAndKeepsTapsOffItself) {
  start();
  auto notice = top<scenes::GameAdviceScreen>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(shown(), (std::vector<std::string>{"CoverScreen", "GameAdviceScreen"}));
  // A tap on the play button lands on the notice's dimmed background.
  const auto play = top<scenes::CoverScreen>()->playButton;
  // The click is given in stage coordinates, so it goes to whatever lies on top at that point.
  const runtime::Point onPlay = play->localToGlobal({5, 5});
  host.click(onPlay.x, onPlay.y);
  EXPECT_FALSE(top<scenes::LevelSelectScreen>());

  struct Moment {
    double at;
    bool advice, code;
  };
  double now = 0;
  // The moments lie just before and after the change at two seconds and just before the end at
  // four. As wait() takes a span, the loop waits for the differences: 1.9, 0.2 and 1.8.
  for (const auto [at, advice, code] : {Moment{1.9, true, false}, Moment{2.1, false, true}, Moment{3.9, false, true}}) {
    wait(at - now);
    now = at;
    EXPECT_EQ(notice->gameAdvice->enabled(), advice) << at;
    EXPECT_EQ(notice->gameCode->enabled(), code) << at;
    EXPECT_EQ(shown().size(), 2u) << at;
  }
  // This makes 4.1 seconds in all, just past the end of the notice.
  wait(0.2);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});

  auto later = std::make_shared<Cover>(*context);
  later->addView(later);
  wait(0.1);
  EXPECT_FALSE(top<scenes::GameAdviceScreen>());
}

TEST_F(CoverTest, PlayOpensLevelSelectionOnTheStoredPage) {
  // The stored level has to be in place before the selection opens, as it picks the page.
  ProgressStore::setLastPlayedLevel(8);
  startPastNotice();
  tap(top<scenes::CoverScreen>()->playButton);
  const auto names = shown();
  EXPECT_EQ(names, (std::vector<std::string>{"CoverScreen", "LevelSelectScreen"}));
  // Level 8 lies on page 3, which begins with level 7.
  const auto& firstTile = static_cast<runtime::DisplayObjectContainer&>(
      *top<scenes::LevelSelectScreen>()->getChildByName("LevelButton"));
  EXPECT_TRUE(std::dynamic_pointer_cast<scenes::LevelButtonView>(firstTile.getChildAt(0))->icons_level7->enabled());
}

TEST_F(CoverTest, TheBagAsksForTheGiftExchange) {
  start();
  // The notice is still up, yet this reaches the bag: tap() acts on the given object itself and is
  // not stopped by what covers it, unlike host.click().
  tap(top<scenes::CoverScreen>()->bagDollar);
  EXPECT_EQ(callsOf("zub_exchangeGift 0"), 1);
}

TEST_F(CoverTest, ATapAnywhereOnTheFinishScreenLeavesTheCover) {
  startPastNotice();
  auto finish = std::make_shared<Finish>(*context);
  finish->addView(finish);
  // The screen on show must keep the Finish alive for the tap below.
  finish.reset();
  tap(top<scenes::FinishScreen>()->background);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
}

}  // namespace
}  // namespace quorvel::view
