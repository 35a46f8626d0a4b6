#pragma once

namespace quorvel::util {

// Tweens of display-object properties. So far only the switch of all
// animation: off while a room re-runs a stored replay, so every named length
// reads 0.
class Transition {
 public:
  static inline bool enabled = true;
};

}  // namespace quorvel::util
