#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of the secret room: the stone grids' swaps and drawers, the
// vault's dial, its opening and the drill, the doors, the tool box's
// selectors, lever and box, the walks, the sign's button, the ticket, the
// console's keys, the close-ups' paper, the screws, the cords and the glass.
class SoundsRoomSpecial1 : public export_::ExporterSupportSound {
 public:
  SoundsRoomSpecial1();
};

}  // namespace quorvel::scenes
