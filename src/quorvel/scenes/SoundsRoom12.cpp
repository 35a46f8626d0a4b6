/*
 * Fills the room's sound table while the object is built: first the names of the sounds, then the
 * events that play them. Most events are a picture of a scene being shown; the others are walks,
 * turns of a lock and taps.
 */
#include "quorvel/scenes/SoundsRoom12.h"

namespace quorvel::scenes {

SoundsRoom12::SoundsRoom12() {
  registerSounds({"Room12_PutBowl", "Common_DrawerOpen", "Common_StoneWalk", "Room12_Tape", "Common_MetalClick",
                  "Room12_NeedleSprayBlood", "Common_DeepMetalClick", "Room12_KnobPlace", "Room12_KnifeCut",
                  "Room12_Write", "Room12_WaterXRayTurnOn", "Room12_Antibody", "Room12_HospitalDoor"});
  defineSounds("Room12Floor.bowlIV.show", {"Room12_PutBowl"});
  defineSounds("Room12Desk.drawerOpened.show", {"Common_DrawerOpen"});
  defineSounds("SceneStack.$.$", {"Common_StoneWalk"});
  defineSounds("Room12Floor.wiresTaped.show", {"Room12_Tape"});
  // The two wheel locks report under names of their own, so each can sound different:
  // CabinetCombination clicks, BloodTestCombination below writes.
  defineSounds("CabinetCombination.next", {"Common_MetalClick"});
  defineSounds("Room12BloodTest.syringeBloodPlaced.show", {"Room12_NeedleSprayBlood"});
  // Every door button, whatever is held.
  defineSounds("Room12Door.circle$.used.$", {"Common_DeepMetalClick"});
  defineSounds("Room12Desk.knobPlaced.show", {"Room12_KnobPlace"});
  // Same sound as the desk's drawer, so the name is registered once and used twice.
  defineSounds("Room12Cabinet.puzzleSolved.show", {"Common_DrawerOpen"});
  defineSounds("Room12Floor.wiresCut.show", {"Room12_KnifeCut"});
  defineSounds("BloodTestCombination.next", {"Room12_Write"});
  defineSounds("Room12Floor.lightOn.show", {"Room12_WaterXRayTurnOn"});
  defineSounds("Room12BloodTest.antibodyPlaced.show", {"Room12_Antibody"});
  defineSounds("Room12Door.doorOpen.show", {"Room12_HospitalDoor"});
}

}  // namespace quorvel::scenes
