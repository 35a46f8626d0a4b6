/*
 * Checks the puzzle rules on their own, with no room, board or runtime. Seeded starts are compared
 * with fixed lists, while the press history, the safe dial and the timed blocks are driven step by
 * step and asked for their state in between. The dial tests build on one another: reading and
 * look-ahead first, then wrapping, then a full six-number combination.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvel/escapes/puzzles/PressHistory.h"
#include "quorvel/escapes/puzzles/SafeDial.h"
#include "quorvel/escapes/puzzles/SeededStart.h"
#include "quorvel/escapes/puzzles/TimedBlocks.h"
#include "quorvel/util/Assert.h"

using namespace quorvel::escapes::puzzles;

namespace {

// The start arrangements the rooms rely on: a stored replay depends on them.
struct TurnsCase {
  const char* puzzle;
  int seed;
  int turns;
  // The expected turns of each part, from 0 to turns - 1. Its length is also the number of parts
  // asked for.
  std::vector<int> start;
};

TEST(SeededStart, TurningPartsOfTheRoomsStartAsTheirRoomsSay) {
  const std::vector<TurnsCase> cases = {
      {"room 13 tiles", 0 + 13, 4, {0, 3, 3, 1, 1, 0, 1, 3, 3, 1, 1, 1, 3, 2, 3}},
      {"room 13 wheels", 0 + 13, 8, {1, 7, 6, 2, 3, 0, 3, 7, 6}},
      {"room 15 rings", 0 + 15, 8, {5, 4, 1, 4}},
      {"room 18 levers", 1337 + 18, 3, {1, 2, 1, 0, 2, 0, 0, 1}},
  };
  // Compares exact values, so drawing the numbers in another order fails here even if the new
  // start would be just as playable.
  for (const auto& c : cases)
    EXPECT_EQ(SeededStart::turnCounts(c.seed, c.start.size(), c.turns), c.start) << c.puzzle;
}

struct PlacementCase {
  const char* puzzle;
  int seed;
  std::vector<std::size_t> slots;  // the list position of the tile in each slot
};

TEST(SeededStart, SwapBoardsOfTheRoomsStartAsTheirRoomsSay) {
  const std::vector<PlacementCase> cases = {
      {"room 11 window", 0 + 11, {6, 0, 14, 9, 12, 2, 13, 1, 8, 10, 7, 3, 11, 5, 4}},
      {"room 17 connectors", 0 + 17, {3, 2, 0, 1}},
      {"secret room grids", 0 + 101, {7, 15, 19, 1, 12, 20, 18, 10, 23, 21, 3, 0, 13, 6, 9, 24, 8, 4, 22, 2, 5, 14, 11, 17, 16}},
  };
  // Each list holds every position from 0 to its size - 1 once, so no tile is lost or doubled.
  for (const auto& c : cases) EXPECT_EQ(SeededStart::placement(c.seed, c.slots.size()), c.slots) << c.puzzle;
}

TEST(SeededStart, SecretRoomGridsStartWithTheGivenNumberOfRightKinds) {
  const auto slots = SeededStart::placement(101, 25);
  const std::vector<std::vector<int>> patterns = {
      {1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1},
      {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1},
      {1, 1, 1, 1, 1, 1, 2, 2, 3, 1, 1, 2, 3, 2, 1, 1, 3, 2, 2, 1, 1, 1, 1, 1, 1},
  };
  std::vector<int> rightKinds;
  for (const auto& pattern : patterns) {
    int right = 0;
    // The tile in a slot brings the kind of its own list position, and counts when the slot wants
    // that kind. In the first pattern slot 0 holds tile 7, kind 1 where 1 is wanted, and counts;
    // slot 1 holds tile 15, kind 1 where 2 is wanted, and does not.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) right += pattern[slots[slot]] == pattern[slot];
    rightKinds.push_back(right);
  }
  EXPECT_EQ(rightKinds, (std::vector<int>{15, 9, 14}));
}

TEST(SeededStart, SameSeedSameStartAndTheRoomSeedCounts) {
  EXPECT_EQ(SeededStart::placement(5, 9), SeededStart::placement(5, 9));
  EXPECT_NE(SeededStart::placement(5, 9), SeededStart::placement(6, 9));
  EXPECT_TRUE(SeededStart::placement(3, 0).empty());
}

TEST(PressHistory, OnlyTheLastPressesCountAndAMatchCanBeCleared) {
  const std::vector<int> sequence = {2, 5, 4, 1, 5, 0};
  PressHistory history(sequence.size());
  // The leading 3 is a stray press. These six fill the history but end one press short of the
  // sequence; the 0 that follows pushes the 3 out and leaves 2, 5, 4, 1, 5, 0.
  for (int press : {3, 2, 5, 4, 1, 5}) {
    history.press(press);
    EXPECT_FALSE(history.endsWith(sequence));
  }
  history.press(0);
  EXPECT_TRUE(history.endsWith(sequence));
  history.clear();
  // Cleared places hold -1, so presses from before a match cannot help to complete the next one.
  EXPECT_EQ(history.entries(), std::vector<int>(6, -1));
  history.press(2);
  EXPECT_FALSE(history.endsWith(sequence));
}

TEST(PressHistory, ShorterSequencesLieAgainstTheLatestPressesAndTheFirstListedWins) {
  const std::vector<std::vector<int>> sequences = {{1, 2}, {0, 1, 2}};
  PressHistory history(3);
  EXPECT_FALSE(history.firstMatch(sequences));
  for (int press : {0, 1, 2}) history.press(press);
  // After 0, 1, 2 both sequences fit, and the one listed first wins whatever its length. Index 0
  // is a real match, so "none" has to be an empty result and not a zero.
  EXPECT_EQ(history.firstMatch(sequences), 0u);
  EXPECT_EQ(history.firstMatch({{0, 1, 2}, {1, 2}}), 0u);
  EXPECT_FALSE(history.firstMatch({{2, 1}}));
}

TEST(SafeDial, OpensOnTheLookAheadOfTheLastNumberWithoutTurning) {
  SafeDial dial(10, {3, 7, 2});
  EXPECT_EQ(dial.reading(), 10);
  // The reading is 10 at position 0 and drops by one with each right turn, so seven turns give 10
  // - 7 = 3.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(dial.turn(+1));
  EXPECT_EQ(dial.reading(), 3);
  // Changing direction at 3 enters it as the first number. The 7 reached here is not entered until
  // the dial turns back again, which is why entered() is still 1.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(dial.turn(-1));
  EXPECT_EQ(dial.reading(), 7);
  EXPECT_EQ(dial.entered(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(dial.turn(+1));
  EXPECT_EQ(dial.reading(), 3);
  EXPECT_EQ(dial.entered(), 2);
  // One more right turn would read 2, the last number. The dial opens instead of moving: turn()
  // returns false and the reading stays at 3.
  EXPECT_FALSE(dial.turn(+1));
  EXPECT_TRUE(dial.complete());
  EXPECT_EQ(dial.reading(), 3);
  EXPECT_FALSE(dial.turn(-1));
}

TEST(SafeDial, TurningBackAtAWrongReadingStartsOverAndLeftWrapsToTheLastPosition) {
  SafeDial dial(10, {3, 7, 2});
  EXPECT_TRUE(dial.turn(-1));
  EXPECT_EQ(dial.position(), 9);
  EXPECT_EQ(dial.reading(), 1);
  EXPECT_TRUE(dial.turn(+1));  // back at 1: not 3
  EXPECT_EQ(dial.entered(), 0);
  EXPECT_EQ(dial.reading(), 10);
  EXPECT_TRUE(dial.turn(+1));
  EXPECT_EQ(dial.position(), 1);
}

TEST(SafeDial, TheLastNumberAcrossTheWrapPointNeedsATurnBack) {
  // At position 9 turning right the unwrapped look-ahead reads 0, never 10.
  SafeDial dial(10, {10});
  EXPECT_TRUE(dial.turn(-1));  // position 9, reading 1
  // Left turns raise the reading, from 1 at position 9 to 9 at position 1, so the next one would
  // read 10.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(dial.turn(-1));
  EXPECT_EQ(dial.position(), 1);
  EXPECT_FALSE(dial.turn(-1));  // look-ahead: position 0 reads 10
  EXPECT_TRUE(dial.complete());

  SafeDial across(10, {10});
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(across.turn(+1));
  EXPECT_EQ(across.position(), 9);
  EXPECT_TRUE(across.turn(+1));  // wraps to 0 without opening
  EXPECT_FALSE(across.complete());
  EXPECT_FALSE(across.turn(-1));  // turning back at reading 10 enters it
  EXPECT_TRUE(across.complete());
}

TEST(SafeDial, TheSecretRoomVaultOpensOnItsSixNumbers) {
  SafeDial vault(10, {8, 10, 2, 4, 3, 7});
  // The readings go 10 to 8, back up to 10, down to 2, up to 4, down to 3 and up to 6. Five
  // changes of direction enter 8, 10, 2, 4 and 3, and one more left turn looks ahead to 7 and
  // opens.
  const std::string taps = "RRLLRRRRRRRRLLRLLL";
  for (char tap : taps) {
    EXPECT_TRUE(vault.turn(tap == 'R' ? +1 : -1));
    EXPECT_FALSE(vault.complete());
  }
  EXPECT_EQ(vault.entered(), 5);
  EXPECT_EQ(vault.reading(), 6);
  EXPECT_FALSE(vault.turn(-1));
  EXPECT_TRUE(vault.complete());
}

TEST(SafeDial, RefusesADialWithoutPositions) {
  EXPECT_THROW(SafeDial(0, {1}), quorvel::util::AssertionError);
}

TEST(TimedBlocks, EachBlockEndsOnceFromItsTimerOrFromATap) {
  TimedBlocks blocks;
  std::string ended;
  const int first = blocks.begin([&] { ended += "a"; });
  const int second = blocks.begin([&] { ended += "b"; });
  // Ending the second block by its id leaves only the first for finishAll, hence "ba". A callback
  // that ran twice would add a third letter.
  blocks.finish(second);
  blocks.finishAll();
  blocks.finish(first);  // its timer, late
  EXPECT_EQ(ended, "ba");
}

}  // namespace
