// Room 5's pipe puzzle: where its seeded start puts the pieces, where the
// marker goes, and that a record of swaps rebuilds the same board; and the
// room's sound table on the messages its walkthrough never sends.
#include "quorvel/game/Room5.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/scenes/Room5MinigameRotation.h"
#include "quorvel/sounds/SoundsRoom5.h"
#include "runtime/Runtime.h"

namespace quorvel::game {
namespace {

using escapes::Room;
using testing::tap;
using Board = std::array<std::array<double, 2>, 9>;

constexpr std::size_t kPuzzleScene = 5;
constexpr int kSeed = 5;

// Slot j's place in the puzzle's group: three by three, 155 apart, by the
// pieces' centre 77, 77.
std::array<double, 2> slot(int j) { return {77.0 + 155 * (j % 3), 77.0 + 155 * (j / 3)}; }

class Room5Test : public ::testing::Test {
 protected:
  static std::shared_ptr<scenes::Room5MinigameRotation> puzzle(const Room& room) {
    return testing::scene<scenes::Room5MinigameRotation>(room, kPuzzleScene);
  }
  static Board board(const Room& room) {
    Board places{};
    const auto& pieces = puzzle(room)->rotationPuzzle_sliceCollection;
    for (std::size_t k = 0; k < pieces.size(); ++k) places[k] = {pieces[k]->x(), pieces[k]->y()};
    return places;
  }

  runtime::Runtime runtime_{960, 640};
};

TEST_F(Room5Test, TheSeededStartPutsEachPieceInTheSlotTheSeedGives) {
  // The generator seeded 0 + 5 shuffles the nine pieces so that slots 0 to 8
  // hold the pieces 7 3 4 6 8 2 1 5 0.
  constexpr std::array<int, 9> slotOfPiece = {8, 6, 5, 1, 2, 7, 3, 0, 4};
  for (int build = 0; build < 2; ++build) {
    const auto room = std::make_shared<Room5>(nullptr, kSeed);
    const auto places = board(*room);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(places[k], slot(slotOfPiece[k])) << "piece " << k << ", build " << build;
  }
}

TEST_F(Room5Test, TheMarkerCentresOnTheSelectedPiece) {
  const auto room = std::make_shared<Room5>(nullptr, kSeed);
  const auto scene = puzzle(*room);
  const auto& piece0 = scene->rotationPuzzle_sliceCollection[0];  // in slot 8 at the start
  tap(piece0);
  ASSERT_TRUE(scene->marker->enabled());
  EXPECT_DOUBLE_EQ(scene->marker->x(), 283 + slot(8)[0]);
  EXPECT_DOUBLE_EQ(scene->marker->y(), 126 + slot(8)[1]);
  tap(piece0);
  EXPECT_FALSE(scene->marker->enabled());
}

TEST_F(Room5Test, ARecordOfSwapsRebuildsTheSameBoard) {
  const auto played = std::make_shared<Room5>(nullptr, kSeed);
  const auto& pieces = puzzle(*played)->rotationPuzzle_sliceCollection;
  // Three swaps, two of them leaving both pieces out of their own slots.
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{0, 7}, std::pair{4, 6}}) {
    tap(pieces[a]);
    tap(pieces[b]);
  }
  const Board after = board(*played);
  ASSERT_NE(after, board(*std::make_shared<Room5>(nullptr, kSeed)));

  const auto loaded = std::make_shared<Room5>(nullptr, kSeed);
  loaded->loadFromReplay(played->replay());
  EXPECT_EQ(board(*loaded), after);
  EXPECT_EQ(loaded->replay(), played->replay());
}

TEST(SoundsRoom5Test, EachWalkAndChangeHasItsSoundAndTheRestFallsThrough) {
  const sounds::SoundsRoom5 table;
  const testing::SoundCase cases[] = {
      {"Room5MinigameRotation.swap.rotationPuzzle_slice8.rotationPuzzle_slice1", "Room5_SwapPipes"},
      {"SceneStack.push.Room5ExitRoom", "Common_MetalWalk"},
      {"SceneStack.pop.Room5ExitRoom", "Common_MetalWalk"},
      {"SceneStack.push.Room5Bridge", "Common_StoneWalk"},
      {"SceneStack.pop.Room5Bridge", "Common_StoneWalk"},
      {"SceneStack.push.Room5Left", "Room5_MetalToStoneWalk"},
      {"SceneStack.pop.Room5MinigameRotation", "Room5_StoneToMetalWalk"},
      {"Room5Main.brideLever.used.stickAndHook", "Room5_WaterSplash"},
      {"SceneStack.push.Room5Main", nullptr},  // the start
      {"Room5Main.brideLever.used.hook", nullptr},
      {"Room5Right.diamond1.hide", nullptr},  // the common table's diamond
      {"Room5Main.waterOn.show", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
