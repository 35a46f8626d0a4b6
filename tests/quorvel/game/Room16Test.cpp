// Room 16 as the scripts cannot see it: every document's objects in their
// replay order with their start states and taps, the three wheel locks'
// states, pictures and solutions, where the wheels, knobs and buttons
// stand, which spots lie over which (only the covers over what they hide),
// the objects that follow each other between scenes, and the sound table
// on the messages the scripts never send.
#include "quorvel/game/Room16.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/Room16Cockpit.h"
#include "quorvel/scenes/Room16Suitcase.h"
#include "quorvel/sounds/SoundsRoom16.h"

namespace quorvel::game {
namespace {

using testing::Object;
using quorvel::testing::numbered;
using quorvel::testing::words;

constexpr std::size_t kMain = 1, kSuitcase = 2, kPanel = 6, kExit = 8, kDraw = 9, kCockpit = 10;

using Room16Test = testing::RoomFixture<Room16, 16>;
using Room16LayoutTest = testing::PackagedRoomFixture<Room16, 16>;

TEST_F(Room16Test, TheWheelsStartOnStateOneAndReadTheirSolutionsFromTheCorrectFlags) {
  const auto suitcase = scene<scenes::Room16Suitcase>(kSuitcase);
  const auto cockpit = scene<scenes::Room16Cockpit>(kCockpit);
  struct Lock {
    const char* what;
    const std::vector<Object>& wheels;
    const std::vector<std::vector<Object>>& states;
    std::vector<int> solution;          // state position of each wheel
    std::vector<std::string> pictures;  // the wheel whose pictures each wheel shows
  };
  const Lock locks[] = {
      {"suitcase", suitcase->lockCollection, suitcase->lockCollection_sCollection, {0, 8, 6, 6},
       {"Room16Suitcase_lock1", "Room16Suitcase_lock3", "Room16Suitcase_lock3", "Room16Suitcase_lock4"}},
      {"knobs", cockpit->lockCollection, cockpit->lockCollection_sCollection, {0, 3, 3, 2},
       {"Room16Cockpit_lock4", "Room16Cockpit_lock4", "Room16Cockpit_lock4", "Room16Cockpit_lock4"}},
      {"number wheels", cockpit->numbersCollection, cockpit->numbersCollection_sCollection, {3, 1, 2, 5},
       {"Room16Cockpit_numbers4", "Room16Cockpit_numbers4", "Room16Cockpit_numbers4", "Room16Cockpit_numbers4"}},
  };
  for (const Lock& lock : locks) {
    SCOPED_TRACE(lock.what);
    ASSERT_EQ(lock.wheels.size(), 4u);
    ASSERT_EQ(lock.states.size(), 4u);
    for (std::size_t w = 0; w < 4; ++w) {
      const std::string name = lock.wheels[w]->name();
      SCOPED_TRACE(name);
      EXPECT_TRUE(lock.wheels[w]->isDummy);
      const auto& states = lock.states[w];
      ASSERT_EQ(states.size(), std::string(lock.what) == "knobs" ? 4u : 9u);
      for (std::size_t k = 0; k < states.size(); ++k) {
        const std::string state = "_s" + std::to_string(k + 1);
        EXPECT_EQ(states[k]->name(), name + state);
        EXPECT_EQ(states[k]->itemName, lock.pictures[w] + state);
        EXPECT_EQ(states[k]->enabled(), k == 0);
        EXPECT_EQ(states[k]->isCorrect, int(k) == lock.solution[w]);
      }
    }
  }
}

TEST_F(Room16Test, WheelsKnobsAndButtonsStandWhereTheirNumbersSay) {
  const auto suitcase = scene<scenes::Room16Suitcase>(kSuitcase);
  const auto cockpit = scene<scenes::Room16Cockpit>(kCockpit);
  // The suitcase's wheels and the number wheels from the left, the knobs
  // from the top.
  for (const auto* row : {&suitcase->lockCollection, &cockpit->numbersCollection})
    for (std::size_t w = 0; w + 1 < row->size(); ++w) EXPECT_LT((*row)[w]->x(), (*row)[w + 1]->x()) << (*row)[w]->name();
  const auto& knobs = cockpit->lockCollection;
  for (std::size_t w = 0; w + 1 < knobs.size(); ++w) {
    EXPECT_LT(knobs[w]->y(), knobs[w + 1]->y()) << knobs[w]->name();
    EXPECT_DOUBLE_EQ(knobs[w]->x(), knobs[w + 1]->x());
  }
  // Two columns of four buttons: the odd ones at the right, button1 and
  // button2 at the bottom; each blink light on its button.
  const auto& buttons = cockpit->buttonCollection;
  const auto& blinks = cockpit->buttonBlinkCollection;
  ASSERT_EQ(buttons.size(), 8u);
  ASSERT_EQ(blinks.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(buttons[k]->name());
    const auto& area = buttons[k]->hitArea();
    ASSERT_TRUE(area);
    const auto& pair = buttons[k % 2 == 0 ? k + 1 : k - 1]->hitArea();
    EXPECT_EQ(area->x() > pair->x(), k % 2 == 0) << "odd numbers at the right";
    EXPECT_DOUBLE_EQ(area->y(), pair->y());
    if (k >= 2) {
      EXPECT_LT(area->y(), buttons[k - 2]->hitArea()->y()) << "higher numbers higher up";
    }
    EXPECT_EQ(blinks[k]->name(), "buttonBlink" + std::to_string(k + 1));
    EXPECT_EQ(blinks[k]->itemName, "Room16Cockpit_buttonBlink1");
    EXPECT_EQ(blinks[k]->blendMode(), runtime::BlendMode::Add);
    EXPECT_DOUBLE_EQ(blinks[k]->x(), area->x());
    EXPECT_DOUBLE_EQ(blinks[k]->y(), area->y());
  }
  for (const auto& lamp : {cockpit->buttonsSuccess, cockpit->compassSuccess, cockpit->knobsSuccess}) {
    EXPECT_EQ(lamp->itemName, "Room16Cockpit_buttonsSuccess") << lamp->name();
    EXPECT_EQ(lamp->blendMode(), runtime::BlendMode::Add) << lamp->name();
  }
}

TEST_F(Room16Test, SharedObjectsFollowTheirNamesakesAndTheUnmatchedOnesFollowNothing) {
  std::vector<std::pair<testing::Named, testing::Named>> pairs = {
      {{kMain, "exitDoor"}, {kExit, "exitDoor"}},
      {{kExit, "drawClosed"}, {kDraw, "drawClosed"}},
  };
  for (const char* name : {"cockpitDoor", "knife", "panel", "screw1", "screw2", "screw3", "screw4"})
    pairs.push_back({{kPanel, name}, {kMain, name}});
  testing::expectFollowEachOther(*room_, pairs);
  // Named alike but not shared: the suitcase's pictures in the cabin and in
  // the suitcase, the items, the cards and the two exits.
  for (const auto& [scene, name] : std::vector<std::pair<std::size_t, const char*>>{
           {kMain, "suitcaseOpen"}, {kMain, "suitcasePanelOpen"}, {kSuitcase, "suitcaseOpen"}, {0, "knife"},
           {0, "cardCabin"}, {kDraw, "cardCabin"}, {kMain, "exit"}})
    EXPECT_TRUE(testing::objectNamed(*room_, scene, name)->followersInternal().empty()) << scene << " " << name;
}

// Spots are the objects that take taps, each where its tap lands: its hit
// area, a wheel's bounds, or its picture.
runtime::Rect spotOf(const runtime::DisplayObject& document, const Object& object) {
  const auto area = object->hitArea();
  return area ? area->bounds(&document) : object->bounds(&document);
}
bool overlap(const runtime::Rect& a, const runtime::Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}
bool inside(const runtime::Rect& inner, const runtime::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

TEST_F(Room16LayoutTest, OnlyTheCoversLieOverOtherSpotsAndEverySpotIsInReach) {
  // Cover, then what it lies over: later in the document (so above) and
  // holding it whole. The plugged phone takes the place of its socket.
  const std::set<std::vector<std::string>> covers = {
      {"Room16Suitcase", "suitcasePanelOpen", "lock1"},    {"Room16Suitcase", "suitcasePanelOpen", "lock2"},
      {"Room16Suitcase", "suitcasePanelOpen", "lock3"},    {"Room16Suitcase", "suitcasePanelOpen", "lock4"},
      {"Room16Suitcase", "suitcasePanelOpen", "phoneNoBattery"},
      {"Room16Suitcase", "suitcasePanelOpen", "suitcaseOpen"},
      {"Room16Suitcase", "suitcaseOpen", "phoneNoBattery"}, {"Room16RightSeat", "boxSealed", "usbCable"},
      {"Room16RightSeat", "boxSealed", "battery"},          {"Room16Panel", "panel", "phoneCharged"},
      {"Room16Panel", "panel", "plugInPhone"},              {"Room16Panel", "panel", "plugInUsbCable"},
      {"Room16Panel", "panel", "knife"},                    {"Room16Panel", "plugInPhone", "phoneCharged"},
      {"Room16Draw", "openDraw", "cardCabin"},
  };
  std::set<std::vector<std::string>> found;
  for (const auto& document : room_->scenes()) {
    if (document->name() == "Room16Items") continue;
    std::vector<Object> spots;
    for (const auto& o : document->allObjects)
      if (o->mouseEnabled() && !o->name().ends_with("_area") && !o->name().ends_with("_bounds")) spots.push_back(o);
    for (std::size_t i = 0; i < spots.size(); ++i) {
      const runtime::Rect spot = spotOf(*document, spots[i]);
      SCOPED_TRACE(document->name() + "." + spots[i]->name());
      // In the part of the scene the player sees, clear of the back button
      // at the lower left and the item column at the right.
      EXPECT_TRUE(inside(spot, {88, 80, 860, 560}));
      EXPECT_FALSE(overlap(spot, {88, 540, 102, 100}));
      for (std::size_t j = i + 1; j < spots.size(); ++j) {
        const runtime::Rect above = spotOf(*document, spots[j]);
        if (!overlap(spot, above)) continue;
        // The screws sit on the plate they hold.
        if (spots[i]->name() == "panel" && spots[j]->name().starts_with("screw")) {
          EXPECT_TRUE(inside(above, spot)) << spots[j]->name();
          continue;
        }
        found.insert({document->name(), spots[j]->name(), spots[i]->name()});
        EXPECT_TRUE(inside(spot, above)) << "under " << spots[j]->name();
      }
    }
  }
  EXPECT_EQ(found, covers);
}

TEST(SoundsRoom16Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoom16 table;
  const testing::SoundCase cases[] = {
      {"SceneStack.pop.Room16Cockpit", "Common_IndoorSoftWalk"},
      {"SceneStack.push.Room16Main", "Common_IndoorSoftWalk"},
      {"SceneStack.push.Room16PhoneZoom", "Common_GenericItemZoom"},
      {"SceneStack.push.Room16PaperZoom", "Common_Paper"},
      {"SceneStack.pop.Room16PaperZoom", nullptr},  // only the note's return sounds
      {"SceneStack.push.Room16Items", nullptr},
      {"Room16Cockpit.button8.used.note", "Common_RubberButton"},
      {"Room16Cockpit.button1.used.emptyHanded", "Common_RubberButton"},
      {"Room16Cockpit.buttonBlink3.show", nullptr},
      {"Room16Cockpit.buttonsSuccess.show", "Room16_IndicatorTurnOn"},
      {"Room16Cockpit.knobsSuccess.show", "Room16_IndicatorTurnOn"},
      {"Room16Cockpit.lock1.used.emptyHanded", nullptr},
      {"Room16Panel.screw3.hide", "Common_Screw"},
      {"Room16Panel.screw3.used.coin", nullptr},
      {"Room16Main.screw3.hide", nullptr},  // the cabin's copies say nothing
      {"Room16Main.panel.hide", nullptr},
      {"Room16Suitcase.suitcaseOpen.hide", nullptr},
      {"Room16Suitcase.suitcasePanelOpen.hide", nullptr},
      {"Room16Suitcase.lock2_s3.show", nullptr},
      {"Room16Main.exitDoor.show", nullptr},
      {"Room16Exit.drawClosed.hide", nullptr},
      {"Combination4.next", nullptr},
      {"Inventory.add.coin", nullptr},  // the common table's
  };
  testing::expectSounds(table, cases);
  const auto* leaving = table.match("SceneStack.pop.Room16PhoneZoom");
  ASSERT_NE(leaving, nullptr);
  EXPECT_EQ(*leaving, words("Common_PickUpItem Common_PickUpItem2"));
}

}  // namespace
}  // namespace quorvel::game
