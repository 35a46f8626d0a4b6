#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace quorvel::escapes::puzzles {

// The running timed blocks of a puzzle (memory's flip-back, a keypad's fail
// blink and clearing). Each block ends once: from its timer, or earlier when
// a tap on the puzzle finishes every running block before it acts. A replay
// runs with zero-length blocks that end inside the tap that starts them, so
// finishing them first makes a tap that came during a block live act as it
// does in the replay.
class TimedBlocks {
 public:
  // Registers the end of a new block and answers its id for the timer.
  int begin(std::function<void()> end);
  // Ends the block `id` when it still runs.
  void finish(int id);
  // Ends every running block, oldest first.
  void finishAll();

 private:
  std::vector<std::pair<int, std::function<void()>>> pending_;
  int nextId_ = 0;
};

}  // namespace quorvel::escapes::puzzles
