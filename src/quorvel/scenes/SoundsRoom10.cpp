#include "quorvel/scenes/SoundsRoom10.h"

namespace quorvel::scenes {

SoundsRoom10::SoundsRoom10() {
  registerSounds({"Room10_BoatDrop", "Room10_ToxicSplash", "Common_DeepMetalClick", "Common_EarthWalk",
                  "Room10_BushScissorsCut", "Room10_ChainsSnapPaddleDrop", "Common_MetalPanelRemove",
                  "Room10_WoodBridgeFall", "Common_Chains", "Room10_PlacePaddle", "Room10_ToxicGrab",
                  "Room10_WoodCorksInsert", "Room10_SpongeClean"});
  defineSounds("Room10Boat.boatTurned.show", {"Room10_BoatDrop"});
  defineSounds("Room10Bridge.sponge.show", {"Room10_ToxicSplash"});
  defineSounds("Combination.next", {"Common_DeepMetalClick"});
  // Every way into a scene and back out of it.
  defineSounds("SceneStack.$.$", {"Common_EarthWalk"});
  defineSounds("Room10Main.afterCut.show", {"Room10_BushScissorsCut"});
  defineSounds("Room10Storage.afterFall.show", {"Room10_ChainsSnapPaddleDrop"});
  defineSounds("Room10Minigame.solved.show", {"Common_MetalPanelRemove"});
  defineSounds("Room10Left.bridge.show", {"Room10_WoodBridgeFall"});
  defineSounds("Room10Boat.locked.hide", {"Common_Chains"});
  defineSounds("Room10Boat.paddle.show", {"Room10_PlacePaddle"});
  // The bucket goes down into the river on the tap itself, before it comes
  // back up full.
  defineSounds("Room10Right.bucket.used.RopeWithBucket", {"Room10_ToxicGrab"});
  defineSounds("Room10Boat.corksInserted.show", {"Room10_WoodCorksInsert"});
  defineSounds("Room10Bridge.sponge.hide", {"Room10_SpongeClean"});
}

}  // namespace quorvel::scenes
