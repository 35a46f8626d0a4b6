#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 10: the boat turned over, its chain, corks and paddle,
// the toxic water splashed on the pillar and drawn from the river, the
// sponge, the walks, the wheel lock and its opened box, the bush cut, the
// drawbridge coming down and the paddle's chain snapping.
class SoundsRoom10 : public export_::ExporterSupportSound {
 public:
  SoundsRoom10();
};

}  // namespace quorvel::scenes
