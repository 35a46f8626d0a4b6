#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 7, the old train at the station: mend the locomotive's cable with the
// one in the fuel case, open the horn buttons' lock for the ignition key and
// start the train to leave. Diamond 6 lies in the driver's cab.
class Room7 : public escapes::Room {
 public:
  Room7(Package package, int seed);
};

}  // namespace quorvel::game
