#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 2, the camp: put the fire out with river water to find a whetstone,
// match the tiles of the mountain wall to open the cave, dig up an axe there,
// sharpen it and fell the tree across the river to leave. Diamond 2 lies in
// the cave.
class Room2 : public escapes::Room {
 public:
  Room2(Package package, int seed);
};

}  // namespace quorvel::game
