// The lock puzzles of Room: series actions, combination and sequence locks,
// the item sequence, memory, the safe dial and the rotation sequence.
//
// Every puzzle keeps its state in a record the room owns (keepPuzzle); the
// handlers on the puzzle's objects refer to it, never to the objects
// themselves, so no object holds itself alive through its own handlers.
#include <algorithm>
#include <string>

#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/Series.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/puzzles/PressHistory.h"
#include "quorvel/escapes/puzzles/SafeDial.h"
#include "quorvel/escapes/puzzles/TimedBlocks.h"
#include "quorvel/util/Assert.h"
#include "quorvel/util/Duration.h"
#include "quorvel/util/Transition.h"
#include "quorvel/util/Utility.h"
#include "runtime/MouseEvent.h"
#include "runtime/System.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

using util::Assert;
using util::Duration;
using util::Transition;
using util::Utility;

namespace {

// The position of the one state that `test` holds for; wiring stops with a
// message naming `what` when there isn't exactly one.
template <class Test>
int onlyState(const Room::Objects& states, Test test, const std::string& what) {
  int found = -1, count = 0;
  for (std::size_t k = 0; k < states.size(); ++k)
    if (test(*states[k])) found = static_cast<int>(k), ++count;
  Assert(count == 1, what + ": " + std::to_string(count) + " found, exactly one needed.");
  return found;
}

bool validIndex(int index, const Room::Objects& list) { return index >= 0 && index < static_cast<int>(list.size()); }

}  // namespace

// ---- Common to every puzzle ----

void Room::debugTrigger(const Object& sprite, Action callback) {
  // Outside debug builds, or with an empty callback, no listener is added, so players can't reach
  // these shortcuts by a right click.
  if (!runtime::System::isDebugBuild() || !callback) return;
  sprite->addEventListener(runtime::MouseEvent::RIGHT_MOUSE_UP, lifetime(),
                           [callback = std::move(callback)](runtime::Event&) { callback(); });
}

// Null entries are skipped. Both flags are cleared, so neither an object nor the children inside
// it take the mouse.
void Room::switchOffMouse(const Objects& objects) {
  for (const auto& object : objects) {
    if (!object) continue;
    object->setMouseEnabled(false);
    object->setMouseChildren(false);
  }
}

// The event carries the global position of the object's own origin and goes through the same
// handlers as a real tap, predicates included. The debug solvers rely on the handlers having run
// when this returns.
void Room::simulateTap(const Object& object) {
  const auto at = object->localToGlobal({0, 0});
  runtime::MouseEvent up(runtime::MouseEvent::MOUSE_UP, true, at.x, at.y, 0, 0);
  object->dispatchEvent(up);
}

// ---- Series actions ----

namespace {

// What a series action needs when it runs. The target is null for the next and previous actions,
// which don't read it.
struct SeriesAction {
  std::shared_ptr<Series> series;
  Room::Object target;
  Room::Action onCorrect;
};

}  // namespace

// The returned action holds the room and a plain pointer to the kept record, so it must not
// outlive the room. onCorrect runs after every move that ends on a correct series, not just the
// first time.
Room::Action Room::actionSeriesNext(std::shared_ptr<Series> series, Action onCorrect) {
  auto* s = keepPuzzle(SeriesAction{std::move(series), nullptr, std::move(onCorrect)});
  return [this, s] {
    s->series->next(*this);
    if (s->series->correct()) Utility::execute(s->onCorrect);
  };
}

Room::Action Room::actionSeriesSet(std::shared_ptr<Series> series, Object target, Action onCorrect) {
  auto* s = keepPuzzle(SeriesAction{std::move(series), std::move(target), std::move(onCorrect)});
  return [this, s] {
    // The move comes first and correct() is asked afterwards, so setting a target that is already
    // selected can run onCorrect again.
    s->series->setSelected(*this, s->target);
    if (s->series->correct()) Utility::execute(s->onCorrect);
  };
}

Room::Action Room::actionSeriesPrevious(std::shared_ptr<Series> series, Action onCorrect) {
  auto* s = keepPuzzle(SeriesAction{std::move(series), nullptr, std::move(onCorrect)});
  return [this, s] {
    s->series->previous(*this);
    if (s->series->correct()) Utility::execute(s->onCorrect);
  };
}

// ---- Combination locks ----

