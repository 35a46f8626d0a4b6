/*
 * Ties the room's events to the sounds they play, all in the constructor: the sound names are
 * registered first, then each event pattern is given its sound.
 */
#include "quorvel/scenes/SoundsRoom1.h"

namespace quorvel::scenes {

SoundsRoom1::SoundsRoom1() {
  registerSounds({"Common_Click", "Common_WoodWalk", "Common_SafeOpen", "Common_Paper", "Room1_ActorDialogClick",
                  "Common_FlashlightSwitch", "Room1_ShotgunOpenDoor"});
  defineSounds("Combination.next", {"Common_Click"});
  defineSounds("SceneStack.$.$", {"Common_WoodWalk"});
  defineSounds("Room1Safe.safeOpen.show", {"Common_SafeOpen"});
  defineSounds("Room1Trash.fixedPaper.show", {"Common_Paper"});
  defineSounds("actor.show", {"Room1_ActorDialogClick"});
  defineSounds("Room1Bookcase.darkness.hide", {"Common_FlashlightSwitch"});
  // The `$` stands for whatever is held, so every tap sounds like the appearing above.
  defineSounds("actor.used.$", {"Room1_ActorDialogClick"});
  defineSounds("Room1Door.doorOpen.show", {"Room1_ShotgunOpenDoor"});
}

}  // namespace quorvel::scenes
