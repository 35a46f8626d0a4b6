#include <algorithm>
#include <string>

#include "quorvel/core/Session.h"
#include "quorvel/escapes/Game.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {
namespace {

std::span<const std::string_view> currentSteps() {
  const int room = Game::currentRoom();
  if (room < 1 || room > Game::ROOM_COUNT) return {};
  return Game::answerAry[room - 1];
}

// Sets an open step to the given mark; done and revealed steps keep theirs.
void mark(unsigned index, int state, [[maybe_unused]] std::string_view what) {
  // The state belongs to the current room unless someone moved the room
  // without starting its steps afresh; then only the common part counts.
  const auto steps = currentSteps();
  std::vector<int>& answerState = Game::state().answerState;
  if (index >= std::min(answerState.size(), steps.size())) return;
  if (answerState[index] != Game::STEP_OPEN) return;
  answerState[index] = state;
#ifdef DRELMOOR_DEBUG
  runtime::trace("Tip step " + std::to_string(index) + " " + std::string(what) + ": " +
                 std::string(steps[index]));
#endif
}

void fire(std::span<const Game::Trigger> table, std::string_view key) {
  auto it = std::ranges::lower_bound(table, key, {}, &Game::Trigger::key);
  if (it != table.end() && it->key == key) Game::passAnswer(it->step);
}

}  // namespace

Game::State& Game::state() { return core::Session::get<State>(); }

void Game::setCurAnsState() { state().answerState.assign(currentSteps().size(), STEP_OPEN); }

const std::vector<int>& Game::getCurAnswerState() { return state().answerState; }

std::span<const std::string_view> Game::getCurAnswerTexts() { return currentSteps(); }

void Game::passAnswer(unsigned index) { mark(index, STEP_DONE, "done"); }

void Game::getAnswer(unsigned index) { mark(index, STEP_REVEALED, "revealed"); }

void Game::objectStateChanged(std::string_view key) { fire(objectTriggers, key); }

void Game::itemAdded(std::string_view assetName) { fire(itemAddedTriggers, assetName); }

void Game::itemRemoved(std::string_view assetName) { fire(itemRemovedTriggers, assetName); }

}  // namespace quorvel::escapes
