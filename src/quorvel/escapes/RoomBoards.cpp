// The board puzzles of Room: turning tiles, the free, pattern and sliding
// swaps, the shuffle, the keypad console, wires, reveal, spot the difference,
// the exchange of items on spots and the pile.
//
// As with the locks, each puzzle's state is a record the room owns; the
// handlers refer to it and never hold the objects they are wired to.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/puzzles/SeededStart.h"
#include "quorvel/escapes/puzzles/TimedBlocks.h"
#include "quorvel/util/Assert.h"
#include "quorvel/util/Duration.h"
#include "quorvel/util/Transition.h"
#include "quorvel/util/Utility.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

using util::Assert;
using util::Duration;
using util::Transition;
using util::Utility;

namespace {

// A point of `from`'s space in the space of `marker`'s parent (the stage
// when the marker has none).
runtime::Point inMarkerSpace(const Room::Object& marker, const runtime::DisplayObject& from, runtime::Point local) {
  // The marker and the tile may have different parents, so the point goes through global
  // coordinates.
  const runtime::Point global = from.localToGlobal(local);
  return marker->parent() ? marker->parent()->globalToLocal(global) : global;
}

void placeMarkerAt(const Room::Object& marker, runtime::Point p) {
  Transition::apply(marker, {{"x", p.x}, {"y", p.y}});
}

// The tap region of an object: its hit area when it has one.
const runtime::DisplayObject& tapRegion(const Room::Object& sprite) {
  // The local handle ends with this call, so the returned reference depends on the sprite keeping
  // its hit area; use it at once and do not store it.
  const auto area = sprite->hitArea();
  return area ? *area : *sprite;
}

}  // namespace

// ---- Turning tiles ----

void Room::actionRotationInteraction(const Objects& elements, int turns, Predicate predicate, Action onComplete,
                                     int seed, bool animate) {
  // The count is used as a divisor for the step angle and in the upright test, so zero must be
  // stopped here.
  Assert(turns > 0, "Turning tiles: " + std::to_string(turns) + " turns; a tile needs at least one position.");
  struct Tiles {
    Objects tiles;
    int turns;
    bool animate;
    Predicate predicate;
    Action onComplete;
    // Position of each tile in steps, including the taps made so far. It is never reduced to the
    // range of turns, so a tile keeps turning forwards: with four turns, a tap at count 3 takes it
    // from 270 to 360 degrees, not back to 0, and 4 % 4 == 0 makes it upright.
    std::vector<int> counts;
    bool solved = false;
    bool upright(std::size_t i) const { return counts[i] % turns == 0; }
  };
  // The start depends only on the two seeds, the number of tiles and the turns. The caller's seed
  // is added to the room's so that several boards in one room can differ.
  auto* s = keepPuzzle(Tiles{elements, turns, animate, std::move(predicate), std::move(onComplete),
                             puzzles::SeededStart::turnCounts(seed + Room::seed(), elements.size(), turns)});
  const double step = 360.0 / turns;
  // Tested before every tap is handled; once solved is set, the board no longer reacts, not even
  // to simulated taps.
  const Predicate gate = [s] { return !s->solved && evaluatePredicate(s->predicate); };
  for (std::size_t i = 0; i < elements.size(); ++i) {
    Transition::apply(elements[i], {{"rotation", s->counts[i] * step}});
    actionUse(elements[i], [s, i, step](const Object&) {
      const auto& tile = s->tiles[i];
      ++s->counts[i];
      // A quick second tap may find the last turn still running. It is stopped and a new one heads
      // for the angle of the new count.
      Transition::stop(tile);
      Transition::to(tile, s->animate ? Duration::puzzleRotation() : 0, {{"rotation", s->counts[i] * step}});
      // The test reads the counts, not the displayed angles, so the puzzle is solved at the tap
      // itself and does not wait for the last turn to finish.
      for (std::size_t k = 0; k < s->tiles.size(); ++k)
        if (!s->upright(k)) return;
      // Set before the completion runs, so that a tap caused by the completion finds the gate
      // closed.
      s->solved = true;
      switchOffMouse(s->tiles);
      Utility::execute(s->onComplete);
    }, gate);
    // Once around each tile at most.
    debugTrigger(elements[i], [s] {
      // The tap limit keeps the loop finite when the predicate refuses the taps and the counts
      // never change. With four turns, a tile at count 1 needs three taps.
      for (std::size_t k = 0; k < s->tiles.size(); ++k)
        for (int taps = s->turns; taps > 0 && !s->upright(k); --taps) simulateTap(s->tiles[k]);
    });
  }
}

// ---- Free and pattern swap, shuffle ----

