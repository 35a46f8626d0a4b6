/*
 * Plays the lock puzzles of PuzzleRoom: wheels, button and item sequences, memory cards and
 * turning dials, together with the Series that steps through a list of states. A Harness is built
 * from Parts and a wiring function that attaches the lock; the tests then tap objects and check
 * visibility, messages and completion counts. Time passes through runtime.advance, which separates
 * what a tap does at once from what follows a turn, a blink or a flip. Later tests compare live
 * play with its replay and let the debug solvers finish the locks.
 */
#include <gtest/gtest.h>

#include "PuzzleFixture.h"
#include "quorvel/escapes/Series.h"
#include "quorvel/scenes/Room2MountainWall.h"
#include "quorvel/util/Assert.h"
#include "runtime/System.h"

using namespace puzzletest;
using quorvel::escapes::Series;

namespace {

// Two wheels: wheel a starts on a1 (correct a2), wheel b on b1 (correct b1).
std::vector<Part> twoWheels() {
  return {{"a"}, {"a1"}, {"a2", false, true, true}, {"a3", false}, {"b"}, {"b1", true, true, true}, {"b2", false}};
}

struct Counter {
  int runs = 0;
  // Points back to this counter, so it must outlive the lock that holds the action.
  Room::Action action() {
    return [this] { ++runs; };
  }
};

TEST(Series, StepsWrapOrStopAndSelectOnlyListedStates) {
  Harness h({{"s1"}, {"s2", false}, {"s3", false}, {"stranger", false}}, 1, [](PuzzleRoom&, Board&, Items&) {});
  auto states = h.board->list({"s1", "s2", "s3"});
  Series wrapping("Dial", states);
  EXPECT_EQ(wrapping.index(), 0);
  // Stepping back from index 0 wraps to index 2. The old state is hidden and the new one shown
  // before the series sends its own message.
  wrapping.previous(*h.room);
  EXPECT_EQ(wrapping.selected(), states[2]);
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.s1.hide", "Board.s3.show", "Dial.previous"}));

  // Starts on s3 because the first series, which shares these states, has left that one shown.
  Series stopping("Dial", states, states[2], false);
  stopping.next(*h.room);
  EXPECT_EQ(stopping.index(), 2);
  // At the end of a series that does not wrap, the same state is hidden and shown again and no
  // Dial.next is sent, since the index stays at 2.
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.s3.hide", "Board.s3.show"}));

  // An object that is not in the list clears the selection: the old state is hidden, the stranger
  // is not shown, and an empty selection does not count as correct.
  stopping.setSelected(*h.room, h["stranger"]);
  EXPECT_EQ(stopping.selected(), nullptr);
  EXPECT_FALSE(stopping.correct());
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.s3.hide"}));
  stopping.setSelected(*h.room, states[1]);
  // Nothing was selected before, so there is no hide message in front of the show.
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.s2.show", "Dial.set"}));
}

TEST(Series, SwapExchangesTheSelectionsWithoutMessagesOfItsOwn) {
  Harness h({{"a1"}, {"a2", false}, {"b1", false}, {"b2"}}, 1, [](PuzzleRoom&, Board&, Items&) {});
  Series a("A", h.board->list({"a1", "a2"}));
  Series b("B", h.board->list({"b1", "b2"}));
  // Series a stood at index 0 and b at index 1, and they trade places. The other series changes
  // first, and neither an A nor a B message appears.
  a.swap(*h.room, b);
  EXPECT_EQ(a.index(), 1);
  EXPECT_EQ(b.index(), 0);
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Board.b2.hide", "Board.b1.show", "Board.a1.hide", "Board.a2.show"}));
}

TEST(CombinationLock, OpensOnceWhenEveryWheelShowsItsCorrectState) {
  Counter solved;
  Harness h(twoWheels(), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    // No solution is passed in; it is read from the state flagged as correct in each wheel's list.
    // Without a given name the lock's messages start with Combination.
    room.actionCombinationLock(b.list({"a", "b"}), {b.list({"a1", "a2", "a3"}), b.list({"b1", "b2"})}, solved.action());
  });
  h.tap("b");
  // The lock announces the step before the states change, whereas a Series sends its own message
  // after them.
  EXPECT_EQ(h.takeMessages(), (std::vector<std::string>{"Combination.next", "Board.b1.hide", "Board.b2.show"}));
  h.tap("a");
  EXPECT_EQ(solved.runs, 0);
  // Wheel b has two states, so this second tap wraps it back to b1. Wheel a already stands on a2,
  // and the lock opens.
  h.tap("b");
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["a"]->mouseEnabled());
  EXPECT_FALSE(h["b"]->mouseEnabled());
  // A tap that still reaches a wheel (a redirect, say) turns nothing.
  h.runtime.deliverMouseUp(*h["a"]);
  EXPECT_TRUE(h["a2"]->enabled());
  EXPECT_EQ(solved.runs, 1);
}

