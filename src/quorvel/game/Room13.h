#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 13, a hall around a generator. The pincers and the circuit mend the
// nine power wheels, whose solution opens the generator room and shows the
// ladder's place; the ladder leads up to the valves that make the water
// run. The lit torch frees the part that fits the water, the charged battery
// powers the tile board, and the solved board shows the pass card that
// opens the exit door.
class Room13 : public escapes::Room {
 public:
  Room13(Package package, int seed);
};

}  // namespace quorvel::game