namespace {

// A tile of a swap board: slot p is where the tile listed p-th stood at
// set-up (with its hit area).
struct SwapTile {
  Room::Object sprite;
  // The index of the tile's own slot, equal to its place in the list; it does not change after
  // set-up, while current follows each swap. The currents of all tiles together form a permutation
  // of the slots.
  std::size_t correct = 0;
  std::size_t current = 0;
  runtime::Point original;
  std::optional<runtime::Point> originalHitArea;
  // Used by the pattern swap only. It belongs to the tile and travels with it, and is compared
  // with the table entry of the slot the tile stands in.
  int id = 0;
};

std::vector<SwapTile> swapTiles(const Room::Objects& elements) {
  std::vector<SwapTile> tiles;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // Slots are read from where the elements stand at this moment, so this must run before the
    // tiles are dealt.
    SwapTile tile{elements[i], i, i, {elements[i]->x(), elements[i]->y()}, std::nullopt};
    if (auto area = elements[i]->hitArea()) tile.originalHitArea = runtime::Point{area->x(), area->y()};
    tiles.push_back(tile);
  }
  return tiles;
}

// Puts a tile into the slot it now occupies.
void place(const std::vector<SwapTile>& tiles, const SwapTile& tile) {
  // The slot's position is stored in the tile that is listed there, whichever tile stands in it
  // now. The vector must therefore keep its order; swaps change only the current fields.
  const SwapTile& slot = tiles[tile.current];
  tile.sprite->setPosition(slot.original.x, slot.original.y);
  // The hit area is a separate object with its own position and would stay behind if only the
  // sprite were moved.
  auto area = tile.sprite->hitArea();
  if (area && slot.originalHitArea) area->setPosition(slot.originalHitArea->x, slot.originalHitArea->y);
}

// Deals the tiles to the slots with the seeded shuffle.
void deal(std::vector<SwapTile>& tiles, int seed) {
  const auto placement = puzzles::SeededStart::placement(seed, tiles.size());
  // The placement is read slot by slot: {2, 0, 1} puts tile 2 in slot 0, tile 0 in slot 1 and tile
  // 1 in slot 2.
  for (std::size_t slot = 0; slot < placement.size(); ++slot) tiles[placement[slot]].current = slot;
  for (const auto& tile : tiles) place(tiles, tile);
}

struct SwapBoard {
  std::vector<SwapTile> tiles;
  Room::Object marker;
  std::vector<int> correctTable;  // empty for the free swap
  Room::Predicate predicate;
  Room::Action onComplete;
  // Index of the tile waiting for its partner, or -1 for none. The marker is shown exactly while a
  // tile is selected.
  int selected = -1;
  bool solved = false;

  bool inPlace(const SwapTile& tile) const {
    // With a pattern, tiles of equal id are interchangeable: for the table {1, 1, 2} the first two
    // tiles may stand in either of the first two slots. The free swap wants each tile in its own
    // slot.
    return correctTable.empty() ? tile.current == tile.correct : correctTable[tile.current] == tile.id;
  }
};

}  // namespace

void Room::actionSwapInteraction(const Objects& elements, const Object& marker, Predicate predicate, Action onComplete,
                                 int seed) {
  wireSwapBoard(elements, marker, {}, std::move(predicate), std::move(onComplete), seed);
}

void Room::actionSwapInteractionPattern(const Objects& elements, const Object& marker, std::vector<int> correctTable,
                                        Predicate predicate, Action onComplete, int seed) {
  // The table is indexed by slot, so a shorter one would be read past its end.
  Assert(correctTable.size() == elements.size(), "Pattern swap: the pattern must give one id per tile.");
  wireSwapBoard(elements, marker, std::move(correctTable), std::move(predicate), std::move(onComplete), seed);
}