TEST(CombinationLock, StartingOnTheSolutionIsNotSolvedAndAWheelTapLeavesIt) {
  Counter solved;
  Harness h({{"a"}, {"a1", true, true, true}, {"a2", false}}, 1, [&](PuzzleRoom& room, Board& b, Items&) {
    // With no name given at all, the messages carry the word null as their prefix, which the last
    // check pins down.
    room.actionCombinationLock({b.at("a")}, {b.list({"a1", "a2"})}, solved.action(), std::nullopt);
  });
  EXPECT_EQ(solved.runs, 0);
  h.tap("a");
  EXPECT_EQ(solved.runs, 0);
  EXPECT_TRUE(h["a2"]->enabled());
  EXPECT_EQ(h.takeMessages().front(), "null.next");
}

TEST(CombinationLock, ARefusedTapIsRecordedButTurnsNothing) {
  bool open = false;
  Harness h(twoWheels(), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    // The flag is captured by reference, so changing it between taps changes the answer of the
    // predicate without wiring the lock again.
    room.actionCombinationLock(b.list({"a", "b"}), {b.list({"a1", "a2", "a3"}), b.list({"b1", "b2"})}, {}, "Safe",
                               [&] { return open; });
  });
  const auto before = h.room->replay().size();
  h.tap("a");
  // A refused tap still adds its two replay entries. The wheel stays on a1, and the message is the
  // one for an ordinary use of the object.
  EXPECT_EQ(h.room->replay().size(), before + 2);
  EXPECT_TRUE(h["a1"]->enabled());
  EXPECT_EQ(h.takeMessages(true), (std::vector<std::string>{"Board.a.used.emptyHanded"}));
  open = true;
  h.tap("a");
  EXPECT_EQ(h.takeMessages().front(), "Safe.next");
}

TEST(CombinationLock, AWheelWithoutExactlyOneShownAndOneCorrectStateFailsAtWiring) {
  const std::vector<std::vector<Part>> broken = {
      {{"a"}, {"a1"}, {"a2", true, true, true}},           // two shown
      {{"a"}, {"a1", false}, {"a2", false, true, true}},   // none shown
      {{"a"}, {"a1"}, {"a2", false}},                      // none correct
      {{"a"}, {"a1", true, true, true}, {"a2", false, true, true}},  // two correct
  };
  for (const auto& parts : broken) {
    try {
      // The check runs during wiring, so the error leaves the Harness constructor. Its text has to
      // name the wheel, which is how a mistake in a larger lock can be found.
      Harness h(parts, 1, [](PuzzleRoom& room, Board& b, Items&) {
        room.actionCombinationLock({b.at("a")}, {b.list({"a1", "a2"})}, {});
      });
      ADD_FAILURE() << "wired a broken wheel";
    } catch (const quorvel::util::AssertionError& e) {
      EXPECT_NE(std::string(e.what()).find("Combination lock, dial a"), std::string::npos) << e.what();
    }
  }
}

TEST(MultiCombinationLock, ReportsLeavingAndReachingSolutionsAndTheButtonRunsEveryMatch) {
  std::vector<std::string> log;
  // The log is shared by reference, but the text is copied into the action, because it is a
  // parameter that ends when note returns.
  const auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
  Harness h(join({{{"a"}, {"a1"}, {"a2", false}, {"go"}}}), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    // The solutions are given as state indices, so no state needs a correct flag. The first and
    // third are alike on purpose, to show that matching does not stop at one.
    room.actionMultiCombinationLock({b.at("a")}, {b.list({"a1", "a2"})}, b.at("go"), {{1}, {0}, {1}},
                                    {note("solved 0"), note("solved 1"), note("solved 2")},
                                    {note("to 0"), note("to 1"), note("to 2")},
                                    {note("from 0"), note("from 1"), note("from 2")});
  });
  h.tap("a");
  // The tap takes the wheel from index 0 to 1: it leaves solution 1, then reaches 0 and 2. Leaving
  // is reported before reaching.
  EXPECT_EQ(log, (std::vector<std::string>{"from 1", "to 0", "to 2"}));
  log.clear();
  h.tap("go");
  h.tap("go");
  // The button runs the matches in list order and can be pressed again, as this lock does not
  // switch itself off.
  EXPECT_EQ(log, (std::vector<std::string>{"solved 0", "solved 2", "solved 0", "solved 2"}));
  EXPECT_EQ(h.takeMessages().front(), "MultiCombination.next");
}

