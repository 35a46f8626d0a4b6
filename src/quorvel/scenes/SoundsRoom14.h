#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 14: the valve and the steam, the pencil rubbing, the
// three locks' wheels and switches, the box, the belt, the radio's button,
// the cooled water, the cut bag, the ticket check, the vending machine's
// keys, coin and bottle, the walks, the key slot, the power room's door and
// the lever.
class SoundsRoom14 : public export_::ExporterSupportSound {
 public:
  SoundsRoom14();
};

}  // namespace quorvel::scenes
