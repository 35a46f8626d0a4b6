/*
 * Keeps a fixed-length window of presses and compares its tail with sequences.
 */
#include "quorvel/escapes/puzzles/PressHistory.h"

#include <algorithm>

namespace quorvel::escapes::puzzles {

void PressHistory::press(int index) {
  // A history of length zero has no last entry to write to.
  if (entries_.empty()) return;
  std::shift_left(entries_.begin(), entries_.end(), 1);
  entries_.back() = index;
}

void PressHistory::clear() { std::fill(entries_.begin(), entries_.end(), -1); }

bool PressHistory::endsWith(const std::vector<int>& sequence) const {
  // This also keeps the start iterator below from falling before begin(). An empty sequence
  // matches every history.
  if (sequence.size() > entries_.size()) return false;
  return std::equal(sequence.begin(), sequence.end(), entries_.end() - static_cast<std::ptrdiff_t>(sequence.size()));
}

// List order decides when several sequences match.
std::optional<std::size_t> PressHistory::firstMatch(const std::vector<std::vector<int>>& sequences) const {
  for (std::size_t s = 0; s < sequences.size(); ++s)
    if (endsWith(sequences[s])) return s;
  return std::nullopt;
}

}  // namespace quorvel::escapes::puzzles
