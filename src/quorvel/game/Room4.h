#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 4: the burning bathroom. Cool the door handle with ice, put the fire
// out with the extinguisher (its handle fitted, its pin pulled), blow the
// smoke away with the fan, straighten the crooked key behind it with the
// iron on the desk and open the exit door with it.
class Room4 : public escapes::Room {
 public:
  Room4(Package package, int seed);
};

}  // namespace quorvel::game