namespace {

// One record serves both kinds of lock. The lists run in parallel: states[i] holds the states of
// dials[i], and current[i] is an index into states[i]. The single lock compares current with
// correct, the multi lock compares it with each entry of solutions.
struct CombinationLock {
  Room::Objects dials;
  std::vector<Room::Objects> states;
  std::string name;
  Room::Predicate predicate;
  bool animate = false;
  // With two dials, current {2, 0} means that states[0][2] and states[1][0] are shown. The correct
  // list stays empty in a multi lock.
  std::vector<int> current = {}, correct = {};
  bool solved = false;
  Room::Action onSolved = {};
  // Multi combination lock only.
  std::vector<std::vector<int>> solutions = {};
  std::vector<Room::Action> onSolvedEach = {}, onChangeTo = {}, onChangeFrom = {};

  // Wiring checks and the start states: every dial shows exactly one state.
  void setUp(bool needsCorrect) {
    // Comes before the loop, which reads states[i] for every dial without a further check.
    Assert(dials.size() == states.size(), name + " lock: " + std::to_string(dials.size()) + " dials but " +
                                              std::to_string(states.size()) + " lists of states.");
    for (std::size_t i = 0; i < dials.size(); ++i) {
      const std::string dial = name + " lock, dial " + dials[i]->name();
      // The start position is read from the enabled flags as the room was built. Exactly one shown
      // state per dial also means that no list of states is empty, so the remainder in step never
      // divides by zero.
      current.push_back(onlyState(states[i], [](const auto& s) { return s.enabled(); }, dial + ", shown state"));
      if (needsCorrect)
        correct.push_back(onlyState(states[i], [](const auto& s) { return s.isCorrect; }, dial + ", correct state"));
    }
  }

  // Dial i on to its next state: the message, the old state out, the new in.
  void step(Room& room, std::size_t i) {
    // The index wraps around: on a dial with four states, 3 becomes (3 + 1) % 4 = 0. The new index
    // is stored before the message goes out, so a listener that asks for the current position gets
    // the new one.
    const int old = current[i];
    const int now = (old + 1) % static_cast<int>(states[i].size());
    current[i] = now;
    room.emit(name + ".next");
    room.changeEnabledState(states[i][old], false, animate);
    room.changeEnabledState(states[i][now], true, animate);
  }

  void runMatching(const std::vector<Room::Action>& callbacks) const {
    // An empty list means that this optional callback wasn't wired. Otherwise the list has one
    // entry per solution, which makes callbacks[s] valid, and every solution equal to the current
    // position runs its own entry.
    if (callbacks.empty()) return;
    for (std::size_t s = 0; s < solutions.size(); ++s)
      if (solutions[s] == current) Utility::execute(callbacks[s]);
  }
};

}  // namespace

void Room::actionCombinationLock(const Objects& locks, const std::vector<Objects>& combinations, Action onSolved,
                                 std::optional<std::string> name, Predicate predicate, bool animate) {
  // Without a name, the text "null" stands in both the wiring messages and the message sent on
  // each step.
  auto* lock = keepPuzzle(CombinationLock{locks, combinations, name.value_or("null"), std::move(predicate), animate});
  lock->onSolved = std::move(onSolved);
  lock->setUp(true);
  // Once solved is set the gate refuses every tap, whatever the room's predicate says.
  const Predicate gate = [lock] { return !lock->solved && evaluatePredicate(lock->predicate); };
  for (std::size_t i = 0; i < locks.size(); ++i) {
    actionUse(locks[i], [this, lock, i](const Object&) {
      // The comparison happens only after a step, so a lock built with its correct states already
      // shown isn't solved until a dial has been turned away and back.
      lock->step(*this, i);
      if (lock->solved || lock->current != lock->correct) return;
      // Set before the callback runs, so a tap made from inside onSolved is refused by the gate
      // and can't solve the lock twice.
      lock->solved = true;
      switchOffMouse(lock->dials);
      Utility::execute(lock->onSolved);
    }, gate);
    // Once around each dial at most: taps a predicate refuses don't turn it.
    debugTrigger(locks[i], [lock] {
      // With five states, a dial at 3 whose correct state is 1 gets three taps: 3 to 4, 4 to 0, 0
      // to 1. The position is read again before each tap, and a dial that is already right gets
      // none.
      for (std::size_t k = 0; k < lock->dials.size(); ++k)
        for (std::size_t taps = lock->states[k].size(); taps > 0 && lock->current[k] != lock->correct[k]; --taps)
          simulateTap(lock->dials[k]);
    });
  }
}

