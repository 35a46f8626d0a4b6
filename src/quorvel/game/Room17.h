#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 17, an airfield. The crowbar from the plane's bag forces the power
// room; its jammed panel, set with the screwdriver, lets the power switch
// open the hangar. The note gives the console's code, which opens the
// supply room; the fitted hose, the gear chain and the gasoline filled at
// the plane bring the wiring panel, whose connectors in order start the
// lift out.
class Room17 : public escapes::Room {
 public:
  Room17(Package package, int seed);
};

}  // namespace quorvel::game
