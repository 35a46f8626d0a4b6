// Room 3 built as the game builds it, for what the scripts cannot see: the
// main view's copies of the close views' shared objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/game/Room3.h"
#include "quorvel/scenes/Room3Door.h"
#include "quorvel/scenes/Room3Items.h"
#include "quorvel/scenes/Room3LicensePlate.h"
#include "quorvel/scenes/Room3Main.h"
#include "quorvel/scenes/Room3Tire.h"
#include "quorvel/scenes/Room3Trunk.h"

namespace {

using namespace quorvel::scenes;
using Room3Test = quorvel::testing::PackagedRoomFixture<quorvel::game::Room3, 3>;

TEST_F(Room3Test, TheMainViewMirrorsTheCloseViews) {
  const auto door = scene<Room3Door>(0);
  const auto items = scene<Room3Items>(2);
  const auto plate = scene<Room3LicensePlate>(3);
  const auto main = scene<Room3Main>(4);
  const auto tire = scene<Room3Tire>(5);
  const auto trunk = scene<Room3Trunk>(6);
  // Leaves the close view on top of the stack. Each visit has to end with it, since the next tap
  // is on an object of the main view.
  const auto back = [&] { room_->sceneStack().pop(); };

  EXPECT_TRUE(main->pump->enabled()) << "the pump shows by the car until it is taken";
  tap(main->licensePlate);
  tap(plate->pump);
  EXPECT_FALSE(main->pump->enabled());
  back();

  // The rock has to be picked up at the tire first, because the window is broken with it as the
  // chosen item.
  tap(main->tire);
  tap(tire->rock);
  back();
  tap(main->door);
  tapWith(items->rock, door->window);
  EXPECT_TRUE(main->brokenGlass->enabled());
  tap(door->brokenGlass);
  EXPECT_FALSE(main->brokenGlass->enabled());
  EXPECT_TRUE(main->doorOpen->enabled());
  back();

  tap(main->trunk);
  // Looked at before the tap as well, so it is the opening and not the mere visit that changes the
  // main view.
  EXPECT_FALSE(main->trunkOpen->enabled());
  tap(trunk->openTrunk);
  EXPECT_TRUE(main->trunkOpen->enabled());
  // Both things are needed at the tire below: the crane to lift the car and the spare to put on.
  tap(trunk->crane);
  tap(trunk->tire);
  back();

  tap(main->tire);
  // The steps depend on each other: crane placed, old tire off, new tire on, then pumped up. The
  // main view is read after each one, so a copy that lags behind is caught at its own step.
  tapWith(items->crane, tire->placeCrane);
  EXPECT_TRUE(main->cranePlaced->enabled());
  tap(tire->takeTire);
  EXPECT_TRUE(main->noTire->enabled());
  tapWith(items->tire, tire->putNewTire);
  EXPECT_TRUE(main->tireDown->enabled());
  tapWith(items->pump, tire->tireDown);
  // The flat and the pumped tire are two objects, so one must go as the other comes.
  EXPECT_FALSE(main->tireDown->enabled());
  EXPECT_TRUE(main->tireUp->enabled());
  EXPECT_TRUE(main->cranePlaced->enabled()) << "the jack stays under the car";
}

}  // namespace