void Room::wireSwapBoard(const Objects& elements, const Object& marker, std::vector<int> correctTable,
                         Predicate predicate, Action onComplete, int seed) {
  auto* s = keepPuzzle(SwapBoard{swapTiles(elements), marker, std::move(correctTable), std::move(predicate),
                                 std::move(onComplete)});
  // Each tile takes the id that the pattern asks for at its own slot, so the arrangement at set-up
  // is one valid solution.
  if (!s->correctTable.empty())
    for (auto& tile : s->tiles) tile.id = s->correctTable[tile.correct];
  deal(s->tiles, seed + Room::seed());
  const Predicate gate = [s] { return !s->solved && evaluatePredicate(s->predicate); };
  for (std::size_t i = 0; i < elements.size(); ++i) {
    actionUse(elements[i], [this, s, i](const Object&) {
      auto& tile = s->tiles[i];
      // A tap has three outcomes: on the selected tile it cancels the selection, with another tile
      // selected it swaps the two, and with none selected it selects this one.
      if (s->selected == static_cast<int>(i)) {
        s->selected = -1;
        changeEnabledState(s->marker, false);
      } else if (s->selected != -1) {
        auto& first = s->tiles[s->selected];
        // Only the slot numbers trade places; the two place calls then move the sprites and their
        // hit areas to match.
        std::swap(first.current, tile.current);
        place(s->tiles, first);
        place(s->tiles, tile);
        emit({first.sprite->documentName, ".swap.", first.sprite->name(), ".", tile.sprite->name()});
        s->selected = -1;
        changeEnabledState(s->marker, false);
        if (!std::all_of(s->tiles.begin(), s->tiles.end(), [s](const SwapTile& t) { return s->inPlace(t); })) return;
        s->solved = true;
        for (const auto& t : s->tiles) switchOffMouse({t.sprite});
        Utility::execute(s->onComplete);
      } else {
        s->selected = static_cast<int>(i);
        // The marker is moved before it is enabled, so that it does not appear at its last place
        // first.
        placeMarkerAt(s->marker, inMarkerSpace(s->marker, *tile.sprite, {0, 0}));
        changeEnabledState(s->marker, true);
      }
    }, gate);
    // One pass: each tile in turn is swapped with the tile standing in its
    // own slot, so every tile ends in its slot.
    debugTrigger(elements[i], [s] {
      // A selection left by the player is cancelled first; otherwise the first simulated tap would
      // swap with it and shift the whole sequence of pairs.
      if (s->selected != -1) simulateTap(s->tiles[s->selected].sprite);
      for (auto& tile : s->tiles) {
        if (tile.current == tile.correct) continue;
        // For currents {1, 2, 0}, tile 0 is swapped with tile 2, giving {0, 2, 1}, and tile 1 then
        // with tile 2, giving {0, 1, 2}. An occupant is always found because the currents are a
        // permutation. A pattern board may be solved before the pass ends, and the gate then
        // ignores the remaining taps.
        auto occupant = std::find_if(s->tiles.begin(), s->tiles.end(),
                                     [&](const SwapTile& t) { return t.current == tile.correct; });
        simulateTap(occupant->sprite);
        simulateTap(tile.sprite);
      }
    });
  }
}

Room::Action Room::actionShuffle(const Objects& elements, Predicate predicate, int seed) {
  struct Shuffle {
    Objects elements;
    Predicate predicate;
    int seed;
  };
  auto* s = keepPuzzle(Shuffle{elements, std::move(predicate), seed + Room::seed()});
  return [s] {
    if (!evaluatePredicate(s->predicate)) return;
    // The slots are taken anew at each run, from where the elements stand then. A second run with
    // the same seed therefore shuffles the present arrangement again and does not restore the
    // first result.
    auto tiles = swapTiles(s->elements);
    deal(tiles, s->seed);
  };
}

// ---- Sliding puzzle ----

