/*
 * Follows the secret room from its door to its launch, with the number of diamonds in the progress
 * store deciding what happens. Tests write that store first and then open the door through level
 * selection, since the door screen shows what was found by then. The remaining tests cover the
 * tease opened from a room's overlay and the gift that hands over the missing diamonds, either at
 * the door or in a running room.
 */
#include "quorvel/view/SecretRoom.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "quorvel/escapes/events/DiamondFoundEvent.h"

#include "quorvel/scenes/DiamondDoorScreen.h"
#include "quorvel/scenes/DiamondTeaseScreen.h"
#include "quorvel/scenes/GiftDiamondsScreen.h"
#include "quorvel/scenes/LevelButtonView.h"
#include "quorvel/scenes/LoadSaveScreen.h"
#include "quorvel/view/DiamondsTease.h"
#include "quorvel/view/GiftDiamonds.h"
#include "quorvel/view/level/LevelButton.h"
#include "support/InGameFixture.h"

namespace quorvel::view {
namespace {

class SecretRoomTest : public testing::InGameFixture {
 protected:
  SecretRoomTest() { ProgressStore::setHasRated(true); }

  static void findDiamonds(int count) {
    // Ids run from 0, so a count of 7 marks diamonds 0 to 6.
    for (int id = 0; id < count; ++id) ProgressStore::markDiamondFound(id);
  }
  // Opens the door as the secret room's level button does.
  std::shared_ptr<scenes::DiamondDoorScreen> openDoorScreen() {
    start();
    // The secret room's button is looked for on the last page.
    auto select = std::make_shared<level::LevelSelect>(*context, level::LevelSelect::PAGE_COUNT);
    select->addView(select);
    for (const auto& button : select->buttons())
      if (button->level() == core::GameConstants::SECRET_ROOM_BUTTON) tap(button->view());
    // Null when the tap did not bring up the door, so callers can assert on it.
    return top<scenes::DiamondDoorScreen>();
  }
  // A template because the door and the tease are different screen types that both have a
  // diamondCollection. With nothing visible, last is left as the caller set it.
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

// GoogleTest finds this by its name and the argument's type, and uses it to print the parameter
// when a case fails.
void PrintTo(const DoorCase& c, std::ostream* out) {
  *out << c.found << " found, " << c.slotsShown << " in their slots, " << (c.open ? "open" : "shut");
}

class Door : public SecretRoomTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(Door, ShowsTheDiamondsFoundAndOpensWithAll) {
  const DoorCase c = GetParam();
  findDiamonds(c.found);
  auto door = openDoorScreen();
  ASSERT_TRUE(door);
  int last = -1;
  EXPECT_EQ(diamondsShown(*door, &last), c.slotsShown);
  // Count and last index together prove there are no gaps: 7 visible slots with the last at index
  // 6 can only be slots 0 to 6. With none visible, last keeps its -1, which equals 0 - 1.
  EXPECT_EQ(last, c.slotsShown - 1) << "the first slots in collection order";
  EXPECT_EQ(door->openDoor->visible(), c.open);
  EXPECT_EQ(door->door->visible(), !c.open);

