#pragma once
#include <cstddef>
#include <optional>
#include <vector>

namespace quorvel::escapes::puzzles {

// The last presses of a sequence lock, oldest first; -1 marks an empty entry.
// It is as long as the longest sequence it is matched against.
class PressHistory {
 public:
  explicit PressHistory(std::size_t length) : entries_(length, -1) {}

  // Drops the oldest entry and puts `index` last.
  void press(int index);
  void clear();

  // Whether the latest presses are `sequence`: a sequence of length m is laid
  // against the last m entries.
  bool endsWith(const std::vector<int>& sequence) const;
  // The position of the first listed sequence that the latest presses match.
  std::optional<std::size_t> firstMatch(const std::vector<std::vector<int>>& sequences) const;

  const std::vector<int>& entries() const { return entries_; }

 private:
  std::vector<int> entries_;
};

}  // namespace quorvel::escapes::puzzles
