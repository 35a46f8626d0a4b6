#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 5, walkways and stone by the water. A pipe puzzle stops the steam and
// frees the plank's place; the plank opens the way left to the rope, the
// hook and the bridge, whose lever lies in the water; the lowered bridge
// leads to the exit room, whose door is tied with the rope and cut open with
// the knife.
class Room5 : public escapes::Room {
 public:
  Room5(Package package, int seed);
};

}  // namespace quorvel::game
