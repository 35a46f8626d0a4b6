#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 3: walking, the car's door, trunk and gear shift, the
// window breaking, the jack, the tyre taken off, put on and pumped up, the
// gas drawn and poured, the ignition uncovered and the key put in.
class SoundsRoom3 : public export_::ExporterSupportSound {
 public:
  SoundsRoom3();
};

}  // namespace quorvel::scenes
