// Room 12 as the scripts cannot see it: every document's objects in their
// replay order with their start states and taps, the pictures the wheels
// and markers share, the door buttons' snake on the grid, the objects that
// follow each other between scenes, and the sound table on the messages
// the scripts never send.
#include "quorvel/game/Room12.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/Room12BloodTest.h"
#include "quorvel/scenes/Room12Cabinet.h"
#include "quorvel/scenes/Room12Door.h"
#include "quorvel/sounds/SoundsRoom12.h"

namespace quorvel::game {
namespace {

using testing::namesOf;
using testing::Object;
using quorvel::testing::numbered;

constexpr std::size_t kMain = 1, kBloodTest = 2, kCabinet = 3, kDoor = 5;

using Room12Test = testing::RoomFixture<Room12, 12>;

TEST_F(Room12Test, TheWheelsStartAtTheirFirstStateAndReadTheirSolutionFromTheCorrectFlags) {
  const auto test = scene<scenes::Room12BloodTest>(kBloodTest);
  const auto cabinet = scene<scenes::Room12Cabinet>(kCabinet);
  struct Lock {
    const std::vector<std::vector<Object>>& states;
    std::string stem, asset;
    std::vector<int> solution;  // state index of each wheel
    double alpha;
  };
  const Lock locks[] = {
      {test->lockCollection_sCollection, "_s", "Room12BloodTest_lock", {3, 0, 5}, 0.749019607843},
      {cabinet->lockCollection_numberCollection, "_number", "Room12Cabinet_lock5_number", {9, 2, 0, 4, 1}, 1},
  };
  for (const Lock& lock : locks) {
    ASSERT_EQ(lock.states.size(), lock.solution.size());
    for (std::size_t w = 0; w < lock.states.size(); ++w) {
      const std::string name = "lock" + std::to_string(w + 1) + lock.stem;
      SCOPED_TRACE(name);
      const auto& states = lock.states[w];
      ASSERT_EQ(states.size(), lock.stem == "_s" ? 8u : 10u);
      for (std::size_t k = 0; k < states.size(); ++k) {
        const std::string state = std::to_string(k + 1);
        EXPECT_EQ(states[k]->name(), name + state);
        // The blood test's wheels have their own pictures; the cabinet's
        // all show lock5's digits.
        EXPECT_EQ(states[k]->itemName, lock.stem == "_s" ? lock.asset + std::to_string(w + 1) + "_s" + state
                                                         : lock.asset + state);
        EXPECT_EQ(states[k]->enabled(), k == 0);
        EXPECT_EQ(states[k]->isCorrect, int(k) == lock.solution[w]);
        EXPECT_NEAR(states[k]->startAlpha(), lock.alpha, 1e-9);
      }
    }
  }
  // Hidden wheels: showing the group shows its first state with it.
  EXPECT_FALSE(test->lock1->enabled());
  EXPECT_TRUE(test->lock1_s1->enabled());
}

TEST_F(Room12Test, TheWheelsStandInTheirOrderAcrossTheScenes) {
  const auto test = scene<scenes::Room12BloodTest>(kBloodTest);
  const auto cabinet = scene<scenes::Room12Cabinet>(kCabinet);
  // The blood test's from the left; the cabinet's from the right, lock5 and
  // lock3 higher than the others.
  EXPECT_LT(test->lock1->x(), test->lock2->x());
  EXPECT_LT(test->lock2->x(), test->lock3->x());
  const auto& c = cabinet->lockCollection;
  for (std::size_t w = 0; w + 1 < c.size(); ++w) EXPECT_GT(c[w]->x(), c[w + 1]->x()) << c[w]->name();
  for (const auto& high : {cabinet->lock5, cabinet->lock3})
    for (const auto& low : {cabinet->lock4, cabinet->lock2, cabinet->lock1})
      EXPECT_LT(high->y(), low->y()) << high->name() << " over " << low->name();
}

TEST_F(Room12Test, TheDoorButtonsSnakeUpTheGridFromTheBottomLeftUnderTheirMarkers) {
  const auto door = scene<scenes::Room12Door>(kDoor);
  ASSERT_EQ(door->circleCollection.size(), 16u);
  ASSERT_EQ(door->markerCollection.size(), 16u);
  // Row and column of each button's area, counted from the top left.
  std::map<double, int> columns, rows;
  for (const auto& circle : door->circleCollection) {
    columns[circle->hitArea()->x()];
    rows[circle->hitArea()->y()];
  }
  ASSERT_EQ(columns.size(), 4u);
  ASSERT_EQ(rows.size(), 4u);
  int n = 0;
  for (auto& [x, column] : columns) column = ++n;
  n = 0;
  for (auto& [y, row] : rows) row = ++n;
  for (int k = 1; k <= 16; ++k) {
    const auto& area = door->circleCollection[k - 1]->hitArea();
    const int fromBottom = (k - 1) / 4, along = (k - 1) % 4;
    SCOPED_TRACE("circle" + std::to_string(k));
    EXPECT_EQ(rows[area->y()], 4 - fromBottom);
    EXPECT_EQ(columns[area->x()], fromBottom % 2 == 0 ? along + 1 : 4 - along);
    const auto& marker = door->markerCollection[k - 1];
    EXPECT_EQ(marker->name(), "marker" + std::to_string(k));
    EXPECT_EQ(marker->itemName, "Room12Door_marker16");
    EXPECT_EQ(marker->blendMode(), runtime::BlendMode::Add);
    EXPECT_DOUBLE_EQ(marker->x(), area->x());
    EXPECT_DOUBLE_EQ(marker->y(), area->y());
  }
}

TEST_F(Room12Test, SharedObjectsFollowTheirNamesakesAndTheUnmatchedOnesFollowNothing) {
  const std::pair<testing::Named, testing::Named> pairs[] = {
      {{kMain, "tape"}, {8, "tape"}},
      {{kMain, "puzzleSolved"}, {kCabinet, "puzzleSolved"}},
      {{kBloodTest, "syringeBloodPlaced"}, {4, "syringeBloodPlaced"}},
      {{kMain, "drawerOpened"}, {4, "drawerOpened"}},
      {{kMain, "doorOpen"}, {kDoor, "doorOpen"}},
      {{kMain, "lightOn"}, {6, "lightOn"}},
  };
  testing::expectFollowEachOther(*room_, pairs);
  for (const auto& [scene, name] : {std::pair<std::size_t, const char*>{kMain, "bowl"}, {8, "scalpel"}})
    EXPECT_TRUE(testing::objectNamed(*room_, scene, name)->followersInternal().empty()) << name;
}

TEST(SoundsRoom12Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoom12 table;
  const testing::SoundCase cases[] = {
      {"SceneStack.push.Room12MicroscopeZoom", "Common_StoneWalk"},
      {"SceneStack.pop.Room12XrayZoom", "Common_StoneWalk"},
      {"Room12Door.circle16.used.knob", "Common_DeepMetalClick"},
      {"Room12Door.circle1.used.emptyHanded", "Common_DeepMetalClick"},
      {"Room12Cabinet.puzzleSolved.show", "Common_DrawerOpen"},
      {"Room12Desk.drawerOpened.show", "Common_DrawerOpen"},
      {"Room12Door.doorOpen.show", "Room12_HospitalDoor"},
      {"Room12Door.doorOpen.used.emptyHanded", nullptr},
      {"Room12Door.marker3.show", nullptr},
      {"Room12Floor.bowl.used.bowlIv", nullptr},  // no pattern for the floor bowl's taps
      {"Room12Floor.bowlIV.hide", nullptr},
      {"Room12Main.iv.hide", nullptr},
      {"Room12BloodTest.lock1.show", nullptr},
      {"Room12Cabinet.lock2_number3.show", nullptr},
      {"Room12Cabinet.diamond.hide", nullptr},  // the common table's diamond
      {"Inventory.remove.tape", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
