#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 4: the fire and its extinguisher, walking between the
// views, the cupboard, fridge and drawer, the iron and the keys, the fan and
// the locked exit door.
class SoundsRoom4 : public export_::ExporterSupportSound {
 public:
  SoundsRoom4();
};

}  // namespace quorvel::scenes
