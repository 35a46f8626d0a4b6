/*
 * Gives the room its sounds in the constructor: the names are registered, then tied to event
 * patterns. Much of the table is walks, chosen by the scene and by whether it is pushed or popped,
 * because the ground changes on the way. No scene stands in two walk patterns for the same move.
 */
#include "quorvel/scenes/SoundsRoom15.h"

namespace quorvel::scenes {

SoundsRoom15::SoundsRoom15() {
  registerSounds({"Common_MetalBoxOpen", "Room15_Spray", "Common_MetalLadderPut", "Room15_GrassStoneWalk",
                  "Room15_RadioAntennaTurnOn", "Common_GlassBreak", "Common_StoneWalk", "Room15_ScrewPistol",
                  "Common_ButtonBeep", "Common_ButtonRotate", "Room15_UnscrewOilLeak", "Room15_StoneGrassWalk",
                  "Common_Rotate", "Room15_FuelFill", "Common_GrassWalk", "Room15_BeepComplete",
                  "Room15_CutBagSpringOut", "Common_MetalLadderWalk", "Common_PutSheetMetalPlate",
                  "Common_GarageDoorOpen"});
  defineSounds("Room15GasPuzzle.open.show", {"Common_MetalBoxOpen"});
  defineSounds("Room15BarrelZoom.boltsCleaned.show", {"Room15_Spray"});
  defineSounds("Room15Main.staircasePlaced.show", {"Common_MetalLadderPut"});
  // Popping one of these three scenes goes from grass to stone, and pushing it, further down, from
  // stone to grass. The two patterns must list the same scenes, or one direction would lose its
  // walk.
  defineSounds("SceneStack.pop.{Room15HangarFront|Room15PlaneTwo|Room15PlaneOne}", {"Room15_GrassStoneWalk"});
  defineSounds("Room15PlaneOne.antennaPlaced.show", {"Room15_RadioAntennaTurnOn"});
  defineSounds("Room15HangarFront.glassBroken.show", {"Common_GlassBreak"});
  // The braces hold a list of scenes parted by `|`; here the list has a single name.
  defineSounds("SceneStack.$.{Room15GasPuzzle}", {"Common_StoneWalk"});
  defineSounds("Room15Wing.wingFixed.show", {"Room15_ScrewPistol"});
  defineSounds("Combination.next", {"Common_ButtonBeep"});
  defineSounds("LeversCombination.next", {"Common_ButtonRotate"});
  // The other way round from the hangar and the planes: the push goes from grass to stone, and the
  // pop below from stone to grass.
  defineSounds("SceneStack.push.Room15BarrelZoom", {"Room15_GrassStoneWalk"});
  defineSounds("Room15BarrelZoom.barrelOpen.show", {"Room15_UnscrewOilLeak"});
  defineSounds("SceneStack.pop.Room15BarrelZoom", {"Room15_StoneGrassWalk"});
  // The rings and their spots alike, whatever is held.
  defineSounds("Room15LockZoom.circle$.used.$", {"Common_Rotate"});
  defineSounds("Room15Cockpit.fuelOk.show", {"Room15_FuelFill"});
  defineSounds("SceneStack.$.{Room15RadioPuzzleZoom|Room15LockZoom}", {"Common_GrassWalk"});
  defineSounds("SceneStack.push.{Room15HangarFront|Room15PlaneTwo|Room15PlaneOne}", {"Room15_StoneGrassWalk"});
  defineSounds("Room15Cockpit.navigationOk.show", {"Room15_BeepComplete"});
  defineSounds("Room15PlaneOne.spring.show", {"Room15_CutBagSpringOut"});
  // The cockpit and the wing sound like a ladder in both directions, since `$` covers push and pop
  // alike.
  defineSounds("SceneStack.$.{Room15Cockpit|Room15Wing}", {"Common_MetalLadderWalk"});
  defineSounds("Room15Wing.metalPlaced.show", {"Common_PutSheetMetalPlate"});
  defineSounds("Room15HangarFront.hangarOpen.show", {"Common_GarageDoorOpen"});
}

}  // namespace quorvel::scenes