void Room::actionMultiCombinationLock(const Objects& locks, const std::vector<Objects>& combinations, const Object& button,
                                      std::vector<std::vector<int>> solutions, std::vector<Action> onSolved,
                                      std::vector<Action> onChangeTo, std::vector<Action> onChangeFrom,
                                      std::optional<std::string> name, Predicate predicate, bool animate) {
  auto* lock = keepPuzzle(CombinationLock{locks, combinations, name.value_or("null"), std::move(predicate), animate});
  // No state needs to be marked correct here, because the solutions give the wanted positions as
  // lists of indices.
  lock->setUp(false);
  // The change-to and change-from lists may be left empty as a whole, but a list that is given
  // must match the solutions one to one, since runMatching uses the same index for both.
  const auto perSolution = [&](const std::vector<Action>& list, bool optional, const char* what) {
    Assert((optional && list.empty()) || list.size() == solutions.size(),
           lock->name + " lock: one " + what + " callback per solution needed.");
  };
  for (const auto& solution : solutions)
    Assert(solution.size() == locks.size(), lock->name + " lock: a solution must give one state per dial.");
  perSolution(onSolved, false, "solved");
  perSolution(onChangeTo, true, "change-to");
  perSolution(onChangeFrom, true, "change-from");
  // Moved only after the checks, because perSolution reads the size of this very list by
  // reference.
  lock->solutions = std::move(solutions);
  lock->onSolvedEach = std::move(onSolved);
  lock->onChangeTo = std::move(onChangeTo);
  lock->onChangeFrom = std::move(onChangeFrom);
  for (std::size_t i = 0; i < locks.size(); ++i) {
    actionUse(locks[i], [this, lock, i](const Object&) {
      // The order matters: change-from has to see the position before the step and change-to the
      // one after it. With the solution {1, 2} and the dials at {1, 1}, a tap on the second dial
      // runs its change-to, and the next tap runs its change-from.
      lock->runMatching(lock->onChangeFrom);
      lock->step(*this, i);
      lock->runMatching(lock->onChangeTo);
    }, [lock] { return evaluatePredicate(lock->predicate); });
  }
  // Turning the dials to a solution isn't enough: onSolved runs on a tap of the button, and again
  // on each later tap that still finds a match.
  actionUse(button, [lock](const Object&) { lock->runMatching(lock->onSolvedEach); });
}

// ---- Sequence locks ----

namespace {

// An index in a sequence is a position in buttons. The blinks go by the same position, but the
// list may be shorter than the buttons or hold nulls, and such a button doesn't flash. Entry n of
// onSolved belongs to entry n of sequences.
struct SequenceLock {
  Room::Objects buttons;
  Room::Objects blinks;
  double blinkTimeMultiplier;
  std::vector<std::vector<int>> sequences;
  std::vector<Room::Action> onSolved;
  Room::Predicate predicate;
  puzzles::PressHistory history{0};

  // The blink object of a pressed button flashes once: from alpha 0 up to
  // its start alpha and back, staying shown at alpha 0.
  void blink(std::size_t i) const {
    if (i >= blinks.size() || !blinks[i]) return;
    const auto& light = blinks[i];
    // A second press during a flash ends the running one, so that the two don't both drive the
    // alpha.
    Transition::stop(light);
    // Shown first: with animation off the fade-in ends at once at full
    // alpha, and the blink must still start (and end) at 0.
    light->setEnabled(true);
    light->setAlpha(0);
    Transition::blink(light, Duration::sequenceBlink() * blinkTimeMultiplier, {{"alpha", light->startAlpha()}});
  }
};

}  // namespace

void Room::actionSequenceLock(const Objects& locks, std::vector<int> combinations, Action onSolved, Predicate predicate,
                              Objects blinks, double blinkTimeMultiplier) {
  // The single lock is a multi lock with one sequence. This extra record lets its own callback
  // switch off the buttons and lets the debug trigger replay the sequence.
  struct Wiring {
    Objects buttons;
    std::vector<int> sequence;
    Action onSolved;
  };
  // The sequence is copied here, as the call below moves it away.
  auto* lock = keepPuzzle(Wiring{locks, combinations, std::move(onSolved)});
  actionMultiSequenceLock(locks, {std::move(combinations)}, {[lock] {
                            switchOffMouse(lock->buttons);
                            Utility::execute(lock->onSolved);
                          }},
                          std::move(predicate), std::move(blinks), blinkTimeMultiplier);
  for (const auto& button : locks) {
    debugTrigger(button, [lock] {
      // An index outside the buttons is skipped, so the list is never read out of range.
      for (int index : lock->sequence)
        if (validIndex(index, lock->buttons)) simulateTap(lock->buttons[index]);
    });
  }
}