void Room::actionSwapInteractionAdjecent(const Objects& elements, int lineElementCount, std::vector<int> startTable,
                                         std::vector<int> solutionTable, const Object& marker, Predicate predicate,
                                         Action onComplete, int /*seed: the start is the start table*/) {
  Assert(lineElementCount > 0, "Sliding puzzle: a row needs at least one cell.");
  Assert(startTable.size() == elements.size() && solutionTable.size() == elements.size(),
         "Sliding puzzle: the start and solution tables must give one value per cell.");
  struct Sliding {
    // Board and data are parallel: board[k] is the object in cell k and data[k] its value. A move
    // must swap both, or the values would no longer belong to their tiles. A value of 0 marks the
    // cell a tile can move into.
    Objects board;  // row by row; rearranged as tiles move
    std::vector<int> data;
    int perRow;
    std::vector<int> solution;
    Object marker;
    Predicate predicate;
    Action onComplete;
    Object selected = nullptr;
    bool solved = false;

    // Gives the present cell of a tile. One that is not on the board would give the board's size,
    // which is no valid index, so pass only board members.
    int at(const Object& tile) const {
      return static_cast<int>(std::find(board.begin(), board.end(), tile) - board.begin());
    }
    bool neighbours(int a, int b) const {
      // The distance in columns plus the distance in rows must be 1. With three cells per row,
      // cells 1 and 4 are neighbours (0 + 1), but 2 and 3 are not (2 + 1), although their indices
      // follow each other.
      return std::abs(a % perRow - b % perRow) + std::abs(a / perRow - b / perRow) == 1;
    }
    bool done() const {
      // A solution entry of 3 accepts whatever value its cell holds; the other entries must match
      // exactly.
      for (std::size_t k = 0; k < board.size(); ++k)
        if (solution[k] != 3 && solution[k] != data[k]) return false;
      return true;
    }
  };
  auto* s = keepPuzzle(Sliding{elements, std::move(startTable), lineElementCount, std::move(solutionTable), marker,
                               std::move(predicate), std::move(onComplete)});
  const Predicate gate = [s] { return !s->solved && evaluatePredicate(s->predicate); };
  for (const auto& element : elements) {
    actionUse(element, [this, s](const Object& tapped) {
      const int here = s->at(tapped);
      // This comes before the move test, so tapping the selected tile again only drops the
      // selection.
      if (tapped == s->selected) {
        s->selected = nullptr;
        changeEnabledState(s->marker, false);
        return;
      }
      // A move needs a selected tile and a tap on a neighbouring cell of value 0. Any other tap
      // falls through to the selection below.
      if (s->selected && s->data[here] == 0 && s->neighbours(s->at(s->selected), here)) {
        const int from = s->at(s->selected);
        const Object moving = s->selected;
        // A move still running ends first, so that both start from their cells.
        Transition::stop(moving);
        Transition::stop(tapped);
        // Read only after both tweens have been stopped. Fractions are cut off, so 120.9 becomes
        // 120 and the targets are whole numbers.
        const runtime::Point movingAt{std::trunc(moving->x()), std::trunc(moving->y())};
        const runtime::Point emptyAt{std::trunc(tapped->x()), std::trunc(tapped->y())};
        std::swap(s->board[from], s->board[here]);
        std::swap(s->data[from], s->data[here]);
        Transition::to(moving, Duration::puzzleSwap(), {{"x", emptyAt.x}, {"y", emptyAt.y}});
        Transition::to(tapped, Duration::puzzleSwap(), {{"x", movingAt.x}, {"y", movingAt.y}});
        auto movingArea = moving->hitArea(), emptyArea = tapped->hitArea();
        // The hit areas trade places at once, without a tween, so the next tap is already matched
        // to the new cells while the sprites still slide.
        if (movingArea && emptyArea) {
          const runtime::Point a{movingArea->x(), movingArea->y()};
          movingArea->setPosition(emptyArea->x(), emptyArea->y());
          emptyArea->setPosition(a.x, a.y);
        }
        Transition::stop(s->marker);
        // The marker travels with the tile, which stays selected, so the player can go on sliding
        // it without selecting it again. The target position is in the space of the tiles' parent
        // and has to be converted for the marker.
        const auto* board = tapped->parent();
        const auto markerAt = board ? inMarkerSpace(s->marker, *board, emptyAt) : emptyAt;
        Transition::to(s->marker, Duration::puzzleSwap(), {{"x", markerAt.x}, {"y", markerAt.y}});
        emit({moving->documentName, ".swap.", moving->name(), ".", tapped->name()});
        if (!s->done()) return;
        changeEnabledState(s->marker, false);
        s->solved = true;
        switchOffMouse(s->board);
        Utility::execute(s->onComplete);
        return;
      }
      // The empty cell cannot be selected; a tap on it that moves nothing keeps the current
      // selection.
      if (s->data[here] == 0) return;
      // When the selection only changes from one tile to another, the marker is already showing
      // and just needs its new position.
      const bool wasSelecting = s->selected != nullptr;
      s->selected = tapped;
      placeMarkerAt(s->marker, inMarkerSpace(s->marker, *tapped, {0, 0}));
      if (!wasSelecting) changeEnabledState(s->marker, true);
    }, gate);
  }
}

// ---- Keypad console ----

namespace {

struct Console {
  Room::Objects buttons;
  // Indexed by position and then by button: display[p][j] is the glyph that button j lights at
  // position p.
  std::vector<Room::Objects> display;
  Room::Object ok, cancel, backspace, failIndicator, successIndicator;
  Room::Predicate predicate;
  Room::Action onComplete;
  // The next position to fill, from 0 up to the number of positions; at the upper end the display
  // is full.
  std::size_t consolePointer = 0;
  bool solved = false;
  puzzles::TimedBlocks blocks = {};  // the fail blink and the delayed clearing

  bool right() const {
    // Every glyph must agree with its flag, so a wrong glyph that is lit fails the code just as a
    // missing right one does.
    for (const auto& position : display)
      for (const auto& glyph : position)
        if (glyph->enabled() != glyph->isCorrect) return false;
    return true;
  }
};

// The indicator shows directly at alpha 0 and blinks once up to 1 and back.
void blinkIndicator(const Room::Object& indicator, std::function<void()> onEnd) {
  indicator->setEnabled(true);
  indicator->setAlpha(0);
  Transition::blink(indicator, Duration::consoleBlink(), {{"alpha", 1}}, 1, std::move(onEnd));
}

}  // namespace

