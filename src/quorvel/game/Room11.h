#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 11, a dark chapel. The altar's glass completes the stained-glass
// window, a swap puzzle whose light shows the tomb's switch; the tomb gives
// the chalice and the candle. The book lights the fire barrel at the gate,
// where the candle in its chalice melts; paint and wax cast a rosette in the
// altar basin. The arrow drops the key of the barred library door; in the
// library the four horses open the secret door, which takes the rosette and
// lets the player out.
class Room11 : public escapes::Room {
 public:
  Room11(Package package, int seed);
};

}  // namespace quorvel::game