TEST(SequenceLock, OnlyTheLastPressesCountAndTheBlinkLightStaysAtAlphaZero) {
  Counter solved;
  Harness h(join({numbered("button", 0, 5), numbered("light", 0, 5, {"", false, false})}), 1,
            [&](PuzzleRoom& room, Board& b, Items&) {
              // The sequence is given in button indices. The light at the same place in its list
              // belongs to the button.
              room.actionSequenceLock(b.list(names("button", 0, 5)), {2, 5, 4, 1, 5, 0}, solved.action(), {},
                                      b.list(names("light", 0, 5)));
            });
  // The leading button3 is a false start. After button0 the last six presses are 2, 5, 4, 1, 5, 0,
  // so the earlier one no longer matters and no reset is needed.
  h.taps({"button3", "button2", "button5", "button4", "button1", "button5"});
  EXPECT_EQ(solved.runs, 0);
  EXPECT_TRUE(h["light3"]->enabled());
  h.tap("button0");
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(h["button2"]->mouseEnabled());
  // A finished blink leaves the light enabled but fully transparent, so enabled alone does not
  // mean that it can be seen.
  h.runtime.advance(2);
  EXPECT_TRUE(h["light0"]->enabled());
  EXPECT_DOUBLE_EQ(h["light0"]->alpha(), 0);
  EXPECT_TRUE(h.takeMessages().empty()) << "the lock and its lights send no messages of their own";
}

TEST(MultiSequenceLock, TheFirstListedMatchWinsAndPressingGoesOn) {
  std::vector<int> runs;
  Harness h(numbered("b", 0, 2), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    // After b0, b1, b2 both sequences match, and the shorter one wins because it is listed first,
    // not because of its length.
    room.actionMultiSequenceLock(b.list(names("b", 0, 2)), {{1, 2}, {0, 1, 2}},
                                 {[&] { runs.push_back(0); }, [&] { runs.push_back(1); }});
  });
  h.taps({"b0", "b1", "b2"});
  EXPECT_EQ(runs, (std::vector<int>{0}));
  // The lock is still live after a match. The last three presses are now 2, 1, 2, so the first
  // sequence alone fits.
  h.taps({"b1", "b2"});
  EXPECT_EQ(runs, (std::vector<int>{0, 0}));
}

TEST(ItemSequence, TheItemsMustComeInOrderAndAWrongOneStartsOver) {
  Counter solved;
  Harness h({{"altar"}}, 1, [&](PuzzleRoom& room, Board& b, Items& items) {
    // The order holds indices into the item list: 1 is the ring and 0 the cup, so the ring comes
    // first.
    room.actionItemSequence(b.at("altar"), items.list({"cup", "ring"}), {1, 0}, solved.action());
    for (const auto& item : items.allObjects) room.inventory().addItem(item, false);
  }, {{"cup"}, {"ring"}});
  auto& inventory = h.room->inventory();
  const auto cup = h.items->at("cup"), ring = h.items->at("ring");
  inventory.setSelectedItem(ring);
  h.tap("altar");
  inventory.setSelectedItem(ring);
  h.tap("altar");  // the ring again instead of the cup: start over
  // The repeated ring resets the sequence and does not count as a new first step; otherwise this
  // cup would complete it.
  inventory.setSelectedItem(cup);
  h.tap("altar");
  EXPECT_EQ(solved.runs, 0);
  // Items used on the way stay in the inventory. They are taken together once the sequence is
  // complete.
  EXPECT_TRUE(inventory.hasItem(cup));
  inventory.setSelectedItem(ring);
  h.tap("altar");
  inventory.setSelectedItem(cup);
  h.tap("altar");
  EXPECT_EQ(solved.runs, 1);
  EXPECT_FALSE(inventory.hasItem(cup));
  EXPECT_FALSE(inventory.hasItem(ring));
  EXPECT_FALSE(h["altar"]->mouseEnabled());
}

