#pragma once
#include <cstddef>
#include <vector>

namespace quorvel::escapes::puzzles {

// Start states of the seeded puzzles. A stored replay holds only taps, so a
// puzzle must start the same way on every build of its room: the generator is
// seeded with the puzzle's seed plus the room's seed.
class SeededStart {
 public:
  // One draw per part, in list order: floor(percent * turns).
  static std::vector<int> turnCounts(int seed, std::size_t count, int turns);

  // The list position of the tile that starts in slot j, for every slot j.
  static std::vector<std::size_t> placement(int seed, std::size_t count);
};

}  // namespace quorvel::escapes::puzzles
