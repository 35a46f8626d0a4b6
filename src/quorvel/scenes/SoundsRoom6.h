#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 6: the mice at their food, the screws, the ladder up to
// the hatch, the radio's wheels and tune, the hatch, the gears, the cabinet,
// the cover's plank, the poison wiped off and the walks on stone.
class SoundsRoom6 : public export_::ExporterSupportSound {
 public:
  SoundsRoom6();
};

}  // namespace quorvel::scenes
