#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 12: the bowl on the floor box, the drawers, the walks,
// the wires cut and taped, the two wheel locks, the blood and the antibody
// on the card, the door's buttons, the knob, the light and the ward door.
class SoundsRoom12 : public export_::ExporterSupportSound {
 public:
  SoundsRoom12();
};

}  // namespace quorvel::scenes
