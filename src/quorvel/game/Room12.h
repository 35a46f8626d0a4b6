#pragma once
#include "quorvel/escapes/Room.h"

namespace quorvel::game {

// Room 12, a hospital ward. The scalpel and the tape mend the floor box's
// wires, the bowl with the IV bag on it switches the light on, and the x-ray
// it lights gives the cabinet's code. The antibody from the cabinet and the
// blood drawn with the syringe bring the blood test's wheels; solved, the
// desk drawer opens on the microscope's knob, and the microscope shows the
// pattern of the door's sixteen buttons.
class Room12 : public escapes::Room {
 public:
  Room12(Package package, int seed);
};

}  // namespace quorvel::game
