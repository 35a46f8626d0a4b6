#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 16, a plane's cabin. The coin from the left seat unscrews the
// panel's plate, which frees a knife and a socket; the knife cuts open the
// box on the right seat for the battery and the cable; the suitcase's
// wheels give the phone, which takes the battery and charges on the cable
// in the panel. The cabin card from the drawer at the exit opens the
// cockpit, whose knobs, buttons and number wheels light three lamps; with
// all three lit the switch at the exit opens the door out.
class Room16 : public escapes::Room {
 public:
  Room16(Package package, int seed);
};

}  // namespace quorvel::game
