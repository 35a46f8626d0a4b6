/*
 * Runs one shared test body over a table of small rooms, each wired with a different puzzle
 * builder. A row lists the board's parts, a function that hands the room's predicate to the
 * builder, and the part to tap. The test supplies a predicate that refuses, taps once and waits.
 * It then compares the board's snapshot, the length of the record and the messages with what they
 * were before the tap.
 */
#include <gtest/gtest.h>

#include "PuzzleFixture.h"

using namespace puzzletest;

namespace {

// Every puzzle part passes its taps only while the room's predicate passes:
// a refused tap is still messaged and recorded, and changes nothing.
struct GateCase {
  // Only labels the failure messages, to tell which row of the loop failed.
  const char* builder;
  std::vector<Part> parts;
  // Harness calls this after the board is created and before the room starts, so each name it
  // looks up must be among the row's parts.
  std::function<void(PuzzleRoom&, Board&, const Room::Predicate&)> wire;
  // Must name a part that is shown and takes taps. Harness::tap drops a tap on anything else, and
  // then neither the record nor the messages would grow.
  std::string tapped;
};

// The lambdas look parts up by name when they run, because no board exists yet while the table is
// being built.
std::vector<GateCase> gateCases() {
  const std::vector<Part> wheel = {{"a"}, {"a1"}, {"a2", false, true, true}};
  // The tiles stand at x 0 and x 100, so a swap that slipped past the predicate would show in the
  // snapshot's coordinates.
  const std::vector<Part> two = {{"t0", true, true, false, 0, 0}, {"t1", true, true, false, 100, 0}, {"marker", false, false}};
  return {
      {"combination lock", wheel,
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionCombinationLock({b.at("a")}, {b.list({"a1", "a2"})}, {}, "C", p);
       },
       "a"},
      {"multi combination lock", join({wheel, {{"go"}}}),
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionMultiCombinationLock({b.at("a")}, {b.list({"a1", "a2"})}, b.at("go"), {{1}}, {{}}, {}, {}, "M", p);
       },
       "a"},
      {"sequence lock", {{"b0"}, {"light", false, false}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionSequenceLock({b.at("b0")}, {0}, {}, p, {b.at("light")});
       },
       "b0"},
      {"memory", {{"x"}, {"xback"}, {"xface", false}, {"y"}, {"yback"}, {"yface", false}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionMemory({b.at("x")}, {b.list({"xback", "xface"})}, {b.at("y")}, {b.list({"yback", "yface"})}, {}, "M", p);
       },
       "x"},
      {"safe dial", {{"left"}, {"right"}, {"dial"}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionRotationLock(b.at("left"), b.at("right"), b.at("dial"), 10, {9}, p);
       },
       "right"},
      {"rotation sequence", {{"b0"}, {"b1"}, {"wheel"}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         // The sequence {1} is a single entry and b1 sits at index 1 of the list, so the tap is
         // the right press and only the predicate stands in its way.
         r.actionRotationSequence(b.list({"b0", "b1"}), b.at("wheel"), {1}, p);
       },
       "b1"},
      {"turning tiles", {{"tile"}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) { r.actionRotationInteraction({b.at("tile")}, 4, p); },
       "tile"},
      {"free swap", two,
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionSwapInteraction(b.list({"t0", "t1"}), b.at("marker"), p);
       },
       "t0"},
      {"pattern swap", two,
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionSwapInteractionPattern(b.list({"t0", "t1"}), b.at("marker"), {1, 2}, p);
       },
       "t0"},
      {"sliding puzzle", two,
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionSwapInteractionAdjecent(b.list({"t0", "t1"}), 2, {1, 0}, {0, 1}, b.at("marker"), p);
       },
       "t0"},
      {"console", {{"key"}, {"glyph", false, false, true}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionConsoleInteraction({b.at("key")}, {{b.at("glyph")}}, {}, {}, {}, {}, {}, p);
       },
       "key"},
      {"wires", {{"s"}, {"d"}, {"w", false, false, true}, {"marker", false, false}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         r.actionConnectionInteraction({b.at("s")}, {b.at("d")}, {{b.at("w")}}, b.at("marker"), p);
       },
       "s"},
      {"reveal", {{"heap"}, {"piece", false}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) { r.actionExpand(b.at("heap"), {b.at("piece")}, p); },
       "heap"},
      {"spot the difference", {{"spot"}, {"mark", false}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) { r.actionSpotDifference({b.at("spot")}, {b.at("mark")}, p); },
       "spot"},
      {"pile", {{"part"}, {"area"}, {"marker", false, false}, {"pile", true, false, false, 0, 0, "", true},
                {"onPile", false, false, false, 0, 0, "pile"}},
       [](PuzzleRoom& r, Board& b, const Room::Predicate& p) {
         // "onPile" names "pile" as its parent, so the group has to come earlier in the parts:
         // create() finds a parent among the objects made so far.
         r.actionPile({b.at("part")}, {b.at("onPile")}, b.at("area"), b.at("marker"), p);
       },
       "part"},
  };
}

TEST(PuzzleGates, ARefusedTapIsRecordedAndChangesNothing) {
  for (const auto& c : gateCases()) {
    int asked = 0;
    // Declared before the harness, as is the counter it refers to, so both outlive the room that
    // keeps asking it.
    const Room::Predicate refuse = [&asked] {
      ++asked;
      return false;
    };
    Harness h(c.parts, 3, [&](PuzzleRoom& room, Board& board, Items&) { c.wire(room, board, refuse); });
    // Taken after the room has started, so whatever the builder itself changed while wiring
    // belongs to the baseline.
    const auto before = h.snapshot();
    const auto recorded = h.room->replay().size();
    h.tap(c.tapped);
    // Gives an animated change time to reach the snapshot; compared at once, a move that had only
    // begun could go unnoticed.
    h.runtime.advance(2);
    EXPECT_EQ(h.snapshot(), before) << c.builder;
    // One tap adds two bytes to the record, even when it is refused.
    EXPECT_EQ(h.room->replay().size(), recorded + 2) << c.builder;
    // Asks for the "used" messages too, since takeMessages drops them by default and the list
    // would come back empty.
    EXPECT_EQ(h.takeMessages(true), (std::vector<std::string>{"Board." + c.tapped + ".used.emptyHanded"})) << c.builder;
    // Shows that the predicate was consulted. The exact count is left open, as a builder may ask
    // more than once per tap.
    EXPECT_GE(asked, 1) << c.builder;
  }
}

}  // namespace
