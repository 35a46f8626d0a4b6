/*
 * Plays the board puzzles of PuzzleRoom on small made-up boards: turning, swapping, sliding,
 * keypad, wires, reveal, spots, exchange and pile. A list of Parts describes the objects, and a
 * wiring function handed to the Harness attaches the puzzle while the Harness is being built. The
 * tests then tap objects by name and read back positions, visibility, messages and a Counter
 * hooked to the completion action. Time moves when runtime.advance is called, so a check made
 * before it sees the state right after the tap. Replay comparisons and right-click solvers drive
 * the same wirings by other routes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PuzzleFixture.h"
#include "quorvel/util/Assert.h"
#include "runtime/System.h"

using namespace puzzletest;

namespace {

struct Counter {
  int runs = 0;
  // The returned action holds a pointer to this counter, so the counter has to stay in place and
  // outlive the puzzle that may call it; the tests declare it before the Harness for that reason.
  Room::Action action() {
    return [this] { ++runs; };
  }
};

// ---- Turning tiles ----

TEST(RotationInteraction, StartsOnTheSeededTurnsAndSolvesWhenEveryTileIsUpright) {
  Counter solved;
  // The ring lock of room 15: seed offset 0, room seed 15, 8 turns.
  Harness h(numbered("circle", 1, 4), 15, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionRotationInteraction(b.list(names("circle", 1, 4)), 8, {}, solved.action());
  });
  std::vector<double> start;
  for (const auto& name : names("circle", 1, 4)) start.push_back(h[name]->rotation());
  // With 8 turns a tap adds 360 / 8 = 45 degrees, so these are turns 5, 4, 1 and 4. Circle1 at
  // turn 5 lacks 8 - 5 = 3 taps, circle3 at turn 1 lacks 7.
  EXPECT_EQ(start, (std::vector<double>{225, 180, 45, 180}));
  // Fewest taps: 3, 4, 7, 4.
  for (int i = 0; i < 3; ++i) h.tap("circle1");
  for (int i = 0; i < 4; ++i) h.tap("circle2");
  for (int i = 0; i < 7; ++i) h.tap("circle3");
  // One tap short of the four needed, to show that three upright tiles out of four do not solve.
  for (int i = 0; i < 3; ++i) h.tap("circle4");
  EXPECT_EQ(solved.runs, 0);
  h.tap("circle4");
  EXPECT_EQ(solved.runs, 1);
  // The puzzle counted as solved at the tap itself; the angle is read after the turn has had time
  // to finish. Circle1 ends on 225 + 3 * 45 = 360, not on 0.
  h.runtime.advance(1);
  EXPECT_DOUBLE_EQ(h["circle1"]->rotation(), 360) << "the rotation grows, never wrapped";
  EXPECT_FALSE(h["circle2"]->mouseEnabled());
  EXPECT_TRUE(h.takeMessages().empty());
}

TEST(RotationInteraction, AnUprightStartIsNotSolvedAndATapTurnsAway) {
  Counter solved;
  // Seed 13 gives tile 0 of room 13 turn 0: one tile alone starts upright.
  Harness h({{"tile"}}, 13, [&](PuzzleRoom& room, Board& b, Items&) {
    // Four turns make a tap worth 90 degrees. The start is already upright, yet nothing is
    // reported at wiring, and the first tap moves the tile off the solution.
    room.actionRotationInteraction({b.at("tile")}, 4, {}, solved.action(), 0, false);
  });
  EXPECT_DOUBLE_EQ(h["tile"]->rotation(), 0);
  h.tap("tile");
  EXPECT_DOUBLE_EQ(h["tile"]->rotation(), 90) << "not animated: at once";
  EXPECT_EQ(solved.runs, 0);
}

// ---- Free and pattern swap ----

std::vector<Part> connectors() {
  std::vector<Part> parts = numbered("connector", 1, 4);
  // The spacing of 100 is what slotOf relies on: it divides a connector's x by 100 to get its
  // slot.
  for (int i = 0; i < 4; ++i) parts[i].x = 100.0 * i;
  parts.push_back({"marker", false, false});
  return parts;
}

Harness::Wiring swapWiring(Room::Action onComplete, std::vector<int> pattern = {}) {
  // Both values are captured by copy, because the wiring runs after this function has returned and
  // its parameters are gone. An empty pattern selects the plain swap, where each tile has its own
  // home slot.
  return [onComplete, pattern](PuzzleRoom& room, Board& b, Items&) {
    if (pattern.empty())
      room.actionSwapInteraction(b.list(names("connector", 1, 4)), b.at("marker"), {}, onComplete);
    else
      room.actionSwapInteractionPattern(b.list(names("connector", 1, 4)), b.at("marker"), pattern, {}, onComplete);
  };
}

// The slot (0 to 3) that a connector stands in.
int slotOf(const Harness& h, int connector) { return static_cast<int>(h["connector" + std::to_string(connector)]->x() / 100); }

TEST(SwapInteraction, DealsTheSeededStartAndSolvesWhenEveryTileIsHome) {
  Counter solved;
  // The wiring panel of room 17: slots 1 to 4 hold connectors 4, 3, 1, 2.
  Harness h(connectors(), 17, swapWiring(solved.action()));
  EXPECT_EQ(slotOf(h, 4), 0);
  EXPECT_EQ(slotOf(h, 3), 1);
  EXPECT_EQ(slotOf(h, 1), 2);
  EXPECT_EQ(slotOf(h, 2), 3);

  // The marker lies over the selected tile: connector1 starts in slot 2, hence x = 200. A second
  // tap on the same tile gives up the selection instead of swapping.
  h.tap("connector1");
  EXPECT_TRUE(h["marker"]->enabled());
  EXPECT_DOUBLE_EQ(h["marker"]->x(), 200);
  h.tap("connector1");
  EXPECT_FALSE(h["marker"]->enabled());
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.marker.show", "Board.marker.hide"})) << "no swap";

  h.tap("connector1");
  h.tap("connector4");
  // The swap is announced between showing and hiding the marker, and the selection ends with it.
  // The slots now hold 1, 3, 4, 2.
  EXPECT_EQ(h.takeMessages(),
            (std::vector<std::string>{"Board.marker.show", "Board.swap.connector1.connector4", "Board.marker.hide"}));
  EXPECT_EQ(slotOf(h, 1), 0);
  // Swapping 2 with 4 gives 1, 3, 2, 4; swapping 3 with 2 then gives 1, 2, 3, 4. The selection of
  // connector3 alone must not solve, so the count is checked before the last tap.
  h.tap("connector2");
  h.tap("connector4");
  h.tap("connector3");
  EXPECT_EQ(solved.runs, 0);
  h.tap("connector2");
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["connector1"]->mouseEnabled());
}

TEST(SwapInteractionPattern, TilesOfEqualIdStandForEachOther) {
  Counter solved;
  // The pattern serves twice: connector k carries the id at place k - 1, and slot k - 1 wants that
  // same id. One swap is therefore enough here, where the plain puzzle took three from the same
  // start.
  Harness h(connectors(), 17, swapWiring(solved.action(), {1, 2, 1, 2}));
  // Start: slots hold 4, 3, 1, 2 with ids 2, 1, 1, 2; wanted 1, 2, 1, 2.
  h.tap("connector4");
  h.tap("connector3");
  EXPECT_EQ(solved.runs, 1) << "connector 3 (id 1) in slot 0 and connector 4 (id 2) in slot 1 suffice";
}

TEST(Shuffle, AppliesTheSamePermutationToThePresentLayoutEveryRun) {
  // Filled in while the Harness is being built and run later by the test, so it is declared
  // outside the wiring.
  Room::Action shuffle;
  Harness h(numbered("t", 0, 3), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    auto tiles = b.list(names("t", 0, 3));
    // The x values 0, 10, 20 and 30 are all different, so a position found after a shuffle points
    // back to exactly one earlier slot.
    for (int i = 0; i < 4; ++i) tiles[i]->setX(10.0 * i);
    shuffle = room.actionShuffle(tiles);
  });
  const auto xs = [&] {
    std::vector<double> out;
    for (const auto& n : names("t", 0, 3)) out.push_back(h[n]->x());
    return out;
  };
  const auto before = xs();
  shuffle();
  const auto once = xs();
  shuffle();
  const auto twice = xs();
  // The permutation p maps once[i] = before[p(i)], and twice[i] = once[p(i)].
  std::vector<int> p;
  for (double x : once) p.push_back(static_cast<int>(std::find(before.begin(), before.end(), x) - before.begin()));
  // For example, if p were 1, 2, 0, 3, the first run would turn 0, 10, 20, 30 into 10, 20, 0, 30
  // and the second into 20, 0, 10, 30. A shuffle that drew new random numbers, or started again
  // from the first layout, would break this relation.
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(twice[i], once[p[i]]);
}

TEST(SwapInteraction, LivePlayAndReplayEndAlike) {
  // The taps cover a finished swap, a selection taken back by a second tap, and a selection of
  // connector3 still open at the end.
  expectReplayMatches(connectors(), 17, swapWiring({}), {"connector1", "connector4", "connector2", "connector2", "connector3"});
}

// ---- Sliding puzzle ----

// A 2 by 2 board: cells 0 to 3 hold tiles a (1), b (2), c (0, empty), d (3).
std::vector<Part> slidingBoard() {
  // The coordinates lay the cells out row by row: a and b above, c and d below, 50 apart. So a and
  // d touch the empty cell c, and b is diagonal to it.
  return {{"a", true, true, false, 0, 0}, {"b", true, true, false, 50, 0}, {"c", true, true, false, 0, 50},
          {"d", true, true, false, 50, 50}, {"marker", false, false}};
}

Harness::Wiring slidingWiring(Room::Action onComplete, std::vector<int> solution) {
  return [onComplete, solution](PuzzleRoom& room, Board& b, Items&) {
    // The 2 is the width of the board. The start list gives the number held by each cell, with 0
    // for the empty one, and the solution lists the wanted numbers in the same cell order.
    room.actionSwapInteractionAdjecent(b.list({"a", "b", "c", "d"}), 2, {1, 2, 0, 3}, solution, b.at("marker"), {},
                                       onComplete);
  };
}

TEST(SwapInteractionAdjecent, MovesIntoTheNeighbouringEmptyCellAndKeepsTheSelection) {
  Counter solved;
  Harness h(slidingBoard(), 1, slidingWiring(solved.action(), {0, 1, 2, 3}));
  h.tap("b");
  h.tap("c");  // diagonal: nothing
  EXPECT_DOUBLE_EQ(h["b"]->x(), 50);
  // Taking the messages also empties the list, so the later check sees the swap alone. The marker
  // is shown once and then moves with the selection without a further message.
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.marker.show"}));
  h.tap("d");  // another tile: the selection moves
  h.tap("a");
  h.tap("c");  // a moves down into the empty cell
  // Lets the slide end before positions are read; tile, empty cell and marker have all moved by
  // then.
  h.runtime.advance(1);
  EXPECT_DOUBLE_EQ(h["a"]->y(), 50);
  EXPECT_DOUBLE_EQ(h["c"]->y(), 0);
  EXPECT_DOUBLE_EQ(h["marker"]->y(), 50);
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.swap.a.c"}));
  // The cells now hold 0, 2, 1, 3 and the solution asks for 0, 1, 2, 3, so cells 1 and 2 are still
  // off.
  EXPECT_EQ(solved.runs, 0);
  h.tap("c");  // a is still selected: it moves back up
  h.runtime.advance(1);
  EXPECT_DOUBLE_EQ(h["a"]->y(), 0);
  // Cell 0 now wants nothing in particular (3), the rest as they stand.
}

TEST(SwapInteractionAdjecent, ThreeMarksACellWhoseContentDoesNotMatter) {
  Counter solved;
  // This solution is the very state reached by moving a down once from the start: 0, 2, 1, 3. The
  // marker goes away on solving, although a plain move keeps it.
  Harness h(slidingBoard(), 1, slidingWiring(solved.action(), {0, 2, 1, 3}));
  h.tap("a");
  h.tap("c");
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["marker"]->enabled());
  EXPECT_FALSE(h["b"]->mouseEnabled());

  Counter wildcard;
  // Moving d left gives 1, 2, 3, 0. The cells holding 1 and 2 are accepted against a wanted 3, so
  // what decides is the empty cell in the last place.
  Harness w(slidingBoard(), 1, slidingWiring(wildcard.action(), {3, 3, 3, 0}));
  w.tap("d");
  w.tap("c");
  EXPECT_EQ(wildcard.runs, 1);
}

// ---- Keypad console ----

// Two buttons, a display of two positions (glyph k of a position belongs to
// button k); the right code is button 1 then button 0.
std::vector<Part> keypad(bool withOk) {
  std::vector<Part> parts = {{"b0"}, {"b1"}, {"d0_0", false, false}, {"d0_1", false, false, true},
                             {"d1_0", false, false, true}, {"d1_1", false, false}, {"cancel"}, {"back"},
                             {"fail", false, false}, {"success", false, false}};
  if (withOk) parts.push_back({"ok"});
  return parts;
}

Harness::Wiring keypadWiring(Room::Action onComplete, bool withOk) {
  return [onComplete, withOk](PuzzleRoom& room, Board& b, Items&) {
    // The code is not passed in: it comes from the glyphs flagged as correct, d0_1 and d1_0. A
    // null ok button makes the press that fills the last position run the check.
    room.actionConsoleInteraction(b.list({"b0", "b1"}), {b.list({"d0_0", "d0_1"}), b.list({"d1_0", "d1_1"})},
                                  withOk ? b.at("ok") : nullptr, b.at("cancel"), b.at("back"), b.at("fail"),
                                  b.at("success"), {}, onComplete);
  };
}

TEST(ConsoleInteraction, WithoutOkTheLastPositionChecksAndTheRightCodeSolvesOnce) {
  Counter solved;
  Harness h(keypad(false), 1, keypadWiring(solved.action(), false));
  h.taps({"b1", "b0"});
  EXPECT_EQ(solved.runs, 1);
  // Just the glyphs send messages; neither the check nor the success light adds one.
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.d0_1.show", "Board.d1_0.show"}));
  EXPECT_FALSE(h["b0"]->mouseEnabled());
  EXPECT_FALSE(h["cancel"]->mouseEnabled());
  h.runtime.advance(1);
  EXPECT_TRUE(h["success"]->enabled());
  EXPECT_DOUBLE_EQ(h["success"]->alpha(), 1);
}

TEST(ConsoleInteraction, AWrongCodeClearsAfterTwoBlinksWithTheFailLight) {
  Counter solved;
  Harness h(keypad(false), 1, keypadWiring(solved.action(), false));
  // The second glyph is the right one for its position, but the first is not, and one wrong
  // position fails the whole code.
  h.taps({"b0", "b0"});
  EXPECT_TRUE(h["fail"]->enabled());
  // The glyphs are still there at 0.55 s and gone at 0.65 s, which puts the end of the second
  // blink in between. The fail light may last longer, so it is checked a second later.
  h.runtime.advance(0.55);
  EXPECT_TRUE(h["d0_0"]->enabled());
  h.runtime.advance(0.1);
  EXPECT_FALSE(h["d0_0"]->enabled());
  EXPECT_FALSE(h["d1_0"]->enabled());
  h.runtime.advance(1);
  EXPECT_FALSE(h["fail"]->enabled());
  EXPECT_EQ(solved.runs, 0);
  h.taps({"b1", "b0"});
  EXPECT_EQ(solved.runs, 1);
}

TEST(ConsoleInteraction, AKeyDuringTheClearingFinishesItAndActsAsInTheReplay) {
  Harness h(keypad(false), 1, keypadWiring({}, false));
  // No time passes between the taps, so b1 arrives while the wrong code is still blinking. The
  // clearing is completed first, and b1 then fills position 0 and is not lost.
  h.taps({"b0", "b0", "b1"});
  EXPECT_FALSE(h["d0_0"]->enabled());
  EXPECT_TRUE(h["d0_1"]->enabled()) << "the press after the wrong code starts the next one";
  EXPECT_FALSE(h["fail"]->enabled());
  expectReplayMatches(keypad(false), 1, keypadWiring({}, false), {"b0", "b0", "b1", "b0"});
  // With an ok button the checked code may be short: b1 alone fails, the next b1 interrupts its
  // clearing, and b1, b0, ok is the right code.
  expectReplayMatches(keypad(true), 1, keypadWiring({}, true), {"b1", "ok", "b1", "b0", "ok"});
}

TEST(ConsoleInteraction, OkChecksWhatIsShownCancelClearsAndBackspaceStepsBack) {
  Counter solved;
  Harness h(keypad(true), 1, keypadWiring(solved.action(), true));
  h.tap("back");  // at the first position: only the trace
  // With an ok button a full display is not checked by itself, so the wrong pair b1, b1 stays
  // shown until back or cancel changes it.
  h.taps({"b1", "b1", "b1"});  // the third press finds the display full
  EXPECT_FALSE(h["d0_0"]->enabled());
  // Back removes the last glyph alone: d1_1 goes, d0_1 stays. Cancel then empties what is left.
  h.tap("back");
  EXPECT_FALSE(h["d1_1"]->enabled());
  EXPECT_TRUE(h["d0_1"]->enabled());
  h.tap("cancel");
  EXPECT_FALSE(h["d0_1"]->enabled());
  h.taps({"b1", "ok"});  // one glyph: wrong
  h.runtime.advance(1);
  EXPECT_EQ(solved.runs, 0);
  h.taps({"b1", "b0", "ok"});
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["ok"]->mouseEnabled());
}

// ---- Wires ----

// Two sources and two destinations; the right wires are s0-d1 and s1-d0.
std::vector<Part> wireBoard() {
  // In a wire's name the source comes first and the destination second, so w01 joins s0 to d1. The
  // wires flagged as correct, w01 and w10, make up the solution.
  return {{"s0"}, {"s1"}, {"d0"}, {"d1"}, {"w00", false, false}, {"w01", false, false, true},
          {"w10", false, false, true}, {"w11", false, false}, {"marker", false, false}};
}

Harness::Wiring wireWiring(Room::Action onComplete) {
  return [onComplete](PuzzleRoom& room, Board& b, Items&) {
    room.actionConnectionInteraction(b.list({"s0", "s1"}), b.list({"d0", "d1"}),
                                     {b.list({"w00", "w01"}), b.list({"w10", "w11"})}, b.at("marker"), {}, onComplete);
  };
}

TEST(ConnectionInteraction, ConnectsSourceAndDestinationAndSolvesWhenTheRightWiresShow) {
  Counter solved;
  Harness h(wireBoard(), 1, wireWiring(solved.action()));
  h.taps({"s0", "d0"});
  EXPECT_TRUE(h["w00"]->enabled());
  // The destination is tapped first here: either kind of end may start a connection. An end
  // carries one wire, so s0 has to give up d0 to reach d1.
  h.taps({"d1", "s0"});  // s0's wire to d0 goes, s0-d1 comes
  EXPECT_FALSE(h["w00"]->enabled());
  EXPECT_TRUE(h["w01"]->enabled());
  EXPECT_EQ(solved.runs, 0);
  h.taps({"s1", "d0"});
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["d0"]->mouseEnabled());
}

TEST(ConnectionInteraction, TwoEndsOfOneKindOnlyRemoveWiresAndAWiredEndLosesItsWire) {
  Counter solved;
  Harness h(wireBoard(), 1, wireWiring(solved.action()));
  h.taps({"s0", "d0", "s1", "d1"});
  // Two sources cannot be joined, so this pair of taps makes no wire. Both lose the one they had,
  // and no selection is left behind.
  h.taps({"s0", "s1"});
  EXPECT_FALSE(h["w00"]->enabled());
  EXPECT_FALSE(h["w11"]->enabled());
  EXPECT_FALSE(h["marker"]->enabled());
  h.taps({"s0", "d1"});
  h.tap("d1");  // nothing selected, wired: the wire goes, no check
  EXPECT_FALSE(h["w01"]->enabled());
  EXPECT_FALSE(h["marker"]->enabled());
  EXPECT_EQ(solved.runs, 0);
}

// ---- Reveal, spot the difference, exchange ----

TEST(Expand, ShowsOnePiecePerTapThenHidesTheTarget) {
  Counter done;
  Harness h({{"heap"}, {"p0", false}, {"p1", false}}, 1, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionExpand(b.at("heap"), b.list({"p0", "p1"}), {}, done.action());
  });
  h.tap("heap");
  EXPECT_TRUE(h["p0"]->enabled());
  EXPECT_TRUE(h["heap"]->enabled());
  h.tap("heap");
  // The last piece and the hiding of the heap belong to the same tap: two pieces take two taps,
  // with no extra one to finish.
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.p0.show", "Board.p1.show", "Board.heap.hide"}));
  EXPECT_EQ(done.runs, 1);
}

TEST(SpotDifference, CompletesWhenNoSpotIsLeftAndNeedsAMarkerPerSpot) {
  Counter done;
  Harness h({{"s0"}, {"s1"}, {"m0", false}, {"m1", false}}, 1, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionSpotDifference(b.list({"s0", "s1"}), b.list({"m0", "m1"}), {}, done.action());
  });
  // Spots may be found in any order, and the marker shown is the one at the same place in its
  // list: s1 brings up m1.
  h.tap("s1");
  EXPECT_TRUE(h["m1"]->enabled());
  EXPECT_EQ(done.runs, 0);
  h.tap("s0");
  EXPECT_EQ(done.runs, 1);
  try {
    // The wiring runs inside the constructor, so the failed check on one spot against two markers
    // leaves from here and the failure line below is skipped.
    Harness broken({{"s0"}, {"m0"}, {"m1"}}, 1, [](PuzzleRoom& room, Board& b, Items&) {
      room.actionSpotDifference({b.at("s0")}, b.list({"m0", "m1"}));
    });
    ADD_FAILURE() << "wired unequal lists";
  } catch (const quorvel::util::AssertionError& e) {
    EXPECT_STREQ(e.what(), "spots.length != markers.length");
  }
}

TEST(ExchangePuzzle, ItemsLaidOnSpotsAndTakenBackSolveWhenEachLiesRight) {
  Counter solved;
  Harness h({{"left"}, {"right"}, {"leftCup", false}, {"leftRing", false, false, true}, {"rightCup", false, false, true},
             {"rightRing", false}},
            1,
            [&](PuzzleRoom& room, Board& b, Items& items) {
              // The inner lists follow the item order: the first object of a spot stands for the
              // cup, the second for the ring. The flagged ones ask for the ring on the left and
              // the cup on the right.
              room.actionExchangePuzzle(b.list({"left", "right"}),
                                        {b.list({"leftCup", "leftRing"}), b.list({"rightCup", "rightRing"})},
                                        items.list({"cup", "ring"}), solved.action());
              for (const auto& item : items.allObjects) room.inventory().addItem(item, false);
            },
            {{"cup"}, {"ring"}});
  auto& inventory = h.room->inventory();
  inventory.setSelectedItem(h.items->at("cup"));
  // Laying the cup here is accepted though it is the wrong place. The item leaves the inventory
  // while it lies on the spot and returns when the spot is tapped again.
  h.tap("left");
  EXPECT_TRUE(h["leftCup"]->enabled());
  EXPECT_FALSE(inventory.hasItem(h.items->at("cup")));
  h.tap("left");  // taken back
  EXPECT_FALSE(h["leftCup"]->enabled());
  EXPECT_TRUE(inventory.hasItem(h.items->at("cup")));
  inventory.setSelectedItem(h.items->at("ring"));
  h.tap("left");
  inventory.setSelectedItem(h.items->at("cup"));
  h.tap("right");
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["left"]->mouseEnabled());
}

// ---- Pile ----

std::vector<Part> pileBoard() {
  // The objects o0 and o1 name pile as their parent, so their order in the pile can be read from
  // its child index.
  return {{"p0"}, {"p1"}, {"area"}, {"marker", false, false}, {"pile", true, false, false, 0, 0, "", true},
          {"o0", false, false, false, 0, 0, "pile"}, {"o1", false, false, false, 0, 0, "pile"}};
}

Harness::Wiring pileWiring(Room::Action onComplete) {
  return [onComplete](PuzzleRoom& room, Board& b, Items&) {
    room.actionPile(b.list({"p0", "p1"}), b.list({"o0", "o1"}), b.at("area"), b.at("marker"), {}, onComplete);
  };
}

TEST(Pile, TheFirstListedPartMustLieOnTopAndTheTopCanBeTakenBack) {
  Counter solved;
  Harness h(pileBoard(), 1, pileWiring(solved.action()));
  // A part is selected first and then laid by tapping the area. A wrong order is not refused: both
  // parts lie there and the puzzle just stays unsolved.
  h.taps({"p0", "area", "p1", "area"});  // p0 at the bottom: wrong
  EXPECT_TRUE(h["o0"]->enabled());
  EXPECT_TRUE(h["o1"]->enabled());
  EXPECT_EQ(solved.runs, 0);
  // With nothing selected a tap on the area takes back the top part, so two taps empty a pile of
  // two.
  h.taps({"area", "area"});  // both back
  EXPECT_FALSE(h["o0"]->enabled());
  EXPECT_TRUE(h["p0"]->enabled());
  EXPECT_TRUE(h["p1"]->enabled());
  h.taps({"p1", "p1"});  // select and deselect
  EXPECT_FALSE(h["marker"]->enabled());
  // Parts are laid from the bottom up, so p1 goes first to leave p0, the first in the list, on
  // top.
  h.taps({"p1", "area", "p0", "area"});
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["area"]->mouseEnabled());
}

TEST(Pile, ALivePileAndItsReplayEndAlike) {
  expectReplayMatches(pileBoard(), 1, pileWiring({}), {"p0", "area", "p1", "area", "area", "p0"});
}

TEST(BoardPuzzles, LiveTurnsAndSlidesEndAsTheirReplay) {
  expectReplayMatches(numbered("circle", 1, 4), 15,
                      [](PuzzleRoom& room, Board& b, Items&) {
                        // Three taps bring circle1 from 225 to 360 and one brings circle3 from 45
                        // to 90. The lock stays unsolved, so the comparison covers a puzzle still
                        // in progress.
                        room.actionRotationInteraction(b.list(names("circle", 1, 4)), 8);
                      },
                      {"circle1", "circle1", "circle3", "circle1"}, {0.1});
  // Tile a moves down and back up, the selection passes to d and returns to a, and a moves down
  // again: moves and mere selections are mixed on purpose of comparing both.
  expectReplayMatches(slidingBoard(), 1, slidingWiring({}, {0, 1, 2, 3}), {"a", "c", "c", "d", "a", "c"}, {0.1});
}

class BoardAutoSolver : public testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp keeps the test body from running, so the right clicks below are not
    // tried where no solver is wired.
    if (!runtime::System::isDebugBuild()) GTEST_SKIP() << "auto-solvers are wired in debug builds only";
  }
};

TEST_F(BoardAutoSolver, SolvesTilesSwapsAndPilesInOnePass) {
  Counter tiles, swaps, pile;
  Harness t(numbered("circle", 1, 4), 15, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionRotationInteraction(b.list(names("circle", 1, 4)), 8, {}, tiles.action());
  });
  t.rightClick(t["circle2"]);
  EXPECT_EQ(tiles.runs, 1);

  Harness s(connectors(), 17, swapWiring(swaps.action()));
  // Leaves a selection open, so the solver has to cope with a board that is in the middle of a
  // swap.
  s.tap("connector2");
  s.rightClick(s["connector1"]);
  EXPECT_EQ(swaps.runs, 1);

  Harness p(pileBoard(), 1, pileWiring(pile.action()));
  p.rightClick(p["p0"]);
  EXPECT_EQ(pile.runs, 1);
  // The solver also has to get the stacking right: p0's object ends at child index 1, above that
  // of p1.
  EXPECT_EQ(p["pile"]->getChildAt(1), p["o0"]);
}

TEST_F(BoardAutoSolver, ARefusingPredicateStopsTheTileSolverAfterOneRound) {
  Harness t(numbered("circle", 1, 4), 15, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionRotationInteraction(b.list(names("circle", 1, 4)), 8, [] { return false; });
  });
  const auto before = t.room->replay().size();
  t.rightClick(t["circle1"]);
  // Refused tiles never become upright, so the solver must stop by count: 8 taps for each of 4
  // tiles, at 2 replay entries a tap, makes 64.
  EXPECT_EQ(t.room->replay().size(), before + 2 * 8 * 4);
}

}  // namespace