void Room::actionConsoleInteraction(const Objects& buttons, const std::vector<Objects>& display, const Object& ok,
                                    const Object& cancel, const Object& backspace, const Object& failIndicator,
                                    const Object& successIndicator, Predicate predicate, Action onComplete) {
  // A button's index is used directly as the glyph's index in each position, hence the equal
  // sizes.
  for (const auto& position : display)
    Assert(position.size() == buttons.size(), "Console: every display position needs one glyph per button.");
  auto* s = keepPuzzle(Console{buttons, display, ok, cancel, backspace, failIndicator, successIndicator,
                               std::move(predicate), std::move(onComplete)});

  // Ends a block from its timer or tween, unless a tap has ended it before;
  // nothing once the room is disposed.
  const auto endLater = [s, alive = lifetime()](int id) {
    // The record belongs to the room, so the room's lifetime is checked before the pointer is
    // touched; a timer may fire after the room has gone.
    return [s, alive, id] {
      if (!alive.expired()) s->blocks.finish(id);
    };
  };
  // The pointer goes back at once; the glyphs go after the delay.
  const auto clear = [this, s, endLater](bool delayed) {
    // With the pointer back at 0, the next key starts a new code, while a wrong code stays
    // readable for two blink lengths. The hiding is registered as a block, so that it can be ended
    // early by its id or by finishAll.
    s->consolePointer = 0;
    const int id = s->blocks.begin([this, s] {
      for (const auto& position : s->display)
        for (const auto& glyph : position) changeEnabledState(glyph, false);
    });
    Transition::delay(delayed ? 2 * Duration::consoleBlink() : 0, lifetime(), endLater(id));
  };
  const auto check = [this, s, clear, endLater] {
    if (s->right()) {
      // The room is told of the solution before the success indicator starts to blink; the blink
      // is decoration and nothing waits for it.
      s->solved = true;
      switchOffMouse(s->buttons);
      if (s->ok) switchOffMouse({s->ok});
      if (s->cancel) switchOffMouse({s->cancel});
      Utility::execute(s->onComplete);
      if (const auto& success = s->successIndicator) {
        blinkIndicator(success, [success, alive = lifetime()] {
          if (alive.expired()) return;
          // The blink ends back at alpha 0, so the indicator is lit again here to stay visible.
          success->setAlpha(1);
          success->setEnabled(true);
        });
      }
      return;
    }
    clear(true);
    if (const auto& fail = s->failIndicator) {
      // Hiding the indicator is a block of its own beside the clearing, so a key press in the
      // middle of the blink puts it away too.
      const int id = s->blocks.begin([fail] {
        Transition::apply(fail, {{"alpha", 0}});
        fail->setEnabled(false);
      });
      blinkIndicator(fail, endLater(id));
    }
  };

  // A key pressed while a wrong code is being cleared first ends the
  // clearing and the blink, so that it acts as in a replay, where both take
  // no time.
  const Predicate gate = [s] {
    // This runs before the tests, on every key. If the clearing were left pending, it would fire
    // after the new key and hide the glyph just entered along with the old ones.
    s->blocks.finishAll();
    return !s->solved && evaluatePredicate(s->predicate);
  };
  // Captures by reference and may be used only during set-up; the handlers it registers hold their
  // own copies.
  const auto wire = [&](const Object& key, std::function<void()> press) {
    actionUse(key, [press = std::move(press)](const Object&) { press(); }, gate);
    debugTrigger(key, [] { runtime::trace("TODO(Belvik): debug solve console puzzle not implemented yet."); });
  };
  for (std::size_t j = 0; j < buttons.size(); ++j) {
    wire(buttons[j], [this, s, j, check] {
      // With an ok key the display can be full while the player goes on typing; the extra keys are
      // ignored.
      if (s->consolePointer >= s->display.size()) return;
      changeEnabledState(s->display[s->consolePointer][j], true);
      ++s->consolePointer;
      // Without an ok key, the press that fills the last position submits the code: with four
      // positions, the fourth press moves the pointer from 3 to 4 and starts the check.
      if (!s->ok && s->consolePointer == s->display.size()) check();
    });
  }
  // The ok key can submit at any time, even a code that is only partly entered.
  if (ok) wire(ok, check);
  if (cancel) wire(cancel, [clear] { clear(false); });
  if (backspace) {
    wire(backspace, [this, s] {
      runtime::trace("TODO(Belvik): backspace not implemented yet.");
      if (s->consolePointer == 0) return;
      --s->consolePointer;
      for (const auto& glyph : s->display[s->consolePointer]) changeEnabledState(glyph, false);
    });
  }
}

// ---- Wires ----

