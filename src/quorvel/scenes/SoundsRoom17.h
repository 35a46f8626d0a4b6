#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 17: the power switch, the barrel, the parts put on in
// the supply room, the console's keys, the forced and opened doors, the
// panel's dials, the gas, the connectors, the lift, the walks outside and
// inside, and the note.
class SoundsRoom17 : public export_::ExporterSupportSound {
 public:
  SoundsRoom17();
};

}  // namespace quorvel::scenes
