#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 6, a shelter. The radio's wheels bring out the work bench, where the
// robot frees the cogs from the clamp; the gloves wipe the poison off the
// wall cabinet and the screwdriver takes its door off; the oil can poured
// into the opening gives the key. The cogs set right in the gear train over
// the hatch free its keyhole, and the key opens the way out.
class Room6 : public escapes::Room {
 public:
  Room6(Package package, int seed);
};

}  // namespace quorvel::game