void Room::actionConnectionInteraction(const Objects& sources, const Objects& destinations,
                                       const std::vector<Objects>& connections, const Object& marker, Predicate predicate,
                                       Action onComplete) {
  Assert(destinations.size() == sources.size(), "Wire puzzle: every source needs its destination.");
  Assert(connections.size() == sources.size(), "Wire puzzle: one row of wires per source needed.");
  for (const auto& row : connections)
    Assert(row.size() == destinations.size(), "Wire puzzle: every row needs one wire per destination.");
  // An end is a source (its index) or a destination (its index + count).
  struct Wires {
    Objects sources, destinations;
    // One row per source and one column per destination; a wire counts as connected while its
    // object is enabled.
    std::vector<Objects> connections;
    Object marker;
    Predicate predicate;
    Action onComplete;
    // The selected end in the shared numbering, or -1. With three sources, end 1 is the second
    // source and end 4 the second destination, since 4 - 3 = 1.
    int selected = -1;
    bool solved = false;

    std::size_t count() const { return sources.size(); }
    bool isSource(int end) const { return end < static_cast<int>(count()); }
    const Object& sprite(int end) const { return isSource(end) ? sources[end] : destinations[end - count()]; }
    bool hasWire(int end) const {
      // Looks along the row for a source and down the column for a destination.
      for (std::size_t k = 0; k < count(); ++k)
        if ((isSource(end) ? connections[end][k] : connections[k][end - count()])->enabled()) return true;
      return false;
    }
  };
  auto* s = keepPuzzle(Wires{sources, destinations, connections, marker, std::move(predicate), std::move(onComplete)});
  const auto removeSourceWires = [this, s](std::size_t source) {
    for (const auto& wire : s->connections[source]) changeEnabledState(wire, false);
  };
  const auto removeWires = [s, removeSourceWires](int end) {
    if (s->isSource(end)) return removeSourceWires(end);
    // A destination does not know its source, so the sources are searched for one wired to it. The
    // source's whole row is then cleared; as a connection frees both its ends first, that row
    // holds no more than the one wire made here.
    for (std::size_t source = 0; source < s->count(); ++source)
      if (s->connections[source][end - s->count()]->enabled()) removeSourceWires(source);
  };
  const Predicate gate = [s] { return !s->solved && evaluatePredicate(s->predicate); };
  const auto tap = [this, s, removeWires](int end) {
    if (s->selected == end) {
      s->selected = -1;
      changeEnabledState(s->marker, false);
    } else if (s->selected != -1) {
      // Both ends are freed before the new wire is shown. This keeps the rule of one wire per end.
      removeWires(end);
      removeWires(s->selected);
      // Two ends of the same side cannot be joined: their wires are removed and the selection
      // ends, but no wire appears.
      if (s->isSource(end) != s->isSource(s->selected)) {
        // The ends may be tapped in either order. With three sources, tapping end 5 while end 1 is
        // selected, or the reverse, gives source 1 and destination 5 - 3 = 2.
        const int source = s->isSource(end) ? end : s->selected;
        const int destination = (s->isSource(end) ? s->selected : end) - static_cast<int>(s->count());
        changeEnabledState(s->connections[source][destination], true);
      }
      s->selected = -1;
      changeEnabledState(s->marker, false);
      // Every wire must match its flag, so a surplus wire keeps the puzzle open as much as a
      // missing one.
      for (const auto& row : s->connections)
        for (const auto& wire : row)
          if (wire->enabled() != wire->isCorrect) return;
      s->solved = true;
      switchOffMouse(s->sources);
      switchOffMouse(s->destinations);
      Utility::execute(s->onComplete);
    } else if (s->hasWire(end)) {
      // Tapping a connected end with nothing selected only pulls its wire; it takes a further tap
      // to select that end.
      removeWires(end);
    } else {
      s->selected = end;
      const auto& region = tapRegion(s->sprite(end));
      placeMarkerAt(s->marker, inMarkerSpace(s->marker, region, {0, 0}));
      changeEnabledState(s->marker, true);
    }
  };
  const auto solver = [] { runtime::trace("NOTE(Belvik): debug solve connection puzzle not implemented yet."); };
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const int source = static_cast<int>(i), destination = static_cast<int>(i + sources.size());
    actionUse(sources[i], [tap, source](const Object&) { tap(source); }, gate);
    actionUse(destinations[i], [tap, destination](const Object&) { tap(destination); }, gate);
    debugTrigger(sources[i], solver);
    debugTrigger(destinations[i], solver);
  }
}

// ---- Reveal ----

void Room::actionExpand(const Object& target, Objects pieces, Predicate predicate, Action onComplete) {
  struct Reveal {
    Object target;
    Objects pieces;
    Predicate predicate;
    Action onComplete;
    // How many pieces are already shown, and also the index of the next one.
    std::size_t shown = 0;
  };
  auto* s = keepPuzzle(Reveal{target, std::move(pieces), std::move(predicate), std::move(onComplete)});
  actionUse(target, [this, s](const Object&) {
    // The tap that shows the last piece goes on to hide the target: with three pieces, the first
    // two taps return below and the third completes. With no pieces at all, the first tap does so
    // at once.
    if (s->shown < s->pieces.size()) changeEnabledState(s->pieces[s->shown++], true);
    if (s->shown < s->pieces.size()) return;
    changeEnabledState(s->target, false);
    Utility::execute(s->onComplete);
  }, [s] { return evaluatePredicate(s->predicate); });
  debugTrigger(target, [s] {
    // The loop normally ends when the target is disabled; the limit of one tap more than there are
    // pieces ends it when the predicate refuses.
    for (std::size_t taps = s->pieces.size() + 1; taps > 0 && s->target->enabled(); --taps) simulateTap(s->target);
  });
}

