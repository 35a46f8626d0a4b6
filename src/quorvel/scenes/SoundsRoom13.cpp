/*
 * Sets up the room's sounds in the constructor, names first and then the event patterns that play
 * them. Patterns are plain strings, so the compiler checks neither the scene and picture names nor
 * the sound names in them.
 */
#include "quorvel/scenes/SoundsRoom13.h"

namespace quorvel::scenes {

SoundsRoom13::SoundsRoom13() {
  registerSounds({"Room13_WaterRedirect", "Room13_CardBeepDoorUnlock", "Room13_MetalRotate",
                  "Common_MetalLadderWalk", "Room13_Fan", "Room13_PowerUp", "Room13_Valve1", "Room13_Valve2",
                  "Room13_Valve3", "Room13_Valve4", "Room13_BeepDoorUnlock", "Common_MetalWalk",
                  "Common_MetalLadderPut", "Room13_WaterStream", "Room13_Pliers", "Common_FlashlightSwitch",
                  "Common_Rotate", "Room13_Electricity", "Room13_FuseInsert"});
  // Tied to hide, not show: the sound belongs to the broken tube going away. The pliers, the
  // torch, the charger and the circuit below work the same way.
  defineSounds("Room13Generator.tubeBroken.hide", {"Room13_WaterRedirect"});
  defineSounds("Room13ExitDoor.opened.show", {"Room13_CardBeepDoorUnlock"});
  // Every tile, whatever is held, also while the board is covered.
  defineSounds("Room13Minigame.rotationPuzzle_slice$.used.$", {"Room13_MetalRotate"});
  // The top of the generator is reached by ladder, so it has its own walk and is left out of the
  // list of scenes with the metal walk below; a scene in both would fit two patterns.
  defineSounds("SceneStack.$.Room13TopOfGenerator", {"Common_MetalLadderWalk"});
  defineSounds("Room13InsideGenerator.afterWater.show", {"Room13_Fan"});
  defineSounds("Room13Minigame.powerOn.show", {"Room13_PowerUp"});
  // Either valve, whatever is held.
  defineSounds("Room13TopOfGenerator.s$.used.$", {"Room13_Valve1", "Room13_Valve2", "Room13_Valve3", "Room13_Valve4"});
  defineSounds("Room13Main.opened.show", {"Room13_BeepDoorUnlock"});
  // The two literals join into one pattern, so the `|` that ends the first must stay, or two scene
  // names would run together.
  defineSounds("SceneStack.$.{Room13Main|Room13ExitDoor|Room13Generator|Room13InsideGenerator|Room13Minigame|"
               "Room13PowerCharger|Room13Shelf|Room13MakingPower}",
               {"Common_MetalWalk"});
  defineSounds("Room13Main.ledderPut.show", {"Common_MetalLadderPut"});
  defineSounds("Room13Generator.water.show", {"Room13_WaterStream"});
  defineSounds("Room13MakingPower.broken.hide", {"Room13_Pliers"});
  defineSounds("Room13InsideGenerator.dark.hide", {"Common_FlashlightSwitch"});
  // Every wheel, whatever is held, also before the wheels are mended.
  defineSounds("Room13MakingPower.rotator$.used.$", {"Common_Rotate"});
  defineSounds("Room13PowerCharger.chargers.hide", {"Room13_Electricity"});
  defineSounds("Room13MakingPower.putNew.hide", {"Room13_FuseInsert"});
}

}  // namespace quorvel::scenes
