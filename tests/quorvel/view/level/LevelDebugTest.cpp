/*
 * Exercises the debug panel that a launched room gets while debugMenuControls is on: its place,
 * its two buttons, and its absence when the switch is off. The fixture launches a level, finds the
 * panels among the children of the overlay layer and clicks their buttons by screen position.
 * Results are read from ProgressStore, the recorded SDK calls and the current room.
 */
#include "quorvel/view/level/LevelDebug.h"

#include <gtest/gtest.h>

#include "../support/MenuFixture.h"
#include "quorvel/core/Configuration.h"
#include "runtime/TextField.h"

namespace quorvel::view::level {
namespace {

using core::Configuration;

constexpr double kLaunch = 0.3;  // the black cover's fade-in and a frame
constexpr double kFadeOut = 0.3;

class LevelDebugTest : public testing::MenuFixture {
 protected:
  // Runs before the test body, so a test can still turn the switch off ahead of its launch, as the
  // last one does.
  LevelDebugTest() {
    Configuration::get().debugMenuControls = true;
    ProgressStore::setHasRated(true);  // no rating prompt among the screens
  }

  void launch(int level) {
    if (!context) start();
    auto select = std::make_shared<LevelSelect>(*context);
    select->addView(select);
    LevelSelect::showRoom(select, level);
    // Both fades have to pass, 0.6 in all, because the black cover lies in the same overlay layer
    // as the panels.
    wait(kLaunch + kFadeOut);
    ASSERT_TRUE(room()) << "level " << level;
  }
  std::vector<std::shared_ptr<LevelDebug>> panels() const {
    std::vector<std::shared_ptr<LevelDebug>> found;
    for (const auto& child : context->overlayLayer()->children())
      if (auto panel = std::dynamic_pointer_cast<LevelDebug>(child)) found.push_back(panel);
    return found;
  }
  // A click at the centre of the button, in screen pixels.
  void click(const std::shared_ptr<runtime::Sprite>& button) {
    const runtime::Point centre = button->localToGlobal({LevelDebug::BUTTON_WIDTH / 2, LevelDebug::BUTTON_HEIGHT / 2});
    host.click(centre.x, centre.y);
  }
};

TEST_F(LevelDebugTest, SitsInTheBottomRightCornerAboveTheRoom) {
  launch(2);
  const auto found = panels();
  ASSERT_EQ(found.size(), 1u);
  struct Case {
    std::shared_ptr<runtime::Sprite> button;
    const char* label;
    double x;
  };
  // x is the left edge of a button measured from a right edge at 960: 860 for skip and 710 for
  // delete, both with their top at 640 - 50 = 590.
  for (const auto& [button, label, x] : {Case{found[0]->skipButton(), "Skip level", 960 - 100.0},
                                         Case{found[0]->deleteButton(), "Delete save", 960 - 250.0}}) {
    SCOPED_TRACE(label);
    const runtime::Point at = button->localToGlobal({0, 0});
    EXPECT_EQ(at.x, x);
    EXPECT_EQ(at.y, 640 - 50.0);
    EXPECT_TRUE(button->buttonMode());
    EXPECT_FALSE(button->mouseChildren());
    const auto caption = std::dynamic_pointer_cast<runtime::TextField>(button->getChildAt(1));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), label);
  }
}

TEST_F(LevelDebugTest, SkipFinishesTheRoomAsItsExitWouldAndTheNextRoomGetsItsOwnPanel) {
  ProgressStore::markLevelAvailable(5);
  launch(5);
  const auto first = panels();
  ASSERT_EQ(first.size(), 1u);
  click(first[0]->skipButton());
  EXPECT_TRUE(ProgressStore::isLevelFinished(5));
  EXPECT_EQ(callsOf("zub_finishLevel 5"), 1);
  // Skipping has begun the launch of room 6, so its fades must pass before the panels are counted
  // again.
  wait(kLaunch + kFadeOut);
  ASSERT_TRUE(room());
  EXPECT_EQ(room()->roomNumber(), 6);
  const auto second = panels();
  ASSERT_EQ(second.size(), 1u) << "the panel of room 5 went with its room";
  EXPECT_NE(second[0], first[0]);
  // The old panel no longer reaches a room.
  tap(first[0]->skipButton());
  EXPECT_FALSE(ProgressStore::isLevelFinished(6));
  click(second[0]->skipButton());
  EXPECT_TRUE(ProgressStore::isLevelFinished(6));
}

TEST_F(LevelDebugTest, DeleteSaveEmptiesTheStoreAndLeavesTheRoomAsItIs) {
  ProgressStore::markLevelAvailable(4);
  ProgressStore::markLevelFinished(3);
  ProgressStore::markDiamondFound(2);
  ProgressStore::setTipCount(7);
  launch(4);
  // The tap on the safe changes the room, which stores a replay for level 4 and gives the delete
  // button a record to remove.
  tap(room()->main->safe);
  ASSERT_TRUE(ProgressStore::getSavedReplay(4));
  const auto running = room();
  const auto replay = running->replay();

  click(panels()[0]->deleteButton());
  EXPECT_EQ(room(), running);
  EXPECT_EQ(running->replay(), replay);
  EXPECT_TRUE(running->wasDiamondFound(0));
  EXPECT_EQ(shown(), std::vector<std::string>{"#room"});

  ProgressStore::close();  // as the next start of the game
  EXPECT_FALSE(ProgressStore::getSavedReplay(4));
  EXPECT_FALSE(ProgressStore::isLevelFinished(3));
  EXPECT_FALSE(ProgressStore::isLevelAvailable(4));
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 0);
  // Compared with the 7 stored above and not with a fixed number, so the test does not depend on
  // how many tips a new game starts with.
  EXPECT_NE(ProgressStore::tipCount(), 7);
}

TEST_F(LevelDebugTest, NoPanelWhileTheSwitchIsOff) {
  Configuration::get().debugMenuControls = false;
  launch(2);
  EXPECT_TRUE(panels().empty());
}

}  // namespace
}  // namespace quorvel::view::level
