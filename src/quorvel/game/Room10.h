#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 10, a riverside with a hut, a drawbridge and an upturned boat. The
// battery lowers the bridge to the pillar; toxic water from the river and
// the sponge bare the wheel lock's code on it; the key, the corks and the
// lever make the boat ready and turn it, the gloves carry the toxic sponge
// to the paddle's chain, and the paddle takes the player away by boat.
class Room10 : public escapes::Room {
 public:
  Room10(Package package, int seed);
};

}  // namespace quorvel::game
