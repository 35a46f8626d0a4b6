// Room 10 as the scripts cannot see it: its documents as the room builds
// them (object order, start states, tap flags), the wheel lock's shared
// pictures, grid and solution, the objects that follow each other between
// scenes, and the room's sound table on the messages its scripts never send.
#include "quorvel/game/Room10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/scenes/Room10Boat.h"
#include "quorvel/scenes/Room10Items.h"
#include "quorvel/scenes/Room10Main.h"
#include "quorvel/scenes/Room10Minigame.h"
#include "quorvel/scenes/Room10Shelf.h"
#include "quorvel/scenes/Room10Storage.h"
#include "quorvel/sounds/SoundsRoom10.h"
#include "runtime/Runtime.h"

namespace quorvel::game {
namespace {

using escapes::Room;
using Object = Room::Object;
using quorvel::testing::tap;
using quorvel::testing::words;
using quorvel::testing::namesOf;

constexpr std::size_t kBoat = 0, kItems = 2, kMain = 4, kWheels = 5, kShelf = 7, kStorage = 8;

using Room10Test = quorvel::testing::RoomFixture<Room10, 10>;

TEST_F(Room10Test, TheTwelveWheelsShareOnePictureSetAndReadTheirCodeFromTheCorrectFlags) {
  const auto wheels = scene<scenes::Room10Minigame>(kWheels);
  ASSERT_EQ(wheels->lockCollection.size(), 12u);
  ASSERT_EQ(wheels->lockCollection_sCollection.size(), 12u);
  const int code[] = {3, 2, 2, 1, 1, 2, 4, 3, 2, 4, 3, 1};  // lock1 to lock12
  for (int n = 1; n <= 12; ++n) {
    const auto& wheel = wheels->lockCollection[n - 1];
    const auto& states = wheels->lockCollection_sCollection[n - 1];
    const std::string stem = "lock" + std::to_string(n);
    SCOPED_TRACE(stem);
    EXPECT_EQ(wheel->name(), stem);
    ASSERT_EQ(states.size(), 4u);
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(states[s - 1]->name(), stem + "_s" + std::to_string(s));
      EXPECT_EQ(states[s - 1]->itemName, "Room10Minigame_lock12_s" + std::to_string(s));
    }
    EXPECT_EQ(namesOf(states, [](auto& o) { return o.isCorrect; }),
              std::vector<std::string>{stem + "_s" + std::to_string(code[n - 1])});
    // Four columns by three rows from the bottom right: lock1 at the
    // bottom right, lock12 at the top left.
    const int k = 12 - n;
    EXPECT_DOUBLE_EQ(wheel->x(), 290 + 116 * (k % 4));
    EXPECT_DOUBLE_EQ(wheel->y(), 170 + 116 * (k / 4));
  }
}

TEST_F(Room10Test, SixteenTurnsOpenTheBoxAndTheSolvedWheelsStayPut) {
  const auto wheels = scene<scenes::Room10Minigame>(kWheels);
  const int turns[] = {2, 1, 1, 0, 0, 1, 3, 2, 1, 3, 2, 0};  // lock1 to lock12
  // A wheel comes round to s1 after its fourth turn.
  for (int k = 0; k < 4; ++k) tap(wheels->lock12);
  EXPECT_TRUE(wheels->lock12_s1->enabled());
  EXPECT_FALSE(wheels->lock12_s4->enabled());

  std::vector<std::string> messages = messagesDuring([&] {
    for (int n = 0; n < 12; ++n)
      for (int k = 0; k < turns[n]; ++k) tap(wheels->lockCollection[n]);
  });
  EXPECT_TRUE(wheels->key->enabled());
  EXPECT_TRUE(wheels->solved->enabled());
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(messages.end() - 2, messages.end()),
            (std::vector<std::string>{"Room10Minigame.key.show", "Room10Minigame.solved.show"}));

  tap(wheels->lock1);
  EXPECT_TRUE(wheels->lock1_s3->enabled());
  EXPECT_FALSE(wheels->lock1_s4->enabled());
  EXPECT_FALSE(wheels->lock1->mouseEnabled()) << "the solved wheels take no taps";
}

TEST_F(Room10Test, FollowersChangeWithTheirPartnersWithoutAMessage) {
  const auto boat = scene<scenes::Room10Boat>(kBoat);
  const auto items = scene<scenes::Room10Items>(kItems);
  const auto main = scene<scenes::Room10Main>(kMain);
  const auto shelf = scene<scenes::Room10Shelf>(kShelf);
  const auto storage = scene<scenes::Room10Storage>(kStorage);

  const auto taken = messagesDuring([&] { tap(shelf->sponge); });
  EXPECT_FALSE(storage->sponge->enabled());
  EXPECT_EQ(std::count(taken.begin(), taken.end(), "Room10Shelf.sponge.hide"), 1);
  EXPECT_EQ(std::count(taken.begin(), taken.end(), "Room10Storage.sponge.hide"), 0);

  // The boat through its stages: the main view turns it and takes the
  // paddle with it, silently.
  const auto played = messagesDuring([&] {
    for (const auto& [item, target] : std::vector<std::pair<Object, Object>>{
             {items->key, boat->locked},
             {items->corks, boat->insertCorks},
             {items->lever, boat->corksInserted}}) {
      give(item);
      tap(target);
    }
    EXPECT_TRUE(main->boatTurned->enabled());
    EXPECT_FALSE(main->paddle->enabled());
    tap(boat->gloves);
    give(items->paddle);
    tap(boat->boatTurned);
  });
  EXPECT_FALSE(main->boatTurned->enabled());
  EXPECT_TRUE(main->paddle->enabled());
  EXPECT_TRUE(boat->paddle->enabled());
  EXPECT_FALSE(room_->inventory().hasItem(items->paddle));
  for (const auto& message : played) EXPECT_FALSE(message.starts_with("Room10Main.")) << message;
}

TEST(SoundsRoom10Test, EachChangeHasItsSoundAndTheRestFallsThrough) {
  const sounds::SoundsRoom10 table;

  const std::vector<quorvel::testing::SoundCase> cases = {
      {"SceneStack.push.Room10Minigame", "Common_EarthWalk"},
      {"SceneStack.pop.Room10Shelf", "Common_EarthWalk"},
      {"Room10Right.bucket.used.RopeWithBucket", "Room10_ToxicGrab"},
      {"Room10Bridge.sponge.show", "Room10_ToxicSplash"},
      {"Room10Bridge.sponge.hide", "Room10_SpongeClean"},
      {"Room10Right.bucket.used.bucket", nullptr},  // refused: no splash
      {"Room10Right.bucket.used.emptyHanded", nullptr},
      {"Room10Right.bucket.hide", nullptr},
      {"Room10Boat.locked.show", nullptr},
      {"Room10Boat.boatTurned.hide", nullptr},
      {"Room10Main.boatTurned.show", nullptr},  // the follower says nothing
      {"Room10Minigame.key.show", nullptr},
      {"Room10Bridge.diamond1.hide", nullptr},  // the common table's diamond
      {"Inventory.add.RopeWithBucket", nullptr},
      {"room.exit.roomFinished", nullptr},
  };
  quorvel::testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