// ---- Spot the difference ----

void Room::actionSpotDifference(const Objects& spots, const Objects& markers, Predicate predicate, Action onComplete) {
  Assert(spots.size() == markers.size(), "spots.length != markers.length");
  struct Spots {
    Objects spots;
    Action onComplete;
  };
  auto* s = keepPuzzle(Spots{spots, std::move(onComplete)});
  // Runs as the completion of each flip, after the tapped spot has been disabled, so the flip that
  // hides the last spot reports the solution. No counter is kept; the enabled states are the
  // progress.
  const Action check = [s] {
    if (std::none_of(s->spots.begin(), s->spots.end(), [](const Object& spot) { return spot->enabled(); }))
      Utility::execute(s->onComplete);
  };
  for (std::size_t i = 0; i < spots.size(); ++i) {
    actionFlip(spots[i], markers[i], predicate, check);
    debugTrigger(spots[i], [s] {
      for (const auto& spot : s->spots)
        if (spot->enabled()) simulateTap(spot);
    });
  }
}

// ---- Exchange ----

void Room::actionExchangePuzzle(const Objects& spots, const std::vector<Objects>& individualElements,
                                const Objects& itemCollection, Action onComplete, Predicate predicate) {
  Assert(individualElements.size() == spots.size(), "Exchange puzzle: every spot needs its list of objects.");
  // Item k is represented at every spot by the object at index k, so each list must be as long as
  // the item collection.
  for (const auto& objects : individualElements)
    Assert(objects.size() == itemCollection.size(), "Exchange puzzle: every spot needs one object per item.");
  struct Exchange {
    Objects spots;
    std::vector<Objects> objects;
    Objects items;
    Action onComplete;
    Predicate predicate;
    // Both lists are filled after the record is stored, since their predicates are built by the
    // room's own methods.
    std::vector<Predicate> spotEmpty = {};     // per spot: all its objects hidden
    std::vector<Predicate> itemSelected = {};  // per item: selected, and then used up
    bool solved = false;
  };
  auto* s = keepPuzzle(Exchange{spots, individualElements, itemCollection, std::move(onComplete), std::move(predicate)});
  for (const auto& objects : individualElements)
    s->spotEmpty.push_back(predicateMultiple({objects.begin(), objects.end()},
                                             [this](const Flippable& o) { return predicateDisabled(o); }));
  for (const auto& item : itemCollection) s->itemSelected.push_back(predicateItem(item));
  const Predicate gate = [s] { return !s->solved && evaluatePredicate(s->predicate); };
  for (std::size_t i = 0; i < spots.size(); ++i) {
    actionUse(spots[i], [this, s, i](const Object&) {
      const auto& objects = s->objects[i];
      // An empty spot takes the selected item. Asking itemSelected also removes that item from the
      // inventory, so it is asked only here. If no item of the collection is selected, the spot
      // stays empty.
      if (s->spotEmpty[i]()) {
        for (std::size_t k = 0; k < s->items.size(); ++k)
          if (s->itemSelected[k]()) changeEnabledState(objects[k], true);
      } else {
        // An occupied spot gives back what it holds and takes nothing in the same tap, even with
        // an item selected; placing that one needs a second tap.
        for (std::size_t k = 0; k < s->items.size(); ++k) {
          if (!objects[k]->enabled()) continue;
          changeEnabledState(objects[k], false);
          actionAddItem(s->items[k])();
        }
      }
      // Tested after both placing and taking back. All spots count: every right object must be
      // shown and every other one hidden.
      for (const auto& spot : s->objects)
        for (const auto& object : spot)
          if (object->enabled() != object->isCorrect) return;
      s->solved = true;
      switchOffMouse(s->spots);
      Utility::execute(s->onComplete);
    }, gate);
  }
}

// ---- Pile ----