  tap(door->door);  // the closed door opens nothing in this edition
  // Both doors are tapped in every case, so a shut door is also shown not to react through its
  // hidden open picture.
  tap(door->openDoor);
  if (!c.open) {
    EXPECT_EQ(shown().back(), "DiamondDoorScreen");
    EXPECT_FALSE(level::LevelSelect::launching());
    return;
  }
  wait(LAUNCH);
  ASSERT_TRUE(room());
  EXPECT_EQ(ProgressStore::lastPlayedLevel(), core::GameConstants::SECRET_LEVEL);
  EXPECT_TRUE(ProgressStore::isSecretRoomStarted());
}

// None, some and all of the 15. With all found the slots are empty again, because the open door is
// shown instead.
INSTANTIATE_TEST_SUITE_P(Found, Door,
                         ::testing::Values(DoorCase{0, 0, false}, DoorCase{7, 7, false}, DoorCase{15, 0, true}),
                         [](const auto& info) { return std::to_string(info.param.found) + "Found"; });

TEST_F(SecretRoomTest, AStoredSecretRoomAsksLoadOrReset) {
  findDiamonds(15);
  ProgressStore::saveReplay(core::GameConstants::SECRET_LEVEL, std::vector<std::uint8_t>{1, 2});
  auto door = openDoorScreen();
  tap(door->openDoor);
  auto prompt = top<scenes::LoadSaveScreen>();
  ASSERT_TRUE(prompt);
  tap(prompt->resetButton);
  // Checked before the wait, while the launch is still pending, so the deletion has to happen in
  // the tap itself.
  EXPECT_FALSE(ProgressStore::getSavedReplay(core::GameConstants::SECRET_LEVEL)) << "deleted before the room starts";
  wait(LAUNCH);
  ASSERT_TRUE(room());
  EXPECT_EQ(ProgressStore::lastPlayedLevel(), core::GameConstants::SECRET_LEVEL);
}

TEST_F(SecretRoomTest, TheBackButtonShowsLevelSelectionAgain) {
  auto door = openDoorScreen();
  tap(door->backButton);
  EXPECT_EQ(shown().back(), "LevelSelectScreen");
}

TEST_F(SecretRoomTest, TheTeaseShowsTheDiamondsFoundFromTheOverlay) {
  for (int found : {0, 15}) {
    ProgressStore::remove();
    // The store was just emptied for this pass, so the mark set by the constructor has to be made
    // again.
    ProgressStore::setHasRated(true);
    findDiamonds(found);
    launch(2);
    tap(overlay().buttonDiamonds);
    auto tease = top<scenes::DiamondTeaseScreen>();
    ASSERT_TRUE(tease);
    // Unlike the door, which shows 0 in its slots once all are found, the tease shows all 15.
    EXPECT_EQ(diamondsShown(*tease), found);
    EXPECT_TRUE(tease->message->visible());
    tap(tease->backButton);
    EXPECT_FALSE(top<scenes::DiamondTeaseScreen>());
  }
}

TEST_F(SecretRoomTest, OnAmazonTheShutDoorOffersTheMissingDiamonds) {
  core::Platform::init(core::Platform::AMAZON);
  std::vector<std::string> played;
  sound.setObserver([&](const std::string& id) { played.push_back(id); });
  findDiamonds(4);
  auto door = openDoorScreen();
  tap(door->door);
  auto gift = top<scenes::GiftDiamondsScreen>();
  ASSERT_TRUE(gift);
  // Declining returns to the door and leaves the 4 diamonds as they were.
  tap(gift->laterButton);
  EXPECT_EQ(shown().back(), "DiamondDoorScreen");
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 4);

  tap(door->door);
  tap(top<scenes::GiftDiamondsScreen>()->takeButton);
  EXPECT_EQ(shown().back(), "DiamondDoorScreen");
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 15);
  // The same door screen is checked, not a newly opened one, so it must change from shut to open
  // when the gift is taken.
  EXPECT_TRUE(door->openDoor->visible());
  EXPECT_FALSE(door->door->visible());
  // One sound for the whole gift, although 11 diamonds were added at once.
  EXPECT_EQ(std::count(played.begin(), played.end(), "Menu_VaultOpen"), 1);
}

TEST_F(SecretRoomTest, TakenDiamondsAreFoundInTheRoomGivenAndItsCounterFollows) {
  findDiamonds(2);
  auto menu = launch(3);
  // Given the running room here, so the diamonds must be reported by that room as well as stored.
  auto gift = std::make_shared<GiftDiamonds>(*context, room());
  int taken = 0, found = 0;
  const auto listener = gift->addEventListener(GiftDiamonds::DIAMONDS_TAKEN, [&](runtime::Event&) { ++taken; });
  const auto reports = room()->addEventListener(escapes::events::DiamondFoundEvent::FOUND, [&](runtime::Event&) { ++found; });
  menu->addView(gift);
  tap(gift->screen()->takeButton);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(menu->diamondsText()->text(), "15/15");
  // 15 less the 2 found beforehand. The room reports each new diamond, while the gift's own event
  // comes once for all of them.
  EXPECT_EQ(found, 13) << "the missing ones only";
  for (int id = 0; id < 15; ++id) EXPECT_TRUE(room()->wasDiamondFound(id)) << "diamond " << id;
  EXPECT_FALSE(overlay().buttonDiamonds_flyingDiamond->visible()) << "no flight without a place";
}

}  // namespace
}  // namespace quorvel::view
