#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 14, an airport. The belt drops a bag whose lock gives the ticket for
// the check; beyond it the luggage hall leads to a cut-open bag, a tower with
// a box and a radio lock, and a power room whose switches open the way to a
// key slot, a lever and a vending machine. The bottle from the machine cools
// the hot water by the exit, the pincers from it take the valve, and the
// turned valve clears the steam from the exit.
class Room14 : public escapes::Room {
 public:
  Room14(Package package, int seed);
};

}  // namespace quorvel::game