void Room::actionMultiSequenceLock(const Objects& locks, std::vector<std::vector<int>> combinationsList,
                                   std::vector<Action> onSolvedList, Predicate predicate, Objects blinks,
                                   double blinkTimeMultiplier) {
  Assert(onSolvedList.size() == combinationsList.size(), "Sequence lock: one callback per sequence needed.");
  // The history must be able to hold the longest sequence: with lengths 3 and 5 it is made for 5
  // presses.
  std::size_t longest = 0;
  for (const auto& sequence : combinationsList) longest = std::max(longest, sequence.size());
  auto* lock = keepPuzzle(SequenceLock{locks, std::move(blinks), blinkTimeMultiplier, std::move(combinationsList),
                                       std::move(onSolvedList), std::move(predicate), puzzles::PressHistory(longest)});
  for (std::size_t i = 0; i < locks.size(); ++i) {
    actionUse(locks[i], [lock, i](const Object&) {
      lock->history.press(static_cast<int>(i));
      lock->blink(i);
      if (auto match = lock->history.firstMatch(lock->sequences)) {
        // Cleared before the callback, so presses used for one match don't count towards the next.
        // With the sequence {1, 1}, three presses of button 1 give one match, and a fourth is
        // needed for the second.
        lock->history.clear();
        Utility::execute(lock->onSolved[*match]);
      }
    }, [lock] { return evaluatePredicate(lock->predicate); });
  }
}

// ---- Item sequence ----

void Room::actionItemSequence(const Object& target, Objects items, std::vector<int> combinations, Action onSolved,
                              Predicate predicate) {
  // Checked at wiring time because the tap handler indexes items with these entries directly. It
  // must stay ahead of the moves below, which empty both lists.
  for (int index : combinations)
    Assert(validIndex(index, items),
           "Item sequence " + target->name() + ": order entry " + std::to_string(index) + " names no item.");
  struct ItemSequence {
    Object target;
    Objects items;
    std::vector<int> order;
    Action onSolved;
    Predicate predicate;
    std::size_t successfulAttempts = 0;
  };
  auto* s = keepPuzzle(ItemSequence{target, std::move(items), std::move(combinations), std::move(onSolved),
                                    std::move(predicate)});
  actionUse(target, [this, s](const Object&) {
    const Object selected = inventory().selectedItem();
    // A tap with nothing selected, or with an item that isn't part of this puzzle, changes nothing
    // and keeps the progress made so far.
    if (!selected || std::find(s->items.begin(), s->items.end(), selected) == s->items.end()) return;
    // Guards the index below. It also means that an empty order is never solved.
    if (s->successfulAttempts >= s->order.size()) return;
    if (selected == s->items[s->order[s->successfulAttempts]]) {
      if (++s->successfulAttempts == s->order.size()) {
        // On the last right item every listed item still held is removed, including any that the
        // order doesn't use. The return then skips the lines that would hand the last one back.
        switchOffMouse({s->target});
        for (const auto& item : s->items)
          if (inventory().hasItem(item)) inventory().removeItem(item);
        Utility::execute(s->onSolved);
        return;
      }
    } else {
      // Any wrong item starts the order over, even the one that comes first in it. With the order
      // {2, 0, 1}, giving item 2 twice leaves the count at 0, so item 2 has to be given once more.
      s->successfulAttempts = 0;
    }
    // Until the puzzle is solved the item isn't used up: it is taken out and put straight back,
    // after a right try as after a wrong one.
    inventory().removeItem(selected);
    inventory().addItem(selected);
  }, [s] { return evaluatePredicate(s->predicate); });
  debugTrigger(target, [this, s] {
    // The shortcut needs the whole list of items in the inventory and does nothing if one is
    // missing.
    for (const auto& item : s->items)
      if (!inventory().hasItem(item)) return;
    for (int index : s->order) {
      inventory().setSelectedItem(s->items[index]);
      simulateTap(s->target);
    }
  });
}

// ---- Memory ----

