/*
 * Derives puzzle start states from a seed, with a new generator in each call, so that equal
 * arguments repeat the same draws.
 */
#include "quorvel/escapes/puzzles/SeededStart.h"

#include <cmath>
#include <numeric>

#include "quorvel/util/Utility.h"
#include "quorvel/util/Xorshift.h"

namespace quorvel::escapes::puzzles {

std::vector<int> SeededStart::turnCounts(int seed, std::size_t count, int turns) {
  util::Xorshift generator(seed);
  std::vector<int> counts(count);
  // A draw of 0.6 with 4 turns gives floor(2.4) = 2.
  for (int& turn : counts) turn = static_cast<int>(std::floor(generator.generatePercent() * turns));
  return counts;
}

std::vector<std::size_t> SeededStart::placement(int seed, std::size_t count) {
  util::Xorshift generator(seed);
  std::vector<std::size_t> order(count);
  // The shuffle starts from the identity order, so the result holds each position from 0 to count
  // - 1 once.
  std::iota(order.begin(), order.end(), std::size_t{0});
  return util::Utility::shuffle(std::move(order), [&generator] { return generator.generatePercent(); });
}

}  // namespace quorvel::escapes::puzzles