// Cards x<k> and y<k> are pair k; each has a back and a face.
std::vector<Part> memoryCards(int pairs = 2) {
  std::vector<Part> parts;
  for (const char* side : {"x", "y"}) {
    for (int k = 0; k < pairs; ++k) {
      const std::string card = side + std::to_string(k);
      parts.push_back({card});
      parts.push_back({card + "back"});
      parts.push_back({card + "face", false});
    }
  }
  return parts;
}

Harness::Wiring memoryWiring(Room::Action onSolved, bool hard = false, int pairs = 2) {
  return [onSolved, hard, pairs](PuzzleRoom& room, Board& b, Items&) {
    Objects xs, ys;
    std::vector<Objects> xFaces, yFaces;
    for (int k = 0; k < pairs; ++k) {
      const std::string x = "x" + std::to_string(k), y = "y" + std::to_string(k);
      xs.push_back(b.at(x));
      ys.push_back(b.at(y));
      // Every card gets its back first and its face second, so turning it over is a step forward
      // in the list and turning it back is a step backward.
      xFaces.push_back(b.list({x + "back", x + "face"}));
      yFaces.push_back(b.list({y + "back", y + "face"}));
    }
    room.actionMemory(xs, xFaces, ys, yFaces, onSolved, "Memory", {}, hard);
  };
}

TEST(Memory, AWrongPairTurnsBackAfterTheFlipTime) {
  Harness h(memoryCards(), 1, memoryWiring({}));
  h.tap("x0");
  // An open card cannot be tapped again. Once the pair is judged wrong it can, even though its
  // face is still showing.
  EXPECT_FALSE(h["x0"]->mouseEnabled());
  h.tap("y1");
  EXPECT_TRUE(h["x0"]->mouseEnabled());
  EXPECT_TRUE(h["y1face"]->enabled());
  // At 0.25 s the faces are still up and at 0.35 s they are down, so the flip time ends in
  // between.
  h.runtime.advance(0.25);
  EXPECT_TRUE(h["y1face"]->enabled());
  h.runtime.advance(0.1);
  EXPECT_FALSE(h["y1face"]->enabled());
  EXPECT_FALSE(h["x0face"]->enabled());
  const auto sent = h.takeMessages();
  // Two cards went over and two came back, so both messages appear twice. They are counted because
  // show and hide messages stand among them.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Memory.next"), 2);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Memory.previous"), 2);
}

TEST(Memory, SolvedOnceWhenEveryPairIsFound) {
  Counter solved;
  Harness h(memoryCards(), 1, memoryWiring(solved.action()));
  // The second pair is opened from the y side, to show that either column may start a pair.
  h.taps({"x0", "y0", "y1"});
  EXPECT_EQ(solved.runs, 0);
  h.tap("x1");
  EXPECT_EQ(solved.runs, 1);
  for (const char* face : {"x0face", "x1face", "y0face", "y1face"}) EXPECT_TRUE(h[face]->enabled()) << face;
}

TEST(Memory, HardModeTurnsBackThePairsFoundSinceTheLastMistake) {
  for (bool hard : {false, true}) {
    // Three pairs are needed: with two, finding the first would leave a single pair, and no
    // mistake could follow it.
    Harness h(memoryCards(3), 1, memoryWiring({}, hard, 3));
    h.taps({"x0", "y0", "x1", "y2"});
    EXPECT_TRUE(h["x0face"]->enabled());
    h.runtime.advance(1);
    // The found pair x0 and y0 stays open in normal play. In hard mode the mistake on x1 and y2
    // closes it as well and makes its cards tappable again.
    EXPECT_EQ(h["x0face"]->enabled(), !hard);
    EXPECT_EQ(h["y0"]->mouseEnabled(), hard);
    EXPECT_FALSE(h["x1face"]->enabled());
    EXPECT_FALSE(h["y2face"]->enabled());
  }
}

