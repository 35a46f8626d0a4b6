#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 8, the train carriage. The tools of the storage compartment break
// the engine hatch and free the tube, the coat and the locker's wheel lock
// give the cogwheel and the cable's repair parts, and the engine gives the
// wrench and the door cable; with them the carriage door's drive is mended
// step by step until the door opens. Diamond 7 lies in the locker.
class Room8 : public escapes::Room {
 public:
  Room8(Package package, int seed);
};

}  // namespace quorvel::game
