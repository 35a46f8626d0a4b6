#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 1, the tutorial. The guide's lines lead the player through every
// basic move; invisible gates keep each move shut until the guide asks for
// it, and hint markers pulse on the next thing to tap.
class Room1 : public escapes::Room {
 public:
  Room1(Package package, int seed);
};

}  // namespace quorvel::game
