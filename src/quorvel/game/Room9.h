#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 9, a hall with a well, a cart and a register. The toy train uncovers
// the pincers, the register's code (2, 6, 2) gives the card that opens the
// door to the storage room; there the books, the screwdriver and the lever
// bring the power box down, the soaked ball puts it out, and the pincers cut
// the chain of the exit door, whose lock is a wire puzzle.
class Room9 : public escapes::Room {
 public:
  Room9(Package package, int seed);
};

}  // namespace quorvel::game