namespace {

// The first half of cards comes from the x list and the second half from the y list, and two cards
// belong together when their pair numbers are equal. Whether a card is matched isn't stored apart:
// a matched card is one whose mouse input is off.
struct Memory {
  struct Card {
    Room::Object sprite;
    std::shared_ptr<Series> series;
    std::size_t pair;
    bool mouseChildren;  // as built, given back with the mouse input
  };
  std::vector<Card> cards;
  Room::Action onSolved;
  Room::Predicate predicate;
  bool hard = false;
  // Points into cards and is null when no card waits for its partner.
  const Card* opened = nullptr;
  bool blocked = false;
  // Filled in hard mode only, with the series of the pairs found since the last mistake. The cards
  // own these series.
  std::vector<Series*> solvedSeries;
  puzzles::TimedBlocks blocks;

  // Children get the mouse back only if the card was built that way, so switching a card off and
  // on again leaves it as it was.
  void mouseInput(const Card& card, bool on) const {
    card.sprite->setMouseEnabled(on);
    card.sprite->setMouseChildren(on && card.mouseChildren);
  }
  bool allDone() const {
    return std::none_of(cards.begin(), cards.end(), [](const Card& c) { return c.sprite->mouseEnabled(); });
  }
};

}  // namespace

void Room::actionMemory(const Objects& cardsX, const std::vector<Objects>& combinationsX, const Objects& cardsY,
                        const std::vector<Objects>& combinationsY, Action onSolved, std::optional<std::string> name,
                        Predicate predicate, bool hard) {
  const std::string seriesName = name.value_or("null");
  Assert(cardsX.size() == combinationsX.size() && cardsY.size() == combinationsY.size(),
         seriesName + " memory: every card needs its list of faces.");
  Assert(cardsX.size() == cardsY.size(), seriesName + " memory: the two lists of cards must pair up.");
  Memory* state = keepPuzzle(Memory{});
  state->onSolved = std::move(onSolved);
  state->predicate = std::move(predicate);
  state->hard = hard;
  state->cards.reserve(cardsX.size() * 2);
  for (std::size_t i = 0; i < cardsX.size(); ++i)
    state->cards.push_back({cardsX[i], std::make_shared<Series>(seriesName, combinationsX[i]), i, cardsX[i]->mouseChildren()});
  for (std::size_t i = 0; i < cardsY.size(); ++i)
    state->cards.push_back({cardsY[i], std::make_shared<Series>(seriesName, combinationsY[i]), i, cardsY[i]->mouseChildren()});

  // A tap during the flip-back first turns the pair back, so that it acts as
  // in a replay, where the flip-back takes no time.
  const Predicate gate = [state] {
    // Must come before the test: the flip-back that it runs is what clears blocked and opened.
    state->blocks.finishAll();
    return !state->blocked && evaluatePredicate(state->predicate);
  };
  for (const auto& card : state->cards) {
    // The handlers keep this address, so the list of cards must not grow or be reordered once
    // wiring is done.
    const Memory::Card* self = &card;
    const Action cardLogic = [this, state, self] {
      if (!state->opened) {
        state->opened = self;
        // The opened card stops taking taps. A second tap on it would compare its pair number with
        // itself and count as a match.
        state->mouseInput(*self, false);
      } else if (state->opened->pair == self->pair) {
        if (state->hard) {
          state->solvedSeries.push_back(state->opened->series.get());
          state->solvedSeries.push_back(self->series.get());
        }
        // The first card lost its input when it was opened, so only the second is left to switch
        // off. This has to happen before allDone, which counts the cards that still take the
        // mouse.
        state->mouseInput(*self, false);
        state->opened = nullptr;
        if (state->allDone()) Utility::execute(state->onSolved);
      } else {
        // Only the first card needs its input back, since the second never lost it. The opened
        // pointer stays set until the flip-back, which still has to turn that card.
        state->mouseInput(*state->opened, true);
        state->blocked = true;
        const int id = state->blocks.begin([this, state, self] {
          state->opened->series->previous(*this);
          self->series->previous(*this);
          // In hard mode one mistake undoes everything: all cards take taps again and each pair
          // found so far turns back one face as well.
          if (state->hard) {
            for (const auto& c : state->cards) state->mouseInput(c, true);
            for (Series* series : state->solvedSeries) series->previous(*this);
            state->solvedSeries.clear();
          }
          state->opened = nullptr;
          state->blocked = false;
        });
        // The timer ends the flip-back by its id if no tap has ended it earlier through the gate.
        Transition::delay(Duration::memoryFlip(), lifetime(), [state, id] { state->blocks.finish(id); });
      }
    };
    // The tap itself turns the card to its next face, which is the step that previous takes back
    // after a mismatch.
    actionUse(card.sprite, [this, self](const Object&) { self->series->next(*this); }, gate, cardLogic);
    debugTrigger(card.sprite, [state] {
      if (state->opened) {
        runtime::trace("Memory: one card is opened.");
        return;
      }
      // With eight cards there are four pairs, so cards 0 and 4 are tapped, then 1 and 5, and so
      // on. Matched cards have their input off and are passed over.
      const std::size_t pairs = state->cards.size() / 2;
      for (std::size_t i = 0; i < pairs; ++i)
        for (const Memory::Card* c : {&state->cards[i], &state->cards[i + pairs]})
          if (c->sprite->mouseEnabled()) simulateTap(c->sprite);
    });
  }
}

