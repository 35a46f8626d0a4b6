// Room 8's documents as the room builds them (the object order is the
// replay's, the start states and tap flags are the room's), its wheel lock,
// the diamond that a lock opened in a later game must not bring back, and
// its sound table on the messages the walkthrough scripts never send.
#include "quorvel/game/Room8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room8Locker.h"
#include "quorvel/sounds/SoundsRoom8.h"
#include "runtime/Runtime.h"

namespace quorvel::game {
namespace {

using escapes::Room;
using testing::namesOf;
using testing::Object;
using testing::tap;
using quorvel::testing::words;

constexpr int kSeed = 8;
constexpr std::size_t kLockerScene = 4;


class Room8Test : public ::testing::Test {
 protected:
  static std::shared_ptr<scenes::Room8Locker> locker(const Room& room) {
    return testing::scene<scenes::Room8Locker>(room, kLockerScene);
  }
  // Sets the wheels on lock1_s3, lock2_s3, lock3_s5, lock4_s2.
  static void solve(const scenes::Room8Locker& lock) {
    const int steps[] = {2, 2, 4, 1};
    for (int wheel = 0; wheel < 4; ++wheel)
      for (int k = 0; k < steps[wheel]; ++k) tap(lock.lockCollection[wheel]);
  }

  runtime::Runtime runtime_{960, 640};
};

TEST_F(Room8Test, TheWheelsShareTheRightWheelsPicturesAndReadTheirSolutionFromTheCorrectFlags) {
  const auto room = std::make_shared<Room8>(nullptr, kSeed);
  const auto lock = locker(*room);
  EXPECT_EQ(namesOf(lock->lockCollection, [](auto&) { return true; }), words("lock1 lock2 lock3 lock4"));
  ASSERT_EQ(lock->lockCollection_sCollection.size(), 4u);
  const char* const solution[] = {"lock1_s3", "lock2_s3", "lock3_s5", "lock4_s2"};
  for (int wheel = 0; wheel < 4; ++wheel) {
    const auto& states = lock->lockCollection_sCollection[wheel];
    const std::string stem = "lock" + std::to_string(wheel + 1) + "_s";
    SCOPED_TRACE(stem);
    ASSERT_EQ(states.size(), 5u);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(states[k]->name(), stem + std::to_string(k + 1));
      EXPECT_EQ(states[k]->itemName, "Room8Locker_lock4_s" + std::to_string(k + 1));
      EXPECT_EQ(states[k]->blendMode(), runtime::BlendMode::Multiply);
    }
    EXPECT_EQ(namesOf(states, [](auto& o) { return o.isCorrect; }), std::vector<std::string>{solution[wheel]});
  }
  EXPECT_EQ(lock->diamond->hitArea(), lock->allObjects[31]);
}

TEST_F(Room8Test, TheOpenedLockerShowsTheDiamondOnlyWhileItIsStillToFind) {
  constexpr std::size_t kDiamondStep = 10;
  for (const bool foundBefore : {false, true}) {
    SCOPED_TRACE(foundBefore ? "found in an earlier game" : "still to find");
    escapes::Game::setCurrentRoom(8);
    escapes::Game::setCurAnsState();
    const auto room = std::make_shared<Room8>(nullptr, kSeed);
    if (foundBefore) room->markDiamondAsFound(GameMain::DIAMOND_7);
    // The diamond that never shows again has its walkthrough step done, so
    // that no tip sends the player after it.
    EXPECT_EQ(escapes::Game::getCurAnswerState().at(kDiamondStep),
              foundBefore ? escapes::Game::STEP_DONE : escapes::Game::STEP_OPEN);
    const auto lock = locker(*room);
    solve(*lock);
    EXPECT_TRUE(lock->empty->enabled());
    EXPECT_TRUE(lock->partsForFixingDoorCable->enabled());
    EXPECT_EQ(lock->diamond->enabled(), !foundBefore);
    // Solved for good: a further step changes no wheel.
    tap(lock->lockCollection[0]);
    EXPECT_TRUE(lock->lock1_s3->enabled());
    EXPECT_FALSE(lock->lock1_s4->enabled());
  }
}

TEST(SoundsRoom8Test, EachChangeHasItsSoundAndTheRestFallsThrough) {
  const sounds::SoundsRoom8 table;
  const testing::SoundCase cases[] = {
      {"SceneStack.push.Room8Locker", "Common_MetalWalk"},
      {"SceneStack.pop.Room8Main", "Common_MetalWalk"},
      {"Room8Left.afterFirstActivate.show", "Room8_TrainDoorOpen"},
      {"Room8Left.doorExit.show", "Room8_TrainDoorOpen"},
      {"Room8StorageLocker.tube.used.saw", "Room8_SawMetalPipe"},
      {"Room8StorageBox.toolboxPressed.show", "Room8_MetalRope"},
      {"Room8StorageLocker.tube.used.hammer", nullptr},  // a refused tap
      {"Room8StorageLocker.coatThrown.hide", nullptr},
      {"Room8Locker.diamond.hide", nullptr},  // the common table's diamond
      {"Inventory.add.saw", nullptr},
      {"room.exit.roomFinished", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
