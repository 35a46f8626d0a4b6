// Room 13 as the scripts cannot see it: every document's objects in their
// replay order with their start states and taps, the pictures' assets,
// alphas and blends, the turning tiles' and wheels' pivots, grid and seeded
// start turns, the covers that keep each board still, the one pair of
// objects that follow each other between scenes, and the sound table on the
// messages the scripts never send.
#include "quorvel/game/Room13.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/Room13ExitDoor.h"
#include "quorvel/scenes/Room13Generator.h"
#include "quorvel/scenes/Room13InsideGenerator.h"
#include "quorvel/scenes/Room13Items.h"
#include "quorvel/scenes/Room13Main.h"
#include "quorvel/scenes/Room13MakingPower.h"
#include "quorvel/scenes/Room13Minigame.h"
#include "quorvel/scenes/Room13TopOfGenerator.h"
#include "quorvel/sounds/SoundsRoom13.h"
#include "quorvel/util/Xorshift.h"
#include "runtime/BlendMode.h"

namespace quorvel::game {
namespace {

using quorvel::testing::namesOf;
using quorvel::testing::Object;
using quorvel::testing::tap;
using quorvel::testing::numbered;
using quorvel::testing::words;

constexpr std::size_t kItems = 0, kMain = 1, kGenerator = 3, kInside = 4, kBoard = 5, kTop = 8, kWheels = 9;

using Room13Test = quorvel::testing::RoomFixture<Room13, 13>;

Object objectNamed(const escapes::Room& room, std::size_t scene, const std::string& name) {
  for (const auto& o : room.scenes().at(scene)->allObjects)
    if (o->name() == name) return o;
  ADD_FAILURE() << "no " << name << " in scene " << scene;
  return {};
}

// The whole turns of a part, from its rotation in degrees.
int turnsOf(const Object& part, double step) { return int(std::lround(part->rotation() / step)); }

TEST_F(Room13Test, TheTilesAndTheWheelsTurnAboutTheirPivotsFromTheTurnsTheSeedGives) {
  // The generator seeded 0 + 13: the tiles take all fifteen draws, the
  // wheels the first nine again.
  const double draws[] = {0.2309, 0.9809, 0.7651, 0.3395, 0.4999, 0.0341, 0.4288, 0.8844,
                          0.7779, 0.2749, 0.3985, 0.4808, 0.8918, 0.7426, 0.8367};
  util::Xorshift generator(13);
  for (const double draw : draws) EXPECT_NEAR(generator.generatePercent(), draw, 1e-9);

  const int tileTurns[] = {0, 3, 3, 1, 1, 0, 1, 3, 3, 1, 1, 1, 3, 2, 3};
  const int wheelTurns[] = {1, 7, 6, 2, 3, 0, 3, 7, 6};  // rotator1 to rotator9
  const std::pair<int, int> wheelPivots[] = {{67, 67}, {68, 68}, {68, 68}, {68, 68}, {64, 64},
                                             {67, 67}, {67, 67}, {65, 66}, {67, 67}};
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE("build " + std::to_string(build));
    const auto room = build == 0 ? room_ : std::make_shared<Room13>(nullptr, 13);
    const auto board = quorvel::testing::scene<scenes::Room13Minigame>(*room, kBoard);
    const auto wheels = quorvel::testing::scene<scenes::Room13MakingPower>(*room, kWheels);
    const auto& tiles = board->rotationPuzzle_sliceCollection;
    ASSERT_EQ(tiles.size(), 15u);
    EXPECT_TRUE(board->rotationPuzzle->mouseChildren());
    for (int k = 0; k < 15; ++k) {
      const auto& tile = tiles[k];
      SCOPED_TRACE(tile->name());
      EXPECT_EQ(tile->name(), "rotationPuzzle_slice" + std::to_string(k));
      EXPECT_EQ(tile->parent(), board->rotationPuzzle.get());
      // Five columns by three rows, 100 apart, along the rows from the top
      // left; each turns about its middle.
      EXPECT_DOUBLE_EQ(tile->x() - tiles[0]->x(), 100 * (k % 5));
      EXPECT_DOUBLE_EQ(tile->y() - tiles[0]->y(), 100 * (k / 5));
      EXPECT_DOUBLE_EQ(tile->getChildAt(0)->x(), -50);
      EXPECT_DOUBLE_EQ(tile->getChildAt(0)->y(), -50);
      EXPECT_EQ(turnsOf(tile, 90), tileTurns[k]);
    }
    ASSERT_EQ(wheels->rotatorCollection.size(), 9u);
    for (int k = 0; k < 9; ++k) {
      const auto& wheel = wheels->rotatorCollection[k];
      SCOPED_TRACE(wheel->name());
      EXPECT_EQ(wheel->name(), "rotator" + std::to_string(k + 1));
      EXPECT_EQ(wheel->index, 10 - k);
      EXPECT_DOUBLE_EQ(wheel->getChildAt(0)->x(), -wheelPivots[k].first);
      EXPECT_DOUBLE_EQ(wheel->getChildAt(0)->y(), -wheelPivots[k].second);
      EXPECT_EQ(turnsOf(wheel, 45), wheelTurns[k]);
    }
  }
}

TEST_F(Room13Test, EachBoardTurnsOnlyOnceBothItsCoversAreGone) {
  const auto board = scene<scenes::Room13Minigame>(kBoard);
  const auto wheels = scene<scenes::Room13MakingPower>(kWheels);
  struct Case {
    Object part;
    double step;
    Object first, second;  // the covers, either of which keeps the part still
  };
  const Case cases[] = {
      {board->rotationPuzzle_slice1, 90, board->notActive, board->noWatter},
      {board->rotationPuzzle_slice2, 90, board->noWatter, board->notActive},
      {wheels->rotator1, 45, wheels->broken, wheels->putNew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part->name() + " under " + c.first->name());
    // Each case leaves its covers hidden: show them again first.
    c.first->changeEnabledState(true, false);
    c.second->changeEnabledState(true, false);
    const int start = turnsOf(c.part, c.step);
    const auto turned = [&] {
      tap(c.part);
      runtime_.advance(1);  // past the turn
      return turnsOf(c.part, c.step) - start;
    };
    EXPECT_EQ(turned(), 0);
    c.first->changeEnabledState(false, false);
    EXPECT_EQ(turned(), 0) << "one cover is left";
    c.second->changeEnabledState(false, false);
    EXPECT_EQ(turned(), 1);
  }
}

TEST_F(Room13Test, TheBoardsPowerIsSeenInTheGeneratorRoomAndNoNamesakesFollowEachOther) {
  const auto board = scene<scenes::Room13Minigame>(kBoard);
  const auto generator = scene<scenes::Room13Generator>(kGenerator);
  for (std::size_t s = 0; s < room_->scenes().size(); ++s) {
    const auto shared = namesOf(room_->scenes()[s]->sharedSprites(), [](auto&) { return true; });
    EXPECT_EQ(shared, (s == kGenerator || s == kBoard) ? std::vector<std::string>{"powerOn"}
                                                       : std::vector<std::string>{})
        << room_->scenes()[s]->name();
  }
  board->powerOn->changeEnabledState(true, false);
  EXPECT_TRUE(generator->powerOn->enabled());
  generator->powerOn->changeEnabledState(false, false);
  EXPECT_FALSE(board->powerOn->enabled());

  const std::pair<std::size_t, const char*> namesakes[] = {
      {kMain, "ledder"},     {kGenerator, "ledder"}, {kItems, "ledder"},   {kGenerator, "pourIn"},
      {kInside, "pourIn"},   {kItems, "pourIn"},     {kInside, "passCard"}, {kMain, "opened"},
      {2, "opened"},         {kMain, "door"},        {kGenerator, "door"},  {kMain, "generator"},
      {kGenerator, "generator"}, {kTop, "solved"},   {kWheels, "solved"},  {kBoard, "solved"},
  };
  for (const auto& [scene, name] : namesakes)
    EXPECT_TRUE(objectNamed(*room_, scene, name)->followersInternal().empty())
        << room_->scenes()[scene]->name() << "." << name;
}

TEST(SoundsRoom13Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoom13 table;

  // Either valve, whatever is held, plays one of four.
  for (const char* valve : {"Room13TopOfGenerator.s1.used.emptyHanded", "Room13TopOfGenerator.s2.used.battery"}) {
    const auto* clips = table.match(valve);
    ASSERT_NE(clips, nullptr) << valve;
    EXPECT_EQ(*clips, words("Room13_Valve1 Room13_Valve2 Room13_Valve3 Room13_Valve4")) << valve;
  }
  const quorvel::testing::SoundCase cases[] = {
      {"SceneStack.push.Room13TopOfGenerator", "Common_MetalLadderWalk"},
      {"SceneStack.pop.Room13TopOfGenerator", "Common_MetalLadderWalk"},
      {"SceneStack.pop.Room13Main", "Common_MetalWalk"},  // never sent: the first scene stays
      {"SceneStack.push.Room13InsideGenerator", "Common_MetalWalk"},
      {"SceneStack.pop.Room13MakingPower", "Common_MetalWalk"},
      {"SceneStack.push.Room13Items", nullptr},
      {"Room13Minigame.rotationPuzzle_slice14.used.pickBaterry", "Room13_MetalRotate"},
      {"Room13MakingPower.rotator9.used.circuit", "Common_Rotate"},
      {"Room13TopOfGenerator.marker1.show", nullptr},
      {"Room13Generator.tubeBroken.show", nullptr},
      {"Room13Generator.powerOn.show", nullptr},  // the follower says nothing
      {"Room13Minigame.noWatter.hide", nullptr},
      {"Room13Minigame.notActive.hide", nullptr},
      {"Room13MakingPower.putNew.show", nullptr},
      {"Room13PowerCharger.chargers.used.battery", nullptr},
      {"Room13ExitDoor.check.used.passCard", nullptr},
      {"Room13Shelf.pincers.hide", nullptr},
      {"Room13TopOfGenerator.diamond.hide", nullptr},  // the common table's diamond
      {"Inventory.remove.pourIn", nullptr},
      {"Inventory.add.workingLight", nullptr},
      {"room.exit.roomFinished", nullptr},
  };
  quorvel::testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
