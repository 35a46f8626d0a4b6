#include <algorithm>
#include <string>

#include "quorvel/escapes/Game.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {
namespace {

constinit std::vector<int> answerState;

std::span<const std::string_view> currentSteps() {
  if (Game::currentRoom < 1 || Game::currentRoom > Game::ROOM_COUNT) return {};
  return Game::answerAry[Game::currentRoom - 1];
}

// Sets an open step to the given mark; done and revealed steps keep theirs.
void mark(unsigned index, int state, [[maybe_unused]] std::string_view what) {
  // The state belongs to the current room unless someone moved the room
  // without starting its steps afresh; then only the common part counts.
  const auto steps = currentSteps();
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

void Game::setCurAnsState() { answerState.assign(currentSteps().size(), STEP_OPEN); }

const std::vector<int>& Game::getCurAnswerState() { return answerState; }

std::span<const std::string_view> Game::getCurAnswerTexts() { return currentSteps(); }

void Game::passAnswer(unsigned index) { mark(index, STEP_DONE, "done"); }

void Game::getAnswer(unsigned index) { mark(index, STEP_REVEALED, "revealed"); }

void Game::objectStateChanged(std::string_view key) { fire(objectTriggers, key); }

void Game::itemAdded(std::string_view assetName) { fire(itemAddedTriggers, assetName); }

void Game::itemRemoved(std::string_view assetName) { fire(itemRemovedTriggers, assetName); }

}  // namespace quorvel::escapes
