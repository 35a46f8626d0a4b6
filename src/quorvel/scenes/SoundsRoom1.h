#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 1, the tutorial: dials, walking, the safe, the paper,
// the guide's lines, the flashlight and the shot at the door lock.
class SoundsRoom1 : public export_::ExporterSupportSound {
 public:
  SoundsRoom1();
};

}  // namespace quorvel::scenes
