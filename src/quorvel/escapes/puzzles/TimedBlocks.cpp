/*
 * Holds the end callbacks of running blocks under rising ids, so that a block already ended is
 * simply not found.
 */
#include "quorvel/escapes/puzzles/TimedBlocks.h"

#include <algorithm>

namespace quorvel::escapes::puzzles {

int TimedBlocks::begin(std::function<void()> end) {
  pending_.emplace_back(nextId_, std::move(end));
  return nextId_++;
}

void TimedBlocks::finish(int id) {
  auto found = std::find_if(pending_.begin(), pending_.end(), [id](const auto& block) { return block.first == id; });
  if (found == pending_.end()) return;
  // Moved out and erased before the call, because end() may begin or finish blocks and so
  // invalidate `found`.
  auto end = std::move(found->second);
  pending_.erase(found);
  if (end) end();
}

// Reads the front anew each round, so blocks begun by a callback are ended too.
void TimedBlocks::finishAll() {
  while (!pending_.empty()) finish(pending_.front().first);
}

}  // namespace quorvel::escapes::puzzles
