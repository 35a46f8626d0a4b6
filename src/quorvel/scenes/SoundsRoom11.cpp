/*
 * Builds the room's sound table in the constructor: the sound names are registered in one list,
 * then event patterns are tied to them. A `$` in a pattern matches whatever stands in its place,
 * and one event may have several sounds to its name.
 */
#include "quorvel/scenes/SoundsRoom11.h"

namespace quorvel::scenes {

SoundsRoom11::SoundsRoom11() {
  registerSounds({"Common_StoneWalk", "Common_WoodBoxClick", "Room11_WindowLight", "Common_Fire", "Room11_KeyDrop",
                  "Room11_Glass1", "Room11_Glass2", "Room11_Glass3", "Room11_SecretWoodDoorUnlock",
                  "Room11_SecretWoodDoorOpen", "Room11_Wax", "Room11_Paint", "Room11_StoneBlockMove",
                  "Room11_UnlockOpenCellDoor"});
  defineSounds("SceneStack.$.$", {"Common_StoneWalk"});
  defineSounds("Combination.next", {"Common_WoodBoxClick"});
  defineSounds("Room11Window.windowCorrect.show", {"Room11_WindowLight"});
  defineSounds("Room11Gate.fire.show", {"Common_Fire"});
  defineSounds("Room11Door.keyDown.show", {"Room11_KeyDrop"});
  // Two pieces changing places, whichever they are: window_slice1 with window_slice4 fits, for
  // example.
  defineSounds("Room11Window.swap.window_slice$.window_slice$", {"Room11_Glass1", "Room11_Glass2", "Room11_Glass3"});
  defineSounds("Room11Library.doorOpen.show", {"Room11_SecretWoodDoorUnlock"});
  // The secret door has two steps with a sound each: doorOpen above plays the unlocking,
  // secretDoor the opening.
  defineSounds("Room11Library.secretDoor.show", {"Room11_SecretWoodDoorOpen"});
  defineSounds("Room11Altar.rosetteWax.show", {"Room11_Wax"});
  defineSounds("Room11Altar.red.show", {"Room11_Paint"});
  defineSounds("Room11Tomb.tombOpen.show", {"Room11_StoneBlockMove"});
  // The glass set into the empty frame.
  defineSounds("Room11Window.putGlass.hide", {"Room11_Glass1", "Room11_Glass2", "Room11_Glass3"});
  defineSounds("Room11Door.gateOpen.show", {"Room11_UnlockOpenCellDoor"});
}

}  // namespace quorvel::scenes
