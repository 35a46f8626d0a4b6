#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::game {

// The sounds every room shares; tried after the room's own table.
class SoundsCommon : public export_::ExporterSupportSound {
 public:
  SoundsCommon();
};

}  // namespace quorvel::game
