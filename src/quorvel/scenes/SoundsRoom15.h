#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 15: the walks between the airfield, the planes, the
// hangar and the close-ups, the pane, the rings, the levers and the wheels,
// the bolts sprayed and unscrewed, the staircase, the antenna, the metal
// plate and the screw gun, the fuel and the hangar door.
class SoundsRoom15 : public export_::ExporterSupportSound {
 public:
  SoundsRoom15();
};

}  // namespace quorvel::scenes
