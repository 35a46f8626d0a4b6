#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 8: the coat, the tool box, the lock's wheels, the walks
// through the carriage, the engine, the door drive's belt, cogwheel and
// screw, the carriage door, the hatch, the panel, the locker and the saw.
class SoundsRoom8 : public export_::ExporterSupportSound {
 public:
  SoundsRoom8();
};

}  // namespace quorvel::scenes
