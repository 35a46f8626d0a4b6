#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 7: walking between the train, the station and the
// tower, the lock box wheels, the horn buttons, the axe on the fuel pipe,
// the fuel, the valve and the water, the cable, the key and the engine.
class SoundsRoom7 : public export_::ExporterSupportSound {
 public:
  SoundsRoom7();
};

}  // namespace quorvel::scenes
