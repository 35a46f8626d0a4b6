#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 5: the pipe pieces, the rope, the walks between metal
// and stone, the plank, the bridge, the steam, the splash of the lever and
// the door.
class SoundsRoom5 : public export_::ExporterSupportSound {
 public:
  SoundsRoom5();
};

}  // namespace quorvel::scenes
