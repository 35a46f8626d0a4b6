#pragma once
#include "quorvel/game/Rooms.h"

namespace drelmoor_script {

// The fixture room of the driver's own scripts, level 90, built from
// Fixture.scene. It uses every kind of input the driver offers.
const quorvel::game::RoomEntry& fixtureRoom();

}  // namespace drelmoor_script