TEST(Memory, ATapDuringTheFlipBackActsAsInTheReplay) {
  // Each mismatch is followed at once by the next tap, inside the flip time.
  expectReplayMatches(memoryCards(), 1, memoryWiring({}), {"x0", "y1", "x1", "y1", "x0"});
  // In hard mode the first mistake undoes pair 0. Pair 2 is then found inside the flip time, and
  // x0 with y1 is a second mistake that undoes it.
  expectReplayMatches(memoryCards(3), 1, memoryWiring({}, true, 3), {"x0", "y0", "x1", "y2", "x2", "y2", "x0", "y1"});
}

TEST(Memory, TheMountainWallOfRoom2PairsItsTilesByPosition) {
  runtime::Runtime runtime(960, 640);
  auto room = std::make_shared<PuzzleRoom>(2);
  auto wall = room->createScene<quorvel::scenes::Room2MountainWall>();
  int solved = 0;
  room->actionMemory(wall->tileXCollection, wall->tileXCollection_sCollection, wall->tileYCollection,
                     wall->tileYCollection_sCollection, [&] { ++solved; });
  room->startRoom(wall);
  runtime.deliverMouseUp(*wall->tileX1);
  runtime.deliverMouseUp(*wall->tileY2);
  // Waits past the flip time, so the wrong pair is closed before the walk over the whole wall
  // begins.
  runtime.advance(1);
  EXPECT_TRUE(wall->tileX1_s1->enabled()) << "a wrong pair turns back";
  // Partners share an index in the two collections, so tapping both at k finds one pair per round
  // and the last round solves the wall.
  for (std::size_t k = 0; k < wall->tileXCollection.size(); ++k) {
    runtime.deliverMouseUp(*wall->tileXCollection[k]);
    runtime.deliverMouseUp(*wall->tileYCollection[k]);
  }
  EXPECT_EQ(solved, 1);
  EXPECT_TRUE(wall->tileY5_s2->enabled());
}

TEST(RotationLock, OpensOnTheLastNumberWithoutTurningAndSwitchesOff) {
  Counter opened;
  Harness h({{"left"}, {"right"}, {"dial"}}, 1, [&](PuzzleRoom& room, Board& b, Items&) {
    // Ten numbers make a step 36 degrees. Turning right lowers the number at the mark: 7 steps
    // right show 10 - 7 = 3, the first number wanted.
    room.actionRotationLock(b.at("left"), b.at("right"), b.at("dial"), 10, {3, 7, 2}, {}, opened.action());
  });
  for (int i = 0; i < 7; ++i) h.tap("right");
  // Four steps left come back to step 3, which shows 10 - 3 = 7, the second number. Four steps
  // right then stop at step 7, showing 3, one short of the final 2.
  for (int i = 0; i < 4; ++i) h.tap("left");
  for (int i = 0; i < 4; ++i) h.tap("right");
  h.runtime.advance(1);
  EXPECT_DOUBLE_EQ(h["dial"]->rotation(), 7 * 36.0);
  h.tap("right");
  h.runtime.advance(1);
  EXPECT_EQ(opened.runs, 1);
  // The opening tap is not animated: the dial stays at step 7 although the number 2 belongs to
  // step 8.
  EXPECT_DOUBLE_EQ(h["dial"]->rotation(), 7 * 36.0);
  EXPECT_FALSE(h["left"]->mouseEnabled());
  EXPECT_FALSE(h["right"]->mouseEnabled());
  EXPECT_TRUE(h.takeMessages().empty());
}

TEST(RotationLock, ATapFinishesTheRunningTurnFirst) {
  Harness h({{"left"}, {"right"}, {"dial"}}, 1, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionRotationLock(b.at("left"), b.at("right"), b.at("dial"), 10, {5});
  });
  h.tap("right");
  h.tap("right");
  h.runtime.advance(0.1);
  // The second tap first puts the dial on 36 and turns on from there. Had it continued from the
  // unfinished angle, the two steps would not add up to 72.
  EXPECT_GT(h["dial"]->rotation(), 36.0);
  h.runtime.advance(1);
  EXPECT_DOUBLE_EQ(h["dial"]->rotation(), 72.0);
}