// ---- Safe dial ----

void Room::actionRotationLock(const Object& left, const Object& right, const Object& lock, int turns,
                              std::vector<int> combinations, Predicate predicate, Action onComplete) {
  struct RotationLock {
    Object left, right, lock;
    puzzles::SafeDial dial;
    Predicate predicate;
    Action onComplete;
  };
  auto* s = keepPuzzle(RotationLock{left, right, lock, puzzles::SafeDial(turns, std::move(combinations)),
                                    std::move(predicate), std::move(onComplete)});
  // Makes the handler for one side: -1 for the left object and +1 for the right. Both share one
  // dial, so the order of turns across the two sides counts.
  const auto turn = [s, turns](int direction) {
    return [s, turns, direction](const Object&) {
      if (s->dial.complete()) return;
      // A false result ends the puzzle: both sides are switched off and the callback runs, without
      // a rotation for that last turn.
      if (!s->dial.turn(direction)) {
        switchOffMouse({s->left, s->right});
        Utility::execute(s->onComplete);
        return;
      }
      Transition::stop(s->lock);
      // A fixed quarter turn time, none while animation is off (a replay).
      const double seconds = Duration::essentialAnimationEnabled() ? 0.25 : 0;
      // The step is relative to the present rotation: with 12 turns, the left side takes off 30
      // degrees and the right side adds 30.
      Transition::to(s->lock, seconds, {{"rotation", s->lock->rotation() + direction * 360.0 / turns}});
    };
  };
  const Predicate gate = [s] { return evaluatePredicate(s->predicate); };
  actionUse(left, turn(-1), gate);
  actionUse(right, turn(+1), gate);
}

// ---- Rotation sequence ----

void Room::actionRotationSequence(const Objects& buttons, const Object& rotatingElement, std::vector<int> sequence,
                                  Predicate predicate, Action onComplete) {
  struct RotationSequence {
    Objects buttons;
    Object element;
    std::vector<int> sequence;
    Predicate predicate;
    Action onComplete;
    puzzles::PressHistory lastIndicies;
    bool solved = false;
  };
  // Read before the sequence is moved into the record. Inside the braces the move comes first, and
  // the size could be that of an emptied list.
  const std::size_t length = sequence.size();
  auto* s = keepPuzzle(RotationSequence{buttons, rotatingElement, std::move(sequence), std::move(predicate),
                                        std::move(onComplete), puzzles::PressHistory(length)});
  const Predicate gate = [s] { return !s->solved && evaluatePredicate(s->predicate); };
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    actionUse(buttons[i], [s, i](const Object&) {
      s->lastIndicies.press(static_cast<int>(i));
      Transition::stop(s->element);
      const double step = 360.0 / static_cast<double>(s->buttons.size());
      // The angle belongs to the button and doesn't add up over presses: with eight buttons the
      // step is 45 degrees, so button 3 always turns the element to 135.
      Transition::to(s->element, Duration::puzzleRotation(), {{"rotation", static_cast<double>(i) * step}});
      // Only the latest presses count, so a mistake needs no reset. For the sequence {0, 2}, the
      // presses 1, 0, 2 solve it.
      if (!s->lastIndicies.endsWith(s->sequence)) return;
      // Set ahead of the callback, so that the gate already refuses taps while onComplete runs.
      s->solved = true;
      switchOffMouse(s->buttons);
      Utility::execute(s->onComplete);
    }, gate);
    debugTrigger(buttons[i], [s] {
      for (int index : s->sequence)
        if (validIndex(index, s->buttons)) simulateTap(s->buttons[index]);
    });
  }
}

}  // namespace quorvel::escapes
