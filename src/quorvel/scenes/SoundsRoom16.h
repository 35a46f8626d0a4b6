#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 16: the note and the phone close-ups, the panel's
// screws and plate, the three wheel locks, the cockpit's buttons and lamps,
// the cable and the phone plugged in, the box cut open, the drawer, the
// cockpit and exit doors, the suitcase, the wallet and the walks.
class SoundsRoom16 : public export_::ExporterSupportSound {
 public:
  SoundsRoom16();
};

}  // namespace quorvel::scenes
