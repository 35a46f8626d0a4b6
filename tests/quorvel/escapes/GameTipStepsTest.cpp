/*
 * Checks Game's tip steps: the step texts of each room, the three trigger tables that complete
 * steps, and the list of step states for the current room. A state test enters a room, feeds in
 * trigger keys or step indices, and compares the list with the expected one. That list is static
 * in Game and outlives a test, so a room has to be entered before its state means anything. Rooms
 * count from 1, while the tables here and in Game are indexed by room - 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "quorvel/escapes/Game.h"

namespace quorvel::escapes {
namespace {

// Indexed by room - 1: the leading 0 is room 1, and the closing 28 is room 19, whose keys begin
// with "RoomSpecial1".
constexpr int kStepCounts[Game::ROOM_COUNT] = {0,  9,  14, 12, 15, 11, 14, 16, 19, 21,
                                               17, 17, 18, 18, 20, 15, 17, 16, 28};

// The room a trigger key names: "Room12Cabinet..." is 12, "RoomSpecial1..." the secret room.
int roomOfKey(std::string_view key) {
  // Has to come before the plain "Room" test, which this prefix also passes; there it would find
  // no digit and give 0.
  if (key.starts_with("RoomSpecial1")) return Game::SECRET_ROOM;
  // 0 is below the caller's lower bound of 2, so a key with a foreign prefix fails the test
  // instead of being counted.
  if (!key.starts_with("Room")) return 0;
  key.remove_prefix(4);
  int room = 0;
  // Takes all leading digits, so "Room12Cabinet" gives 1, then 1 * 10 + 2 = 12, and is not
  // mistaken for room 1.
  while (!key.empty() && key.front() >= '0' && key.front() <= '9') {
    room = room * 10 + (key.front() - '0');
    key.remove_prefix(1);
  }
  return room;
}

class GameTipSteps : public ::testing::Test {
 protected:
  // The room is set first because setCurAnsState builds the list for whatever room is current.
  static void enter(int room) {
    Game::setCurrentRoom(room);
    Game::setCurAnsState();
  }
  // Returns a copy, so a value taken here does not change with later triggers.
  static std::vector<int> state() { return Game::getCurAnswerState(); }
};

TEST_F(GameTipSteps, EveryRoomHasItsNumberOfStepsAndEachStepAText) {
  int total = 0;
  for (int room = 1; room <= Game::ROOM_COUNT; ++room) {
    const auto steps = Game::answerAry[room - 1];
    EXPECT_EQ(static_cast<int>(steps.size()), kStepCounts[room - 1]) << "room " << room;
    // An empty text fails this as well.
    for (auto text : steps) EXPECT_TRUE(text.ends_with('.')) << "room " << room << ": " << text;
    total += static_cast<int>(steps.size());
  }
  // A second guard: it still fails when a room and its entry in kStepCounts are changed together.
  EXPECT_EQ(total, 297);
}

// Every step but a room's last is completed by exactly one trigger of the
// three tables, and that trigger's key names the room the step belongs to.
TEST_F(GameTipSteps, TriggersCoverEveryStepButTheLastOnce) {
  // Shared by all three tables, so a step claimed from two of them is caught; the stored key names
  // the earlier claimant in the message.
  std::map<std::pair<int, unsigned>, std::string> owner;
  for (auto table : {Game::objectTriggers, Game::itemAddedTriggers, Game::itemRemovedTriggers}) {
    // Keys are unique only within one table: "Room3Items_tire" completes step 6 when added and
    // step 8 when removed.
    std::set<std::string_view> keys;
    for (const auto& [key, step] : table) {
      EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
      const int room = roomOfKey(key);
      // These two bounds are ASSERTs because room indexes kStepCounts below. Room 1 is excluded
      // since it has no steps to trigger.
      ASSERT_GE(room, 2) << key;
      ASSERT_LE(room, Game::ROOM_COUNT) << key;
      // Leaves out the last step: with the 9 steps of room 2 the highest allowed index is 7, as 7
      // + 1 < 9.
      EXPECT_LT(step + 1, static_cast<unsigned>(kStepCounts[room - 1])) << key;
      const auto [it, fresh] = owner.emplace(std::pair{room, step}, std::string(key));
      EXPECT_TRUE(fresh) << key << " and " << it->second << " share a step";
    }
  }
  // Starts at room 2, because room 1 with its 0 steps would add -1. The result is 297 - 18 = 279;
  // as the owners are distinct and in range, an equal count means that no step lacks a trigger.
  const int expected = std::accumulate(std::begin(kStepCounts) + 1, std::end(kStepCounts), 0,
                                       [](int sum, int n) { return sum + n - 1; });
  EXPECT_EQ(static_cast<int>(owner.size()), expected);
}

TEST_F(GameTipSteps, FreshStateHasOneOpenEntryPerStep) {
  for (int room = 1; room <= Game::ROOM_COUNT; ++room) {
    enter(room);
    EXPECT_EQ(state(), std::vector<int>(kStepCounts[room - 1], Game::STEP_OPEN)) << room;
  }
}

TEST_F(GameTipSteps, StateIsTheLiveListAndIsResetOnEveryEntry) {
  // Taken before the room is entered on purpose: a reset has to refill this same list, since
  // holders of the reference keep reading it.
  const auto& live = Game::getCurAnswerState();
  enter(2);
  Game::passAnswer(0);
  EXPECT_EQ(live[0], Game::STEP_DONE);
  enter(2);
  EXPECT_EQ(&live, &Game::getCurAnswerState());
  EXPECT_EQ(live, std::vector<int>(9, Game::STEP_OPEN));
}

TEST_F(GameTipSteps, FirstMarkWins) {
  enter(2);
  Game::itemAdded("Room2Items_bucket");  // step 0 done by the player
  // Asking for a tip on a step already done must not turn it into a revealed one.
  Game::getAnswer(0);
  Game::getAnswer(1);  // step 1 revealed by a tip
  Game::itemAdded("Room2Items_bucketWater");
  // Nor does passing a step that a tip has revealed turn it into a done one.
  Game::passAnswer(1);
  EXPECT_EQ(state()[0], Game::STEP_DONE);
  EXPECT_EQ(state()[1], Game::STEP_REVEALED);
  EXPECT_EQ(state()[2], Game::STEP_OPEN);
}

TEST_F(GameTipSteps, IndicesBeyondTheRoomAreIgnored) {
  enter(2);
  // Room 2 has steps 0 to 8, so 9 is the first index past the end.
  Game::passAnswer(9);
  Game::getAnswer(9);
  // The largest unsigned value becomes 0 when 1 is added and -1 as an int, so a bounds check that
  // did either would let it through.
  Game::getAnswer(~0u);
  EXPECT_EQ(state(), std::vector<int>(9, Game::STEP_OPEN));

  enter(1);  // the tutorial has no steps at all
  Game::passAnswer(0);
  Game::getAnswer(0);
  // Triggers of room 2 while room 1 is current: their steps 0 and 5 have no place in the empty
  // list.
  Game::itemAdded("Room2Items_bucket");
  Game::objectStateChanged("Room2Cave.diamond.hide");
  EXPECT_TRUE(state().empty());
}

TEST_F(GameTipSteps, ARoomNumberOutsideTheGameGivesNoSteps) {
  // 0 and 20 lie just outside the valid rooms 1 to 19.
  for (int room : {0, -1, 20, 666}) {
    enter(room);
    Game::passAnswer(0);
    EXPECT_TRUE(state().empty()) << room;
    EXPECT_TRUE(Game::getCurAnswerTexts().empty()) << room;
  }
  for (int room : {1, 5, Game::SECRET_ROOM}) {
    enter(room);
    // Comparing the data pointers shows that the texts are the table's own row, not a copy.
    EXPECT_EQ(Game::getCurAnswerTexts().data(), Game::answerAry[room - 1].data()) << room;
    EXPECT_EQ(Game::getCurAnswerTexts().size(), state().size()) << room;
  }
}

TEST_F(GameTipSteps, UnknownKeysAndNearMissesTickNothing) {
  enter(3);
  // Keys must match exactly: these are empty, cut short, too long, in another case, or with a
  // wrong or absent ending. Each one is tried against all three tables.
  for (auto key : {"", "Room3Items_", "Room3Items_pum", "Room3Items_pumpX", "room3items_pump",
                   "Room3Tire.takeTire.show", "Room3Tire.takeTire"}) {
    Game::itemAdded(key);
    Game::itemRemoved(key);
    Game::objectStateChanged(key);
  }
  EXPECT_EQ(state(), std::vector<int>(14, Game::STEP_OPEN));
}

TEST_F(GameTipSteps, TriggersTickTheirStep) {
  // Selects which of the three entry points, and so which table, a case goes through.
  enum Kind { Shown, Added, Removed };
  struct Case {
    int room;
    Kind kind;
    const char* key;
    unsigned step;
  };
  const Case cases[] = {
      {2, Added, "Room2Items_bucket", 0},
      {2, Shown, "Room2Mountain.entrance.show", 3},
      {2, Shown, "Room2Cave.diamond.hide", 5},
      {2, Added, "Room2Items_sharpAxe", 7},
      {3, Added, "Room3Items_tire", 6},
      {3, Shown, "Room3Tire.takeTire.hide", 7},
      {3, Removed, "Room3Items_tire", 8},
      {4, Removed, "Room4Items_crookedKey", 9},
      {5, Removed, "Room5Items_knife", 13},
      {6, Shown, "Room6Door.keyhole.show", 9},
      {7, Added, "Room7Items_vave", 6},
      {8, Shown, "Room8Left.doorExit.show", 14},
      {9, Added, "Room9Items_Wheel", 0},
      {9, Removed, "Room9Items_pincers", 16},
      {10, Added, "Room10Items_RopeWithBucket", 6},
      {10, Added, "Room10Items_paddle", 19},
      {11, Shown, "Room11Library.rosette.show", 15},
      {12, Removed, "Room12Items_syringeBlood", 11},
      {13, Added, "Room13Items_pickBaterry", 14},
      {13, Shown, "Room13InsideGenerator.afterWater.show", 15},
      {14, Shown, "Room14Main.press.hide", 0},
      {14, Removed, "Room14Items_vave", 16},
      {15, Shown, "Room15Cockpit.navigationOk.show", 18},
      {16, Shown, "Room16Cockpit.buttonsSuccess.show", 13},
      {17, Removed, "Room17Items_screwdriver", 5},
      {17, Shown, "Room17SupplyRoom.wiringPanelOpen.hide", 15},
      {18, Removed, "Room18Items_cuttersCombo", 11},
      {19, Added, "RoomSpecial1Items_coin", 0},
      {19, Shown, "RoomSpecial1GridPuzzle.hintA.hide", 18},
      {19, Added, "RoomSpecial1Items_bigDrill", 26},
  };
  for (const auto& c : cases) {
    // Entering again resets the list, so cases for the same room do not see each other's marks.
    enter(c.room);
    switch (c.kind) {
      case Shown: Game::objectStateChanged(c.key); break;
      case Added: Game::itemAdded(c.key); break;
      case Removed: Game::itemRemoved(c.key); break;
    }
    // The whole list is compared, so a trigger that also ticks a second step fails.
    auto expected = std::vector<int>(kStepCounts[c.room - 1], Game::STEP_OPEN);
    expected[c.step] = Game::STEP_DONE;
    EXPECT_EQ(state(), expected) << c.key;
  }
}

// Adding and removing the same item tick different steps; the kind of change matters.
TEST_F(GameTipSteps, AddedAndRemovedAreSeparateTables) {
  enter(3);
  // Removal comes first here, which also shows that step 11 can be done while step 10 is open.
  Game::itemRemoved("Room3Items_fullGasContainer");
  EXPECT_EQ(state()[10], Game::STEP_OPEN);
  EXPECT_EQ(state()[11], Game::STEP_DONE);
  Game::itemAdded("Room3Items_fullGasContainer");
  EXPECT_EQ(state()[10], Game::STEP_DONE);
}

// A full play of room 2 leaves only the exit open, which a tip can still reveal.
TEST_F(GameTipSteps, PlayingThroughLeavesOnlyTheExit) {
  enter(2);
  for (auto item : {"bucket", "bucketWater", "shovel", "axe", "stone", "sharpAxe"})
    Game::itemAdded(std::string("Room2Items_") + item);
  Game::objectStateChanged("Room2Mountain.entrance.show");
  Game::objectStateChanged("Room2Cave.diamond.hide");
  // Six items and two object changes complete the 8 triggered steps; index 8, the last of the 9,
  // has no trigger.
  auto expected = std::vector<int>(8, Game::STEP_DONE);
  expected.push_back(Game::STEP_OPEN);
  EXPECT_EQ(state(), expected);
  Game::getAnswer(8);
  EXPECT_EQ(state().back(), Game::STEP_REVEALED);
}

}  // namespace
}  // namespace quorvel::escapes
