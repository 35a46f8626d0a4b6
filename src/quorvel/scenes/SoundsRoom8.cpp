/*
 * Ties room 8's messages to sounds in the constructor, registering the names before binding them.
 * Much of the room's progress is heard through elements of the left view as they are shown, one
 * rule for each stage.
 */
#include "quorvel/scenes/SoundsRoom8.h"

namespace quorvel::scenes {

SoundsRoom8::SoundsRoom8() {
  registerSounds({"Room8_JacketDrop", "Room8_WoodBoxOpen", "Common_MetalClick", "Common_MetalWalk",
                  "Room8_PutStickMotorStop", "Room8_PutBelt", "Room8_PutGear", "Room8_TrainDoorOpen",
                  "Room8_ShaftOpenHammer", "Common_MetalPanelRemove", "Common_LockerOpen", "Room8_SawMetalPipe",
                  "Room8_ScrewUpGear", "Room8_MetalRope"});
  defineSounds("Room8StorageLocker.coatThrown.show", {"Room8_JacketDrop"});
  defineSounds("Room8StorageBox.toolboxOpened.show", {"Room8_WoodBoxOpen"});
  defineSounds("Combination.next", {"Common_MetalClick"});
  // Names neither direction nor scene, so moving into or out of any view gives the same metal
  // steps.
  defineSounds("SceneStack.$.$", {"Common_MetalWalk"});
  defineSounds("Room8Engine.afterTube.show", {"Room8_PutStickMotorStop"});
  defineSounds("Room8Left.cablePut.show", {"Room8_PutBelt"});
  defineSounds("Room8Left.cogwheelsplaced.show", {"Room8_PutGear"});
  // The same door sound returns when doorExit is shown, so fourteen names serve fifteen rules.
  defineSounds("Room8Left.afterFirstActivate.show", {"Room8_TrainDoorOpen"});
  defineSounds("Room8Main.openDoor.show", {"Room8_ShaftOpenHammer"});
  defineSounds("Room8Left.afterCrowbar.show", {"Common_MetalPanelRemove"});
  defineSounds("Room8Locker.empty.show", {"Common_LockerOpen"});
  // Bound to the saw being used on the tube, not to a change of picture; other items match no rule
  // here.
  defineSounds("Room8StorageLocker.tube.used.saw", {"Room8_SawMetalPipe"});
  defineSounds("Room8Left.screwtighten.show", {"Room8_ScrewUpGear"});
  defineSounds("Room8Left.doorExit.show", {"Room8_TrainDoorOpen"});
  defineSounds("Room8StorageBox.toolboxPressed.show", {"Room8_MetalRope"});
}

}  // namespace quorvel::scenes
