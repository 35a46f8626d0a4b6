#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::scenes {

// The sounds of room 9: the card in its slot, the walks, the soaked ball, the
// toy train, the lever column and its panel, the books, the exit door, the
// register's keys and drawer, the cart, the chain, the wires and the fire.
class SoundsRoom9 : public export_::ExporterSupportSound {
 public:
  SoundsRoom9();
};

}  // namespace quorvel::scenes