void Room::actionPile(const Objects& surroundingParts, const Objects& partsOnPile, const Object& pileArea,
                      const Object& marker, Predicate predicate, Action onComplete) {
  // Part i and the object at index i on the pile stand for the same thing; whenever one is hidden,
  // the other is shown.
  Assert(surroundingParts.size() == partsOnPile.size(), "Pile: every part needs its object on the pile.");
  auto* pile = partsOnPile.empty() ? nullptr : partsOnPile.front()->parent();
  for (const auto& part : partsOnPile)
    Assert(part->parent() == pile, "Pile: the objects on the pile must share one parent.");
  // Child indices are used below as heights in the pile, from 0 to the count less one. A foreign
  // child would shift them and break the order test.
  Assert(!pile || pile->numChildren() == static_cast<int>(partsOnPile.size()),
         "Pile: the objects on the pile must be the only children of their parent.");
  struct Pile {
    Objects parts, onPile;
    Object area, marker;
    Predicate predicate;
    Action onComplete;
    runtime::DisplayObjectContainer* pile;
    // The top of the visible stack: children 0 up to this index are shown and those above it are
    // hidden. It starts at -1, an empty pile, so the objects on the pile are expected to be hidden
    // at set-up.
    int lastVisibleIndex = -1;
    int selected = -1;
    bool solved = false;

    int count() const { return static_cast<int>(onPile.size()); }
    // The first object listed must lie on top. With three objects, onPile[0] has to be child 2,
    // onPile[1] child 1 and onPile[2] child 0, so the last one listed must be placed first.
    bool inOrder() const {
      for (int k = 0; k < count(); ++k)
        if (pile->getChildAt(count() - 1 - k) != onPile[k]) return false;
      return true;
    }
    // Shared by the tap that completes the pile and the debug solver, so both end the puzzle in
    // the same way.
    void finish() {
      solved = true;
      switchOffMouse(parts);
      switchOffMouse(onPile);
      switchOffMouse({area});
      Utility::execute(onComplete);
    }
  };
  auto* s = keepPuzzle(Pile{surroundingParts, partsOnPile, pileArea, marker, std::move(predicate),
                            std::move(onComplete), pile});
  const Predicate gate = [s] { return !s->solved && evaluatePredicate(s->predicate); };
  for (std::size_t i = 0; i < surroundingParts.size(); ++i) {
    actionUse(surroundingParts[i], [this, s, i](const Object&) {
      if (s->selected == static_cast<int>(i)) {
        s->selected = -1;
        changeEnabledState(s->marker, false);
        return;
      }
      // Choosing another part while one is selected simply moves the selection and the marker to
      // it.
      s->selected = static_cast<int>(i);
      const auto& region = tapRegion(s->parts[i]);
      // The bounds are taken in the region's own space, which is what inMarkerSpace expects, and
      // give the centre even when the drawing does not begin at the origin.
      const auto bounds = region.bounds(&region);
      placeMarkerAt(s->marker, inMarkerSpace(s->marker, region, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
      changeEnabledState(s->marker, true);
    }, gate);
    debugTrigger(surroundingParts[i], [this, s] {
      changeEnabledState(s->marker, false);
      s->selected = -1;
      for (const auto& part : s->parts) changeEnabledState(part, false);
      // The children are set from the top index downwards, so each move leaves those already
      // placed above it where they are.
      for (int k = 0; k < s->count(); ++k) {
        s->pile->setChildIndex(s->onPile[k], s->count() - 1 - k);
        changeEnabledState(s->onPile[k], true);
      }
      s->lastVisibleIndex = s->count() - 1;
      s->finish();
    });
  }
  actionUse(pileArea, [this, s](const Object&) {
    if (s->selected != -1) {
      const auto& onPile = s->onPile[s->selected];
      // The new object goes directly above the visible ones, so the index is raised before it is
      // used as the target.
      ++s->lastVisibleIndex;
      const int from = s->pile->getChildIndex(onPile.get());
      if (from != s->lastVisibleIndex) {
        // The two children trade places; the visible ones below stay put. With children A B C D,
        // only A visible and D placed, D moves to 1, giving A D B C, and B then to 3, giving A D C
        // B.
        const auto other = s->pile->getChildAt(s->lastVisibleIndex);
        s->pile->setChildIndex(onPile, s->lastVisibleIndex);
        s->pile->setChildIndex(other, from);
      }
      changeEnabledState(onPile, true);
      changeEnabledState(s->parts[s->selected], false);
      s->selected = -1;
      changeEnabledState(s->marker, false);
      // The order is tested only once all parts are on the pile. If it is wrong, the player has to
      // take objects off from the top again.
      if (s->lastVisibleIndex == s->count() - 1 && s->inOrder()) s->finish();
    } else if (s->lastVisibleIndex >= 0) {
      const auto top = s->pile->getChildAt(s->lastVisibleIndex);
      const auto found = std::find(s->onPile.begin(), s->onPile.end(), top);
      // The object keeps its child index when it is taken off; lowering the mark is enough to
      // count it among the hidden ones.
      --s->lastVisibleIndex;
      if (found == s->onPile.end()) return;
      changeEnabledState(*found, false);
      changeEnabledState(s->parts[found - s->onPile.begin()], true);
    }
  }, gate);
}

}  // namespace quorvel::escapes
