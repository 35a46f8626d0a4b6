#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 3, the car with a flat tyre and an empty tank: break the window with
// a rock, open the door and take the key, fetch the jack and the spare tyre
// from the trunk, change and pump up the tyre, fill the tank from the gas
// container, press the gear-shift sequence that uncovers the ignition and
// drive away with the key. The room's diamond lies at the licence plate.
class Room3 : public escapes::Room {
 public:
  Room3(Package package, int seed);
};

}  // namespace quorvel::game
