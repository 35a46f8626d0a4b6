// Room 2 built as the game builds it, for what the scripts cannot see: the
// main view's copies of shared objects and a room that goes while an item
// still flies to the inventory.
#include <gtest/gtest.h>

#include <memory>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/game/Room2.h"
#include "quorvel/scenes/Room2Fire.h"
#include "quorvel/scenes/Room2Main.h"
#include "quorvel/scenes/Room2Mountain.h"
#include "quorvel/scenes/Room2MountainWall.h"

namespace {

using namespace quorvel::scenes;

using Room2Test = quorvel::testing::PackagedRoomFixture<quorvel::game::Room2, 2>;

TEST_F(Room2Test, TheMainViewFollowsTheCloseViews) {
  const auto main = scene<Room2Main>(3);
  const auto fire = scene<Room2Fire>(1);
  const auto mountain = scene<Room2Mountain>(4);
  const auto wall = scene<Room2MountainWall>(5);

  tap(main->fire);
  tap(fire->bucket);
  EXPECT_FALSE(main->bucket->enabled());
  EXPECT_FALSE(main->firePutOff->enabled());

  room_->sceneStack().pop();
  tap(main->mountain);
  tap(mountain->shovel);
  EXPECT_FALSE(main->shovel->enabled());
  tap(mountain->wall);
  for (std::size_t k = 0; k < wall->tileXCollection.size(); ++k) {
    tap(wall->tileXCollection[k]);
    tap(wall->tileYCollection[k]);
  }
  EXPECT_FALSE(mountain->wall->enabled());
  EXPECT_TRUE(mountain->entrance->enabled());
  EXPECT_TRUE(main->entrance->enabled()) << "the main view shows the open trapdoor";
}

TEST_F(Room2Test, ARoomDisposedWhileAnItemFliesGoesCleanly) {
  const auto main = scene<Room2Main>(3);
  const auto fire = scene<Room2Fire>(1);
  tap(main->fire);
  runtime_.advance(1);
  const int childrenBefore = room_->numChildren();
  tap(fire->bucket);
  ASSERT_GT(room_->numChildren(), childrenBefore) << "the bucket's copy flies over the room";
  room_->dispose();
  EXPECT_TRUE(room_->wasDisposed());
  EXPECT_EQ(room_->numChildren(), 0);
}

}  // namespace
