#pragma once
#include <vector>

namespace quorvel::escapes::puzzles {

// The numbers of a safe dial. The dial has `turns` positions and position p
// reads turns - p (position 0 reads turns). The numbers are entered in order:
// turning back tests the reading for the next number, and the last number
// counts as soon as a tap would bring it up.
class SafeDial {
 public:
  SafeDial(int turns, std::vector<int> combination);

  // A tap turning left (-1) or right (+1). Answers whether the dial turns;
  // the tap that completes the lock leaves it where it is.
  bool turn(int direction);

  bool complete() const { return entered_ == static_cast<int>(combination_.size()); }
  int position() const { return position_; }
  int reading() const { return turns_ - position_; }
  int entered() const { return entered_; }

 private:
  int turns_;
  std::vector<int> combination_;
  int entered_ = 0;
  int direction_ = 0;
  int position_ = 0;
};

}  // namespace quorvel::escapes::puzzles