TEST(RotationSequence, TurnsToThePressedButtonAndOpensOnTheSequence) {
  Counter opened;
  Harness h(join({numbered("b", 0, 3), {{"wheel"}}}), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    // Four buttons divide the wheel into steps of 90 degrees, and a press turns to the button's
    // own angle: b3 gives 3 * 90 = 270.
    room.actionRotationSequence(b.list(names("b", 0, 3)), b.at("wheel"), {3, 1}, {}, opened.action());
  });
  h.taps({"b1", "b3"});
  h.runtime.advance(1);
  EXPECT_DOUBLE_EQ(h["wheel"]->rotation(), 270.0);
  EXPECT_EQ(opened.runs, 0);
  // The presses are now 1, 3, 1 and the last two match 3, 1, so the leading b1 does no harm. The
  // lock opens at the tap, before the turn has run.
  h.tap("b1");
  EXPECT_EQ(opened.runs, 1);
  EXPECT_FALSE(h["b0"]->mouseEnabled());
}

TEST(LockPuzzles, LivePlayWithRunningTurnsAndBlinksEndsAsItsReplay) {
  expectReplayMatches({{"left"}, {"right"}, {"dial"}}, 1,
                      [](PuzzleRoom& room, Board& b, Items&) {
                        // Two steps right reach 8, the first number. The steps after that move
                        // between 8, 9 and 0 without meeting 3, so the lock stays shut.
                        room.actionRotationLock(b.at("left"), b.at("right"), b.at("dial"), 10, {8, 3});
                      },
                      {"right", "right", "left", "right", "left", "left"}, {0.1, 0, 0.3});
  expectReplayMatches(join({numbered("b", 0, 2), numbered("light", 0, 2, {"", false, false})}), 1,
                      [](PuzzleRoom& room, Board& b, Items&) {
                        // The presses 0, 2, 2, 1 end in 2, 1, so this comparison includes the
                        // moment of solving.
                        room.actionSequenceLock(b.list(names("b", 0, 2)), {2, 1}, {}, {}, b.list(names("light", 0, 2)));
                      },
                      {"b0", "b2", "b2", "b1"}, {0.2});
  expectReplayMatches(twoWheels(), 1,
                      [](PuzzleRoom& room, Board& b, Items&) {
                        room.actionCombinationLock(b.list({"a", "b"}), {b.list({"a1", "a2", "a3"}), b.list({"b1", "b2"})},
                                                   {}, "C", {}, true);
                      },
                      {"a", "b", "a", "a", "b"}, {0.2});
}

// The auto-solvers exist in debug builds only.
class AutoSolver : public testing::Test {
 protected:
  void SetUp() override {
    if (!runtime::System::isDebugBuild()) GTEST_SKIP() << "auto-solvers are wired in debug builds only";
  }
};

TEST_F(AutoSolver, SolvesACombinationLockAndGoesOnceAroundAWheelThatIsRefused) {
  Counter solved;
  Harness h(twoWheels(), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionCombinationLock(b.list({"a", "b"}), {b.list({"a1", "a2", "a3"}), b.list({"b1", "b2"})}, solved.action());
  });
  // Moves b off its correct state first, so the right click on a has to put both wheels right.
  h.tap("b");
  h.rightClick(h["a"]);
  EXPECT_EQ(solved.runs, 1);

  bool open = false;
  Harness refused(twoWheels(), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionCombinationLock(b.list({"a", "b"}), {b.list({"a1", "a2", "a3"}), b.list({"b1", "b2"})}, {}, "C",
                               [&] { return open; });
  });
  const auto before = refused.room->replay().size();
  refused.rightClick(refused["a"]);
  // Wheel a has three states, so after three refused taps the solver has been once around and
  // gives up. At two replay entries a tap that makes 6.
  EXPECT_EQ(refused.room->replay().size(), before + 2 * 3) << "three taps on wheel a, none on b (already right)";
}

TEST_F(AutoSolver, SolvesSequenceLockAndMemory) {
  Counter sequence, memory;
  Harness s(numbered("b", 0, 2), 1, [&](PuzzleRoom& room, Board& b, Items&) {
    room.actionSequenceLock(b.list(names("b", 0, 2)), {2, 0, 2}, sequence.action());
  });
  // The clicked button is not part of the sequence: any member of the lock can start the solver,
  // not just the next one due.
  s.rightClick(s["b1"]);
  EXPECT_EQ(sequence.runs, 1);

  Harness m(memoryCards(), 1, memoryWiring(memory.action()));
  m.rightClick(m["x1"]);
  EXPECT_EQ(memory.runs, 1);
}

}  // namespace
