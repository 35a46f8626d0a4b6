// Room 14 as the scripts cannot see it: every document's objects in their
// replay order with their start states and taps, the three locks' and the
// keypad's solutions and pictures, where the wheels, switches, keys and
// displays stand and what covers what, the passage that three scenes show
// together, and the sound table on the messages the scripts never send.
#include "quorvel/game/Room14.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/Room14BagPick.h"
#include "quorvel/scenes/Room14Exit.h"
#include "quorvel/scenes/Room14Items.h"
#include "quorvel/scenes/Room14Luggage.h"
#include "quorvel/scenes/Room14PowerRoom.h"
#include "quorvel/scenes/Room14RadioMinigame.h"
#include "quorvel/scenes/Room14SodaAndPower.h"
#include "quorvel/scenes/Room14SodaMachine.h"
#include "quorvel/scenes/Room14ZoomBag.h"
#include "quorvel/sounds/SoundsRoom14.h"
#include "runtime/BlendMode.h"
#include "runtime/Rect.h"

namespace quorvel::game {
namespace {

using testing::namesOf;
using testing::Object;
using quorvel::testing::numbered;

constexpr std::size_t kBagPick = 0, kExit = 1, kPowerRoom = 4, kRadio = 5, kSodaAndPower = 6, kSodaMachine = 7,
                      kZoomBag = 9, kLuggage = 10;

using Room14Test = testing::RoomFixture<Room14, 14>;

TEST_F(Room14Test, EveryLockStartsAtItsFirstStateAndReadsItsSolutionFromTheCorrectFlags) {
  const auto bag = scene<scenes::Room14ZoomBag>(kZoomBag);
  const auto radio = scene<scenes::Room14RadioMinigame>(kRadio);
  const auto power = scene<scenes::Room14PowerRoom>(kPowerRoom);
  const auto machine = scene<scenes::Room14SodaMachine>(kSodaMachine);
  struct Lock {
    const std::vector<std::vector<Object>>& states;
    std::string stem;
    std::vector<int> solution;  // state index of each wheel, from the first
    bool startsBlank;
    // The picture of state k of wheel w.
    std::string (*asset)(std::size_t w, std::size_t k);
  };
  const Lock locks[] = {
      // The bag's wheels all show lock4's digits.
      {bag->lockCollection_sCollection, "lock", {3, 0, 2, 1}, false,
       [](std::size_t, std::size_t k) { return "Room14ZoomBag_lock4_s" + std::to_string(k + 1); }},
      {radio->lockCollection_sCollection, "lock", {1, 3, 2}, false,
       [](std::size_t w, std::size_t k) {
         return "Room14RadioMinigame_lock" + std::to_string(w + 1) + "_s" + std::to_string(k + 1);
       }},
      {power->lockCollection_sCollection, "lock", {0, 1, 0, 1, 0, 1}, false,
       [](std::size_t w, std::size_t k) {
         return "Room14PowerRoom_lock" + std::to_string(w + 1) + "_s" + std::to_string(k + 1);
       }},
      // The keypad: 3 1 3, its displays blank until a key is pressed.
      {machine->displayCollection_sCollection, "display", {2, 0, 2}, true,
       [](std::size_t w, std::size_t k) {
         return "Room14SodaMachine_display" + std::to_string(w + 1) + "_s" + std::to_string(k + 1);
       }},
  };
  for (const Lock& lock : locks) {
    ASSERT_EQ(lock.states.size(), lock.solution.size());
    for (std::size_t w = 0; w < lock.states.size(); ++w) {
      const std::string wheel = lock.stem + std::to_string(w + 1);
      SCOPED_TRACE(lock.states[w].front()->documentName + "." + wheel);
      for (std::size_t k = 0; k < lock.states[w].size(); ++k) {
        const auto& state = lock.states[w][k];
        EXPECT_EQ(state->name(), wheel + "_s" + std::to_string(k + 1));
        EXPECT_EQ(state->itemName, lock.asset(w, k));
        EXPECT_EQ(state->enabled(), !lock.startsBlank && k == 0);
        EXPECT_EQ(state->isCorrect, int(k) == lock.solution[w]);
      }
    }
  }
  EXPECT_EQ(bag->lockCollection_sCollection.front().size(), 9u);
  EXPECT_EQ(radio->lockCollection_sCollection.front().size(), 4u);
  EXPECT_EQ(power->lockCollection_sCollection.front().size(), 2u);
  EXPECT_EQ(machine->displayCollection_sCollection.front().size(), 9u);
  EXPECT_EQ(machine->buttonCollection.size(), 9u);
}

TEST_F(Room14Test, WheelsSwitchesKeysAndDisplaysStandInTheirOrder) {
  const auto bag = scene<scenes::Room14ZoomBag>(kZoomBag);
  const auto radio = scene<scenes::Room14RadioMinigame>(kRadio);
  const auto power = scene<scenes::Room14PowerRoom>(kPowerRoom);
  const auto machine = scene<scenes::Room14SodaMachine>(kSodaMachine);
  // The wheels stand from the right, lock1 at the right; the switches from
  // the top; the displays from the left.
  for (const auto* wheels : {&bag->lockCollection, &radio->lockCollection})
    for (std::size_t w = 0; w + 1 < wheels->size(); ++w)
      EXPECT_GT((*wheels)[w]->x(), (*wheels)[w + 1]->x()) << (*wheels)[w]->documentName << "." << (*wheels)[w]->name();
  for (std::size_t s = 0; s + 1 < power->lockCollection.size(); ++s)
    EXPECT_LT(power->lockCollection[s]->y(), power->lockCollection[s + 1]->y()) << power->lockCollection[s]->name();
  for (std::size_t d = 0; d + 1 < machine->displayCollection.size(); ++d)
    EXPECT_LT(machine->displayCollection[d]->x(), machine->displayCollection[d + 1]->x());
  // Three rows of three keys, button1 at the top left, each row counted
  // from the left.
  const auto& keys = machine->buttonCollection;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const auto area = keys[k]->hitArea()->bounds();
    SCOPED_TRACE(keys[k]->name());
    EXPECT_DOUBLE_EQ(area.x, keys[k % 3]->hitArea()->bounds().x);
    EXPECT_DOUBLE_EQ(area.y, keys[k / 3 * 3]->hitArea()->bounds().y);
    if (k % 3) {
      EXPECT_GT(area.x, keys[k - 1]->hitArea()->bounds().x);
    }
    if (k >= 3) {
      EXPECT_GT(area.y, keys[k - 3]->hitArea()->bounds().y);
    }
  }
}

TEST_F(Room14Test, CoversLieOverWhatTheyKeepOutOfReach) {
  const auto exit = scene<scenes::Room14Exit>(kExit);
  const auto machine = scene<scenes::Room14SodaMachine>(kSodaMachine);
  const auto covers = [](const Object& cover, const Object& covered) {
    const runtime::Rect over = cover->hitArea()->bounds(), under = covered->hitArea()->bounds();
    return over.x <= under.x && over.y <= under.y && over.right() >= under.right() &&
           over.bottom() >= under.bottom() && cover->index > covered->index;
  };
  // The hot water over the pincers in it; the blocked panel over the nine
  // keys; both stacked above what they cover.
  EXPECT_TRUE(covers(exit->water, exit->pincers));
  for (const auto& key : machine->buttonCollection) EXPECT_TRUE(covers(machine->blocked, key)) << key->name();
  // The displays and the coin slot stand clear of the panel.
  const runtime::Rect panel = machine->blocked->hitArea()->bounds();
  for (const auto& display : machine->displayCollection) EXPECT_LT(display->y() + 90, panel.y) << display->name();
  EXPECT_GT(machine->insertCoin->hitArea()->bounds().x, panel.right());
}

TEST_F(Room14Test, ThePassageShowsInThreeScenesAtOnceAndTheHallsDoorFollowsNothing) {
  const auto bagPick = scene<scenes::Room14BagPick>(kBagPick);
  const auto sodaAndPower = scene<scenes::Room14SodaAndPower>(kSodaAndPower);
  const auto luggage = scene<scenes::Room14Luggage>(kLuggage);
  const auto power = scene<scenes::Room14PowerRoom>(kPowerRoom);
  const Object passages[] = {bagPick->passageOpened, sodaAndPower->passageOpened, luggage->passageOpened};
  for (const auto& changed : passages) {
    SCOPED_TRACE(changed->documentName);
    changed->changeEnabledState(true, false);
    for (const auto& passage : passages) EXPECT_TRUE(passage->enabled()) << passage->documentName;
    changed->changeEnabledState(false, false);
    for (const auto& passage : passages) EXPECT_FALSE(passage->enabled()) << passage->documentName;
  }
  // Shown, only the bag's passage leads on.
  bagPick->passageOpened->changeEnabledState(true, false);
  EXPECT_TRUE(bagPick->passageOpened->mouseEnabled());
  EXPECT_FALSE(sodaAndPower->passageOpened->mouseEnabled());
  EXPECT_FALSE(luggage->passageOpened->mouseEnabled());
  // The hall's opened door has no namesake among the shared objects: the
  // power room's door opens alone.
  EXPECT_TRUE(luggage->doorOpened->followersInternal().empty());
  EXPECT_TRUE(power->doorOpened->followersInternal().empty());
}

TEST_F(Room14Test, TheKeypadIgnoresTheHeldItemAndUsesNothingUp) {
  const auto items = scene<scenes::Room14Items>(2);
  const auto machine = scene<scenes::Room14SodaMachine>(kSodaMachine);
  room_->inventory().addItem(items->pen, false);
  for (const auto& key : {machine->button3, machine->button1, machine->button3}) tapWith(items->pen, key);
  EXPECT_TRUE(machine->display1_s3->enabled());
  EXPECT_TRUE(machine->display2_s1->enabled());
  EXPECT_TRUE(machine->display3_s3->enabled());
  EXPECT_TRUE(machine->bottle->enabled());
  EXPECT_TRUE(room_->inventory().hasItem(items->pen));
  EXPECT_EQ(room_->inventory().selectedItem(), items->pen);
}

TEST(SoundsRoom14Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoom14 table;
  const testing::SoundCase cases[] = {
      // Any key, with anything held.
      {"Room14SodaMachine.button7.used.coin", "Room14_VendingMachineButton"},
      {"Room14SodaMachine.button9.used.emptyHanded", "Room14_VendingMachineButton"},
      {"Room14SodaMachine.blocked.used.emptyHanded", nullptr},
      {"Room14SodaMachine.insertCoin.used.coin", nullptr},
      {"Room14SodaMachine.display1_s3.show", nullptr},
      {"SceneStack.push.Room14Main", "Common_StoneWalk"},
      {"SceneStack.pop.Room14Exit", "Common_StoneWalk"},
      // The panel button's sound serves the radio's wheels and its button.
      {"Combination2.next", "Room14_PanelButtonClick"},
      {"Room14Tower.button.show", "Room14_PanelButtonClick"},
      {"Room14RadioMinigame.beforeBottom.hide", nullptr},
      {"Room14RadioMinigame.key.show", nullptr},
      {"Room14Exit.water.hide", nullptr},
      {"Room14Exit.turnVave.show", nullptr},
      {"Room14Exit.fog.hide", nullptr},
      {"Room14Exit.exit.hide", nullptr},
      {"Room14BagPick.passageOpened.show", nullptr},  // the followers say nothing
      {"Room14Luggage.passageOpened.show", nullptr},
      {"Room14ZoomBag.ticket.show", nullptr},
      {"Room14ZoomBag.lock2_s1.show", nullptr},
      {"Combination1.next", nullptr},
      {"Room14Exit.diamond.hide", nullptr},  // the common table's diamond
      {"room.exit.roomFinished", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
