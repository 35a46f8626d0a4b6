#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 11: the walks, the horses, the window's pieces and its
// light, the fire, the dropped key, the secret door, the wax, the paint, the
// tomb's lid and the bars.
class SoundsRoom11 : public export_::ExporterSupportSound {
 public:
  SoundsRoom11();
};

}  // namespace quorvel::scenes
