// Room 15 as the scripts cannot see it: every document's objects in their
// replay order with their start states and taps, the pictures the wheels and
// levers share and the solutions their flags give, the rings' seeded start
// and their tap spots, the lamps lit in every order, the hangar door that
// the main view follows, and the sound table on the messages the scripts
// never send.
#include "quorvel/game/Room15.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/Room15Cockpit.h"
#include "quorvel/scenes/Room15GasPuzzle.h"
#include "quorvel/scenes/Room15HangarFront.h"
#include "quorvel/scenes/Room15Items.h"
#include "quorvel/scenes/Room15LockZoom.h"
#include "quorvel/scenes/Room15Main.h"
#include "quorvel/scenes/Room15Wing.h"
#include "quorvel/sounds/SoundsRoom15.h"

namespace quorvel::game {
namespace {

using quorvel::testing::Object;
using quorvel::testing::tap;

// Drives Room 15 through its scene objects and reads back their states, positions and the messages
// they send. The fixture tests fetch typed scenes from the fixture's room by the indexes below,
// then either inspect the start state or tap objects and compare what changed. The room is built
// with the fixed number 15, so the expected ring angles and tap counts hold for that value alone.
// The wheel solutions in the first test are the same ones the lamp test dials by tapping, so the
// two have to change together. The sound test needs no room: it feeds message strings straight to
// the table.
constexpr std::size_t kCockpit = 1, kGas = 2, kHangar = 3, kItems = 4, kLock = 5, kMain = 6, kWing = 10;

using Room15Test = testing::RoomFixture<Room15, 15>;
using quorvel::testing::words;

TEST_F(Room15Test, WheelsAndLeversShowTheArtOfLock4AndReadTheirSolutionsFromTheCorrectFlags) {
  const auto cockpit = scene<scenes::Room15Cockpit>(kCockpit);
  const auto gas = scene<scenes::Room15GasPuzzle>(kGas);
  // The states are held by reference into the scenes, so the cockpit and gas pointers above must
  // stay alive while the locks are in use.
  struct Lock {
    const std::vector<std::vector<Object>>& states;
    std::string asset;
    // Positions count from 0 while state names count from 1: the cockpit's 3, 1, 2, 1 mean states
    // s4, s2, s3, s2, which is the code 4 2 3 2.
    std::vector<int> solution;  // state index of each wheel, lock1 first
  };
  const Lock locks[] = {
      {cockpit->lockCollection_sCollection, "Room15Cockpit_lock4_s", {3, 1, 2, 1}},
      {gas->lockCollection_sCollection, "Room15GasPuzzle_lock4_s", {2, 1, 2, 2}},
  };
  for (const Lock& lock : locks) {
    ASSERT_EQ(lock.states.size(), 4u);
    for (std::size_t w = 0; w < 4; ++w) {
      const std::string name = "lock" + std::to_string(w + 1) + "_s";
      SCOPED_TRACE(lock.asset + " " + name);
      const auto& states = lock.states[w];
      for (std::size_t k = 0; k < states.size(); ++k) {
        EXPECT_EQ(states[k]->name(), name + std::to_string(k + 1));
        // The asset is compared with lock4's name whatever wheel w is, so lock1 in its second
        // state must show the picture ending in lock4_s2.
        EXPECT_EQ(states[k]->itemName, lock.asset + std::to_string(k + 1));
        EXPECT_EQ(states[k]->enabled(), k == 0);
        // Comparing the flag on every state, not just the right one, also catches a second state
        // marked correct on the same wheel.
        EXPECT_EQ(states[k]->isCorrect, int(k) == lock.solution[w]);
      }
    }
  }
  // The loop above accepts however many states it finds, so the counts are pinned here: four per
  // cockpit wheel and three per lever, read from the first of each.
  EXPECT_EQ(cockpit->lockCollection_sCollection[0].size(), 4u);
  EXPECT_EQ(gas->lockCollection_sCollection[0].size(), 3u);
  // The cockpit's wheels from the left, the levers from the right.
  for (std::size_t w = 0; w + 1 < 4; ++w) {
    EXPECT_LT(cockpit->lockCollection[w]->x(), cockpit->lockCollection[w + 1]->x());
    EXPECT_GT(gas->lockCollection[w]->x(), gas->lockCollection[w + 1]->x());
  }
}

TEST_F(Room15Test, TheRingsStartOnTheirSeededTurnsAndTurnOnlyFromTheirTapSpots) {
  const auto lock = scene<scenes::Room15LockZoom>(kLock);
  const auto hangar = scene<scenes::Room15HangarFront>(kHangar);
  const auto main = scene<scenes::Room15Main>(kMain);
  // Every start is a multiple of 45, the turn one tap makes, so each ring is a whole number of
  // taps from 360. Ring 1 needs (360 - 225) / 45 = 3.
  const double start[] = {225, 180, 45, 180};
  for (std::size_t r = 0; r < 4; ++r) {
    const auto& ring = lock->circleCollection[r];
    SCOPED_TRACE(ring->name());
    EXPECT_DOUBLE_EQ(ring->rotation(), start[r]);
    // The rings take no taps themselves; the circleRedirect spots pass them on, which is why the
    // test taps those.
    EXPECT_FALSE(ring->mouseEnabled());
    EXPECT_NEAR(ring->startAlpha(), 0.8, 1e-9);
    // Every ring turns about the same centre.
    EXPECT_DOUBLE_EQ(ring->x(), lock->circle4->x());
    EXPECT_DOUBLE_EQ(ring->y(), lock->circle4->y());
  }

  // The hangar front, then its lock; the spot of ring 2 turns ring 2 on.
  room_->sceneStack().push(hangar, false);
  tap(hangar->lockpuzzle);
  // An assertion that stops the test, because the taps that follow only make sense with the lock
  // on top of the stack.
  ASSERT_EQ(room_->sceneStack().topScene(), lock);
  // A copy, taken before the tap, so that the entries the tap adds can be told apart from the
  // earlier ones.
  const auto before = room_->replay();
  const auto turned = messagesDuring([&] { tap(lock->circleRedirect2); });
  runtime_.advance(1);
  EXPECT_EQ(turned, words("Room15LockZoom.circleRedirect2.used.emptyHanded Room15LockZoom.circle2.used.emptyHanded"));
  // Ring 2 started at 180, and one tap adds 45.
  EXPECT_DOUBLE_EQ(lock->circle2->rotation(), 225);
  // Recorded once, as the ring's own tap.
  auto recorded = before;
  recorded.insert(recorded.end(), {7, 3});
  EXPECT_EQ(room_->replay(), recorded);

  // Upright after 3, 3 more (4 in all), 7 and 4 taps; the last closes the
  // lock and opens the hangar, the main view's with it.
  const int taps[] = {3, 3, 7, 4};
  // Overwritten on each tap, so after the loops it holds the messages of the final tap alone, and
  // the counts below speak for that tap.
  std::vector<std::string> solved;
  for (std::size_t r = 0; r < 4; ++r) {
    for (int k = 0; k < taps[r]; ++k) {
      // Checked before each of the 17 taps, so the door must still be shut when three rings are
      // upright and the fourth is one tap short.
      EXPECT_FALSE(hangar->hangarOpen->enabled()) << "ring " << r + 1 << " tap " << k;
      solved = messagesDuring([&] {
        tap(lock->circleRedirectCollection[r]);
        // Advanced inside the capture, so messages sent while the runtime moves on are collected
        // along with those of the tap.
        runtime_.advance(1);
      });
    }
  }
  EXPECT_DOUBLE_EQ(lock->circle1->rotation(), 360);
  EXPECT_DOUBLE_EQ(lock->circle3->rotation(), 360);
  // The test never pops the lock itself; solving it must bring the hangar front back to the top.
  EXPECT_EQ(room_->sceneStack().topScene(), hangar);
  EXPECT_TRUE(hangar->hangarOpen->enabled());
  EXPECT_TRUE(main->hangarOpen->enabled());
  EXPECT_TRUE(hangar->barrel->enabled());
  EXPECT_TRUE(hangar->staircase->enabled());
  EXPECT_FALSE(hangar->lockpuzzle->enabled());
  EXPECT_EQ(std::count(solved.begin(), solved.end(), "SceneStack.pop.Room15LockZoom"), 1);
  EXPECT_EQ(std::count(solved.begin(), solved.end(), "Room15HangarFront.hangarOpen.show"), 1);
  EXPECT_EQ(std::count(solved.begin(), solved.end(), "Room15Main.hangarOpen.show"), 0) << "a follower is silent";
}

TEST_F(Room15Test, TheExitShowsWithTheThirdLampWhicheverTaskComesLast) {
  // Must start sorted: std::next_permutation stops after the last ordering, so only a sorted start
  // visits all six.
  std::array<std::size_t, 3> order = {0, 1, 2};
  do {
    // A new room for each order, since the lamps and used items of the last pass would spoil the
    // next. The scenes are fetched after this, so they belong to the new room.
    room_ = std::make_shared<Room15>(nullptr, 15);
    const auto cockpit = scene<scenes::Room15Cockpit>(kCockpit);
    const auto gas = scene<scenes::Room15GasPuzzle>(kGas);
    const auto wing = scene<scenes::Room15Wing>(kWing);
    const auto items = scene<scenes::Room15Items>(kItems);
    // Shares its index with the tasks below: the lamp at position i is the one that task i must
    // light.
    const Object lamps[] = {cockpit->navigationOk, cockpit->fuelOk, cockpit->wingsOk};
    const std::function<void()> tasks[] = {
        [&] {  // the radio's code, 4 2 3 2, on the wheels
          // Each wheel starts on state 1, so it takes one tap less than its digit: 4 2 3 2 becomes
          // 3, 1, 2 and 1 taps.
          for (const auto& [wheel, turns] : {std::pair{cockpit->lock1, 3}, {cockpit->lock2, 1},
                                             {cockpit->lock3, 2}, {cockpit->lock4, 1}})
            for (int k = 0; k < turns; ++k) tap(wheel);
        },
        [&] {  // the fuel into the opened tank
          // Enabled directly, so the task begins at the opened tank without playing the steps
          // before it. The plate in the next task is set up the same way.
          gas->open->changeEnabledState(true, false);
          give(items->fuel);
          tap(gas->open);
        },
        [&] {  // the loaded screw gun on the laid plate
          wing->metalPlaced->changeEnabledState(true, false);
          give(items->gunSpringBolts);
          tap(wing->metalPlaced);
        },
    };
    SCOPED_TRACE("tasks " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    for (std::size_t n = 0; n < 3; ++n) {
      EXPECT_FALSE(cockpit->allOk->enabled()) << "before task " << n + 1;
      const auto messages = messagesDuring(tasks[order[n]]);
      EXPECT_TRUE(lamps[order[n]]->enabled());
      // Looks at one task's messages at a time: none for the first two, exactly one for the third,
      // so the exit may neither show early nor be announced twice.
      EXPECT_EQ(std::count(messages.begin(), messages.end(), "Room15Cockpit.allOk.show"), n == 2 ? 1 : 0);
    }
    EXPECT_TRUE(cockpit->allOk->enabled());
    EXPECT_TRUE(wing->wingFixed->enabled());
    EXPECT_TRUE(gas->filled->enabled());
    // The tap swaps the open tank for the filled one, and both items given are used up, whatever
    // the order.
    EXPECT_FALSE(gas->open->enabled());
    EXPECT_FALSE(room_->inventory().hasItem(items->fuel));
    EXPECT_FALSE(room_->inventory().hasItem(items->gunSpringBolts));
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Room15Test, OnlyTheHangarDoorsFollowEachOther) {
  const auto hangar = scene<scenes::Room15HangarFront>(kHangar);
  const auto main = scene<scenes::Room15Main>(kMain);
  hangar->hangarOpen->changeEnabledState(true, false);
  EXPECT_TRUE(main->hangarOpen->enabled());
  // Opened from the hangar side and closed from the main view, so the link is proved in both
  // directions and for both states.
  main->hangarOpen->changeEnabledState(false, false);
  EXPECT_FALSE(hangar->hangarOpen->enabled());
  for (const auto& document : room_->scenes())
    for (const auto& object : document->allObjects) {
      // Skipped by name in every document. Linking any other object to a follower fails below with
      // that object's document and name.
      if (object->name() == "hangarOpen") continue;
      EXPECT_TRUE(object->followersInternal().empty()) << document->name() << "." << object->name();
    }
}

TEST(SoundsRoom15Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoom15 table;
  // A nullptr means this table must give no clip for the message. Close pairs show which part
  // decides: circle1 sounds when used but not when hidden, and a ring spot used with the glass in
  // hand still gives the rotating sound. The walks reverse between push and pop, and the barrel
  // zoom has them the other way round from the hangar front.
  const testing::SoundCase cases[] = {
      {"SceneStack.push.Room15HangarFront", "Room15_StoneGrassWalk"},
      {"SceneStack.pop.Room15HangarFront", "Room15_GrassStoneWalk"},
      {"SceneStack.push.Room15BarrelZoom", "Room15_GrassStoneWalk"},
      {"SceneStack.pop.Room15BarrelZoom", "Room15_StoneGrassWalk"},
      {"SceneStack.push.Room15GasPuzzle", "Common_StoneWalk"},
      {"SceneStack.pop.Room15Wing", "Common_MetalLadderWalk"},
      {"SceneStack.pop.Room15LockZoom", "Common_GrassWalk"},
      {"SceneStack.push.Room15Main", nullptr},
      {"Room15LockZoom.circleRedirect4.used.glass", "Common_Rotate"},
      {"Room15LockZoom.circle1.used.emptyHanded", "Common_Rotate"},
      {"Room15LockZoom.circle1.hide", nullptr},
      {"Room15LockZoom.background.used.emptyHanded", nullptr},
      {"Combination.next", "Common_ButtonBeep"},
      {"LeversCombination.next", "Common_ButtonRotate"},
      {"Room15Cockpit.lock1_s2.show", nullptr},
      {"Room15Cockpit.allOk.show", nullptr},
      {"Room15Cockpit.wingsOk.show", nullptr},
      {"Room15GasPuzzle.open.hide", nullptr},
      {"Room15PlaneOne.diamond.hide", nullptr},  // the common table's diamond
      {"Inventory.add.fuel", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
