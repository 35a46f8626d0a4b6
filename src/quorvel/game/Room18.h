#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 18, the last flat. The picture off the wall bares a safe of eight
// levers that brings out its keyhole once all stand as drawn; the locker's
// dot lock gives the key, the safe the remote without its batteries. The
// two halves of the cutters open the jammed rear door; the dog behind it
// gives up the batteries for the warmed dog food, and the working remote's
// keypad opens the exit door.
class Room18 : public escapes::Room {
 public:
  Room18(Package package, int seed);
};

}  // namespace quorvel::game
