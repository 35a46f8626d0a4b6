#include "quorvel/escapes/puzzles/SafeDial.h"

#include <string>
#include <utility>

#include "quorvel/util/Assert.h"

namespace quorvel::escapes::puzzles {

SafeDial::SafeDial(int turns, std::vector<int> combination) : turns_(turns), combination_(std::move(combination)) {
  util::Assert(turns > 0, "Safe dial: " + std::to_string(turns) + " turns; a dial needs at least one position.");
}

bool SafeDial::turn(int direction) {
  if (complete()) return false;
  if (direction_ != 0 && direction != direction_)
    entered_ = combination_[entered_] == reading() ? entered_ + 1 : 0;
  // The look-ahead reads the unwrapped next position, as the rooms' numbers
  // were set with it: across the wrap point the last number needs a turn back.
  const int last = static_cast<int>(combination_.size()) - 1;
  if (entered_ == last && combination_[last] == turns_ - (position_ + direction)) ++entered_;
  if (complete()) return false;
  position_ = position_ == 0 && direction == -1 ? turns_ - 1 : (position_ + direction) % turns_;
  direction_ = direction;
  return true;
}

}  // namespace quorvel::escapes::puzzles
