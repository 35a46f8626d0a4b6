/*
 * Ties room 5's messages to sounds in the constructor, with eleven names for eleven rules. The
 * walks depend on the scene and, for three of the views, on the direction as well.
 */
#include "quorvel/scenes/SoundsRoom5.h"

namespace quorvel::scenes {

SoundsRoom5::SoundsRoom5() {
  registerSounds({"Room5_SwapPipes", "Room5_Rope", "Common_MetalWalk", "Common_PutSheetMetalPlate",
                  "Room5_MetalBridgeDown", "Room5_MetalToStoneWalk", "Common_StoneWalk", "Room5_StoneToMetalWalk",
                  "Room5_SteamOut", "Room5_WaterSplash", "Room5_MetalDoorUp"});
  defineSounds("Room5MinigameRotation.swap.rotationPuzzle_slice$.rotationPuzzle_slice$", {"Room5_SwapPipes"});
  defineSounds("Room5ExitRoom.doorTied.show", {"Room5_Rope"});
  defineSounds("SceneStack.$.Room5ExitRoom", {"Common_MetalWalk"});
  defineSounds("Room5Main.woodPut.show", {"Common_PutSheetMetalPlate"});
  defineSounds("Room5Bridge.afterPull.show", {"Room5_MetalBridgeDown"});
  // Entering these three views goes from metal to stone and leaving them goes back, so push and
  // pop need separate rules. Both lists must name the same views.
  defineSounds("SceneStack.push.{Room5MinigameRotation|Room5Right|Room5Left}", {"Room5_MetalToStoneWalk"});
  defineSounds("SceneStack.$.Room5Bridge", {"Common_StoneWalk"});
  defineSounds("SceneStack.pop.{Room5Right|Room5MinigameRotation|Room5Left}", {"Room5_StoneToMetalWalk"});
  defineSounds("Room5Main.waterOn.hide", {"Room5_SteamOut"});
  // Only stickAndHook used on the lever splashes; another item matches no rule here.
  defineSounds("Room5Main.brideLever.used.stickAndHook", {"Room5_WaterSplash"});
  defineSounds("Room5ExitRoom.exit.show", {"Room5_MetalDoorUp"});
}

}  // namespace quorvel::scenes
