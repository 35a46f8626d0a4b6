#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 15, an airfield. The glass from the hangar's pane cuts the first
// plane's seat open on the spring for the screw gun; the ring lock opens the
// hangar on the barrel and the staircase, which reaches the second plane's
// wing, gas tank and cockpit. The mended wing, the fuel poured after the
// lever lock and the radio's code on the cockpit's wheels light the three
// lamps; with the third the way out shows.
class Room15 : public escapes::Room {
 public:
  Room15(Package package, int seed);
};

}  // namespace quorvel::game
