#include "quorvel/view/SecretRoom.h"

#include <gtest/gtest.h>

#include "quorvel/scenes/DiamondDoorScreen.h"
#include "quorvel/scenes/DiamondTeaseScreen.h"
#include "quorvel/scenes/LevelButtonView.h"
#include "quorvel/scenes/LoadSaveScreen.h"
#include "quorvel/view/DiamondsTease.h"
#include "quorvel/view/level/LevelButton.h"
#include "support/InGameFixture.h"

namespace quorvel::view {
namespace {

class SecretRoomTest : public testing::InGameFixture {
 protected:
  SecretRoomTest() { ProgressStore::setHasRated(true); }

  static void findDiamonds(int count) {
    for (int id = 0; id < count; ++id) ProgressStore::markDiamondFound(id);
  }
  // Opens the door as the secret room's level button does.
  std::shared_ptr<scenes::DiamondDoorScreen> openDoorScreen() {
    start();
    auto select = std::make_shared<level::LevelSelect>(*context, level::LevelSelect::PAGE_COUNT);
    select->addView(select);
    for (const auto& button : select->buttons())
      if (button->level() == level::LevelSelect::SECRET_ROOM_BUTTON) tap(button->view());
    return top<scenes::DiamondDoorScreen>();
  }
  template <class Screen>
  static int diamondsShown(const Screen& screen, int* last = nullptr) {
    int count = 0;
    for (std::size_t i = 0; i < screen.diamondCollection.size(); ++i) {
      if (!screen.diamondCollection[i]->visible()) continue;
      ++count;
      if (last) *last = int(i);
    }
    return count;
  }
};

struct DoorCase {
  int found;
  int slotsShown;
  bool open;
};

class Door : public SecretRoomTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(Door, ShowsTheDiamondsFoundAndOpensWithAll) {
  const DoorCase c = GetParam();
  findDiamonds(c.found);
  auto door = openDoorScreen();
  ASSERT_TRUE(door);
  int last = -1;
  EXPECT_EQ(diamondsShown(*door, &last), c.slotsShown);
  EXPECT_EQ(last, c.slotsShown - 1) << "the first slots in collection order";
  EXPECT_EQ(door->openDoor->visible(), c.open);
  EXPECT_EQ(door->door->visible(), !c.open);

  tap(door->door);  // the closed door opens nothing in this edition
  tap(door->openDoor);
  if (!c.open) {
    EXPECT_EQ(shown().back(), "DiamondDoorScreen");
    EXPECT_FALSE(level::LevelSelect::launching());
    return;
  }
  wait(LAUNCH);
  ASSERT_TRUE(room());
  EXPECT_EQ(ProgressStore::lastPlayedLevel(), SecretRoom::LEVEL);
  EXPECT_TRUE(ProgressStore::isSecretRoomStarted());
}

INSTANTIATE_TEST_SUITE_P(Found, Door,
                         ::testing::Values(DoorCase{0, 0, false}, DoorCase{7, 7, false}, DoorCase{15, 0, true}));

TEST_F(SecretRoomTest, AStoredSecretRoomAsksLoadOrReset) {
  findDiamonds(15);
  ProgressStore::saveReplay(SecretRoom::LEVEL, std::vector<std::uint8_t>{1, 2});
  auto door = openDoorScreen();
  tap(door->openDoor);
  auto prompt = top<scenes::LoadSaveScreen>();
  ASSERT_TRUE(prompt);
  tap(prompt->resetButton);
  EXPECT_FALSE(ProgressStore::getSavedReplay(SecretRoom::LEVEL)) << "deleted before the room starts";
  wait(LAUNCH);
  ASSERT_TRUE(room());
  EXPECT_EQ(ProgressStore::lastPlayedLevel(), SecretRoom::LEVEL);
}

TEST_F(SecretRoomTest, TheBackButtonShowsLevelSelectionAgain) {
  auto door = openDoorScreen();
  tap(door->backButton);
  EXPECT_EQ(shown().back(), "LevelSelectScreen");
}

TEST_F(SecretRoomTest, TheTeaseShowsTheDiamondsFoundFromTheOverlay) {
  for (int found : {0, 15}) {
    ProgressStore::remove();
    ProgressStore::setHasRated(true);
    findDiamonds(found);
    launch(2);
    tap(overlay().buttonDiamonds);
    auto tease = top<scenes::DiamondTeaseScreen>();
    ASSERT_TRUE(tease);
    EXPECT_EQ(diamondsShown(*tease), found);
    EXPECT_TRUE(tease->message->visible());
    tap(tease->backButton);
    EXPECT_FALSE(top<scenes::DiamondTeaseScreen>());
  }
}

}  // namespace
}  // namespace quorvel::view
