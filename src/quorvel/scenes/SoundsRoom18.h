#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 18: the two safes, the picture, the walks, the dots,
// the keypad and its buttons, the locker, the dog, the levers, the drawer,
// the cut door, the microwave, the fridge and the exit door.
class SoundsRoom18 : public export_::ExporterSupportSound {
 public:
  SoundsRoom18();
};

}  // namespace quorvel::scenes
