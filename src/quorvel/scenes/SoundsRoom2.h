#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 2: walking, the memory tiles, the fire put out, the
// trapdoor, digging, sharpening the axe, drawing water and the falling tree.
class SoundsRoom2 : public export_::ExporterSupportSound {
 public:
  SoundsRoom2();
};

}  // namespace quorvel::scenes
