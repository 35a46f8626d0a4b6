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
#include "../support/SceneOrder.h"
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
using scene_order::numbered;
using scene_order::words;

constexpr std::size_t kMain = 1, kPlane = 2, kMainDoor = 3, kOutside = 4, kPanel = 5, kConsole = 8, kWiring = 9,
                      kInside = 10;

using Room17Test = testing::RoomFixture<Room17, 17>;

TEST_F(Room17Test, EachSceneHoldsItsObjectsInOrderWithTheirStartStatesAndTaps) {
  // The panel's dials, lock5 first, each a group, its bounds and its five
  // states from the last; the console's displays, display6 first, with ten.
  std::string dials, dialsHidden, dialsNotap, displays, digits;
  for (int w = 5; w >= 1; --w) {
    const std::string lock = "lock" + std::to_string(w);
    dials += " " + lock + " " + lock + "_bounds" + numbered(lock + "_lock", 5, 1);
    dialsHidden += numbered(lock + "_lock", 5, 2);
    dialsNotap += " " + lock + "_bounds" + numbered(lock + "_lock", 5, 1);
  }
  for (int d = 6; d >= 1; --d) {
    const std::string display = "display" + std::to_string(d);
    displays += " " + display + numbered(display + "_s", 10, 1);
    digits += numbered(display + "_s", 10, 1);
  }
  const std::string buttons = numbered("button", 10, 1, true);
  std::string buttonAreas;
  for (int b = 10; b >= 1; --b) buttonAreas += " button" + std::to_string(b) + "_area";

  const std::vector<testing::SceneObjects> scenes = {
      {"Room17Items", "crowbar screwdriver fittings hose hoseFittings key chainSproket canister canisterFull note",
       "", ""},
      {"Room17Main",
       "background bag hose powerSwitch mainDoor liftExit plane_area plane mainDoorZoom_area mainDoorZoom",
       "powerSwitch mainDoor liftExit plane_area mainDoorZoom_area", "background bag hose powerSwitch mainDoor liftExit"},
      {"Room17Plane", "background bag bag_area hose hose_area gasolineFillUp_area gasolineFillUp",
       "bag_area hose_area gasolineFillUp_area", "background"},
      {"Room17MainDoor",
       "background powerSwitch powerRoomOpened powerRoomZoom_area powerRoomZoom mainDoor liftExit mainDoor_area",
       "powerRoomOpened powerRoomZoom_area mainDoor liftExit mainDoor_area",
       "background powerSwitch powerRoomOpened liftExit"},
      {"Room17OutsidePowerDoor",
       "background powerSwitch powerSwitch_area powerRoomOpened powerRoom_area powerRoom barrelHintMoved "
       "barrelHint_area barrelHint",
       "powerSwitch_area powerRoomOpened powerRoom_area barrelHintMoved barrelHint_area", "background"},
      {"Room17PowerUpPanel", "background" + dials, dialsHidden, "background" + dialsNotap},
      {"Room17PowerRoom",
       "background powerUpDoor powerUpDoorJam_area powerUpDoorJam powerUpDoor_area gearChain gearChain_area "
       "consoleHint consoleHint_area key key_area",
       "powerUpDoor powerUpDoorJam_area powerUpDoor_area gearChain_area consoleHint_area key_area", "background"},
      {"Room17ConsoleHint", "note", "", "note"},
      {"Room17Console", "background failIndicator successIndicator" + displays + buttons,
       "failIndicator successIndicator" + digits + buttonAreas, "background failIndicator successIndicator" + digits},
      {"Room17WiringPanel",
       "background connector4 connector4_area connector3 connector3_area connector2 connector2_area connector1 "
       "connector1_area marker",
       "connector4_area connector3_area connector2_area connector1_area marker", "background marker"},
      {"Room17Inside", "background supplyDoor supplyDoor_area liftExit liftExit_area consoleDoor_area consoleDoor",
       "supplyDoor supplyDoor_area liftExit liftExit_area consoleDoor_area", "background"},
      {"Room17SupplyRoom",
       "background locker locker_area fittings fittings_area canister canister_area gearChainPut gearChain_area "
       "gearChain gasFilled gasFill_area gasFill hosePutOn hosePut_area hosePut wiringPanelOpen wiringPanelOpen_area",
       "locker_area fittings fittings_area canister_area gearChainPut gearChain_area gasFilled gasFill_area hosePutOn "
       "hosePut_area wiringPanelOpen wiringPanelOpen_area",
       "background"},
  };
  testing::expectScenes(*room_, scenes);
}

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
  EXPECT_EQ(quorvel::testing::clipsRegisteredBy<sounds::SoundsRoom17>(),
            words("Room17_HandleHugeStoneSlide Room17_Bucket Room17_PutMotorChain Room17_EngineStartOpenSmallLocker "
                  "Common_ButtonBeep Room17_CrowbarOpenMetalDoors Room17_UnlockOpenLocker "
                  "Room17_ScrewingMetalSpring Common_LockerOpen Room17_BeepMetalDoorOpen "
                  "Room17_GasPourPutTankDown Room17_ConnectorSwap Common_GarageDoorOpen Common_SandWalk "
                  "Common_StoneWalk Room17_HosePut Common_Paper"));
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
