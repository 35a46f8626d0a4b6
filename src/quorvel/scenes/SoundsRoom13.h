#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 13: the water, the card and the wheel doors, the tiles
// and the wheels turning, the walks and the ladder, the fan, the board's
// power, the valves, the pliers, the torch, the charger and the circuit.
class SoundsRoom13 : public export_::ExporterSupportSound {
 public:
  SoundsRoom13();
};

}  // namespace quorvel::scenes
