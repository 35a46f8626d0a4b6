// Room 17 as the scripts cannot see it: every document's objects in their
// replay order with their start states and taps, the pictures the dials and
// digits share and the codes their correct flags give, the wiring panel's
// seeded start and its marker, the console's lamps, the objects that follow
// each other between scenes, and the sound table on the messages the
// scripts never send.
#include "quorvel/game/Room17.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/Room17Console.h"
#include "quorvel/scenes/Room17Inside.h"
#include "quorvel/scenes/Room17Main.h"
#include "quorvel/scenes/Room17MainDoor.h"
#include "quorvel/scenes/Room17OutsidePowerDoor.h"
#include "quorvel/scenes/Room17Plane.h"
#include "quorvel/scenes/Room17PowerUpPanel.h"
#include "quorvel/scenes/Room17WiringPanel.h"
#include "quorvel/sounds/SoundsRoom17.h"
#include "quorvel/util/Duration.h"

namespace quorvel::game {
namespace {

using testing::namesOf;
using testing::Object;
using testing::tap;
using quorvel::testing::numbered;
using quorvel::testing::words;

constexpr std::size_t kMain = 1, kPlane = 2, kMainDoor = 3, kOutside = 4, kPanel = 5, kConsole = 8, kWiring = 9,
                      kInside = 10;

using Room17Test = testing::RoomFixture<Room17, 17>;

TEST_F(Room17Test, TheDialsAndDigitsShowTheirSharedPicturesAndTheirCorrectFlagsGiveTheTwoCodes) {
  const auto panel = scene<scenes::Room17PowerUpPanel>(kPanel);
  const auto console = scene<scenes::Room17Console>(kConsole);
  struct Lock {
    const std::vector<std::vector<Object>>& states;
    std::string wheel, stem;
    std::vector<int> solution;  // the correct state's position on each wheel
    std::vector<std::string> asset;  // the picture of each wheel's state K is asset[wheel] + K
  };
  const Lock locks[] = {
      {panel->lockCollection_lockCollection, "lock", "_lock", {4, 0, 1, 4, 3},
       std::vector<std::string>(5, "Room17PowerUpPanel_lock5_lock")},
      {console->displayCollection_sCollection, "display", "_s", {4, 6, 5, 3, 4, 2},
       {"Room17Console_display4_s", "Room17Console_display6_s", "Room17Console_display3_s",
        "Room17Console_display4_s", "Room17Console_display5_s", "Room17Console_display6_s"}},
  };
  for (const Lock& lock : locks) {
    ASSERT_EQ(lock.states.size(), lock.solution.size());
    for (std::size_t w = 0; w < lock.states.size(); ++w) {
      const std::string name = lock.wheel + std::to_string(w + 1) + lock.stem;
      SCOPED_TRACE(name);
      const auto& states = lock.states[w];
      ASSERT_EQ(states.size(), lock.wheel == "lock" ? 5u : 10u);
      for (std::size_t k = 0; k < states.size(); ++k) {
        const std::string state = std::to_string(k + 1);
        EXPECT_EQ(states[k]->name(), name + state);
        const bool display3s2 = name == "display3_s" && k == 1;
        EXPECT_EQ(states[k]->itemName, (display3s2 ? "Room17Console_display6_s" : lock.asset[w]) + state);
        // Every dial on its first state, every display blank.
        EXPECT_EQ(states[k]->enabled(), lock.wheel == "lock" && k == 0);
        EXPECT_EQ(states[k]->isCorrect, int(k) == lock.solution[w]);
      }
    }
  }
  // The key at position k of the keypad writes the state at position k.
  EXPECT_EQ(namesOf(console->buttonCollection, [](auto&) { return true; }), words(numbered("button", 1, 10)));
  EXPECT_EQ(namesOf(panel->lockCollection, [](auto&) { return true; }), words(numbered("lock", 1, 5)));
  // Nothing else in the room carries a correct flag.
  std::size_t flagged = 0;
  for (const auto& document : room_->scenes()) flagged += namesOf(document->allObjects, [](auto& o) {
                                                             return o.isCorrect;
                                                           }).size();
  EXPECT_EQ(flagged, 11u);
}

TEST_F(Room17Test, TheConnectorsStartInTheSlotsTheSeedGivesAndTheMarkerGoesOnTheSelectedOne) {
  const auto wiring = scene<scenes::Room17WiringPanel>(kWiring);
  // Slot k is where connector k is made: its pivot point and its area.
  const std::pair<double, double> slot[] = {{260, 534}, {440, 534}, {618, 534}, {798, 534}};
  const std::pair<double, double> area[] = {{175, 471}, {358, 471}, {541, 471}, {724, 471}};
  // Seeded 0 + 17, slots 1 to 4 hold connector4, 3, 1 and 2.
  const int slotOf[] = {3, 4, 2, 1};
  for (int build = 0; build < 2; ++build) {
    const auto room = std::make_shared<Room17>(nullptr, 17);
    const auto& connectors = testing::scene<scenes::Room17WiringPanel>(*room, kWiring)->connectorCollection;
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(connectors[c]->name() + ", build " + std::to_string(build));
      const int s = slotOf[c] - 1;
      EXPECT_EQ(std::pair(connectors[c]->x(), connectors[c]->y()), slot[s]);
      EXPECT_EQ(std::pair(connectors[c]->hitArea()->x(), connectors[c]->hitArea()->y()), area[s]);
    }
  }
  // connector2 stands in slot 4: the marker's centre goes there, and a
  // second tap on it takes the marker away.
  tap(wiring->connector2);
  ASSERT_TRUE(wiring->marker->enabled());
  EXPECT_DOUBLE_EQ(wiring->marker->x(), 798);
  EXPECT_DOUBLE_EQ(wiring->marker->y(), 534);
  tap(wiring->connector2);
  EXPECT_FALSE(wiring->marker->enabled());
  // A swap moves the two with their areas and takes the marker away.
  tap(wiring->connector2);
  tap(wiring->connector4);
  EXPECT_FALSE(wiring->marker->enabled());
  EXPECT_EQ(std::pair(wiring->connector2->x(), wiring->connector2->y()), slot[0]);
  EXPECT_EQ(std::pair(wiring->connector4->hitArea()->x(), wiring->connector4->hitArea()->y()), area[3]);
}

TEST_F(Room17Test, TheFailLampBlinksOutAfterAWrongCodeAndTheSuccessLampStaysLit) {
  const auto console = scene<scenes::Room17Console>(kConsole);
  const auto& keys = console->buttonCollection;
  const auto lit = [](const Object& lamp) { return lamp->enabled() && lamp->visible(); };
  for (int k = 0; k < 6; ++k) tap(keys[0]);
  EXPECT_TRUE(lit(console->failIndicator));
  runtime_.advance(2 * util::Duration::consoleBlink() + 1);
  EXPECT_FALSE(lit(console->failIndicator));
  EXPECT_FALSE(console->display1_s1->enabled());
  EXPECT_FALSE(lit(console->successIndicator));

  for (const int key : {5, 7, 6, 4, 5, 3}) tap(keys[key - 1]);
  runtime_.advance(2 * util::Duration::consoleBlink() + 1);
  EXPECT_TRUE(lit(console->successIndicator));
  EXPECT_DOUBLE_EQ(console->successIndicator->alpha(), 1);
  EXPECT_FALSE(lit(console->failIndicator));
  const auto inside = scene<scenes::Room17Inside>(kInside);
  EXPECT_TRUE(inside->supplyDoor->enabled());
  EXPECT_FALSE(inside->consoleDoor->enabled());
}

TEST_F(Room17Test, SharedObjectsFollowEveryNamesakeAlsoFromDifferentStartStates) {
  const auto main = scene<scenes::Room17Main>(kMain);
  const auto plane = scene<scenes::Room17Plane>(kPlane);
  const auto door = scene<scenes::Room17MainDoor>(kMainDoor);
  const auto outside = scene<scenes::Room17OutsidePowerDoor>(kOutside);
  const auto inside = scene<scenes::Room17Inside>(kInside);
  const std::vector<std::vector<Object>> groups = {
      {main->bag, plane->bag},
      {main->hose, plane->hose},
      {outside->powerSwitch, main->powerSwitch, door->powerSwitch},
      {door->mainDoor, main->mainDoor},
      {inside->liftExit, main->liftExit, door->liftExit},
      {outside->powerRoomOpened, door->powerRoomOpened},
  };
  // The main view's switch starts hidden while the others are shown.
  EXPECT_FALSE(main->powerSwitch->enabled());
  EXPECT_TRUE(door->powerSwitch->enabled());
  for (const auto& group : groups) {
    SCOPED_TRACE(group[0]->documentName + "." + group[0]->name());
    EXPECT_EQ(group[0]->followersInternal().size(), group.size() - 1);
    const bool to = !group[0]->enabled();
    group[0]->changeEnabledState(to, false);
    for (const auto& member : group) EXPECT_EQ(member->enabled(), to) << member->documentName;
  }
  // Linked by name only within the shared lists.
  EXPECT_TRUE(outside->barrelHint->followersInternal().empty());
}

TEST(SoundsRoom17Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoom17 table;
  const testing::SoundCase cases[] = {
      {"SceneStack.push.Room17Main", "Common_SandWalk"},
      {"SceneStack.pop.Room17OutsidePowerDoor", "Common_SandWalk"},
      {"SceneStack.pop.Room17PowerUpPanel", "Common_StoneWalk"},
      {"SceneStack.push.Room17WiringPanel", "Common_StoneWalk"},
      {"SceneStack.push.Room17ConsoleHint", "Common_Paper"},
      {"SceneStack.pop.Room17ConsoleHint", nullptr},
      {"SceneStack.push.Room17Items", nullptr},
      {"Room17Console.display1_s10.show", "Common_ButtonBeep"},
      {"Room17Console.display6_s1.hide", nullptr},
      {"Room17Console.button3.used.emptyHanded", nullptr},
      {"Room17Console.failIndicator.show", nullptr},
      {"Room17WiringPanel.swap.connector1.connector4", "Room17_ConnectorSwap"},
      {"Room17WiringPanel.marker.show", nullptr},
      {"Room17WiringPanel.connector1.used.emptyHanded", nullptr},
      {"null.next", "Room17_ScrewingMetalSpring"},
      {"Combination.next", nullptr},
      {"Room17PowerUpPanel.lock1_lock2.show", nullptr},
      {"Room17Main.powerSwitch.hide", nullptr},  // followers change silently
      {"Room17MainDoor.mainDoor.show", nullptr},
      {"Room17Main.liftExit.show", nullptr},
      {"Room17OutsidePowerDoor.powerRoom.used.emptyHanded", nullptr},
      {"Room17SupplyRoom.locker.hide", "Room17_UnlockOpenLocker"},
      {"Room17SupplyRoom.fittings.show", nullptr},
      {"Inventory.add.canisterFull", nullptr},  // the common table's
      {"room.exit.roomFinished", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
