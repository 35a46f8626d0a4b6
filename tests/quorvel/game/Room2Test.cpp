// Room 2 built as the game builds it, for what the scripts cannot see: the
// main view's copies of shared objects and a room that goes while an item
// still flies to the inventory.
#include <gtest/gtest.h>

#include <memory>

#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/game/Room2.h"
#include "quorvel/scenes/Room2Fire.h"
#include "quorvel/scenes/Room2Main.h"
#include "quorvel/scenes/Room2Mountain.h"
#include "quorvel/scenes/Room2MountainWall.h"
#include "quorvel/util/packageFormats/SwfPackage.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace {

using namespace quorvel::scenes;

// The room with the pictures of its built package.
struct Room2Test : ::testing::Test {
  Room2Test() {
    quorvel::escapes::Game::currentRoom = 2;
    quorvel::escapes::Game::setCurAnsState();
    auto package = std::make_shared<quorvel::util::packageFormats::SwfPackage>();
    bool ready = false;
    package->load(std::string(DRELMOOR_BUILD_DIR) + "/Data/Rooms/Room2.zip", [&](bool ok) { ready = ok; });
    runtime.advance(0);
    EXPECT_TRUE(ready);
    room = std::make_shared<quorvel::game::Room2>(package, 2);
    runtime.stage().addChild(room);
  }
  ~Room2Test() override { room->dispose(); }

  template <class Document>
  std::shared_ptr<Document> scene(int index) const {
    return std::static_pointer_cast<Document>(room->scenes().at(index));
  }
  void tap(const quorvel::escapes::Room::Object& object) { runtime.deliverMouseUp(*object); }

  runtime::Runtime runtime{960, 640};
  std::shared_ptr<quorvel::game::Room2> room;
};

TEST_F(Room2Test, TheMainViewFollowsTheCloseViews) {
  const auto main = scene<Room2Main>(3);
  const auto fire = scene<Room2Fire>(1);
  const auto mountain = scene<Room2Mountain>(4);
  const auto wall = scene<Room2MountainWall>(5);

  tap(main->fire);
  tap(fire->bucket);
  EXPECT_FALSE(main->bucket->enabled());
  EXPECT_FALSE(main->firePutOff->enabled());

  room->sceneStack().pop();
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
  runtime.advance(1);
  const int childrenBefore = room->numChildren();
  tap(fire->bucket);
  ASSERT_GT(room->numChildren(), childrenBefore) << "the bucket's copy flies over the room";
  room->dispose();
  EXPECT_TRUE(room->wasDisposed());
  EXPECT_EQ(room->numChildren(), 0);
}

}  // namespace
