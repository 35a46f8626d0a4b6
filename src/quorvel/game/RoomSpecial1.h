#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// The secret room, a bank, behind the door that all fifteen diamonds open.
// The coin and the power cord from the counter start the ticket machine and
// change the sign, and the ticket opens the main door. Behind it the tool
// box's two selector rows give the hook and the blow torch; rope and hook
// pull the office door open, the office screen's code gives the torch's
// filling, and the lit torch melts the lock of the bars. In the treasury
// three stone grids give the magnet, the stamp and a diamond that cuts the
// hall's glass floor for the big drill; the vault's dial opens the vault,
// and the drill makes the way out through it.
class RoomSpecial1 : public escapes::Room {
 public:
  RoomSpecial1(Package package, int seed);
};

}  // namespace quorvel::game
