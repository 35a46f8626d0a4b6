/*
 * Ties room 9's messages to sounds in the constructor, with fifteen names for fifteen rules. Most
 * rules follow an element being shown or hidden; a few follow an item used on an element, either
 * one named item or any at all.
 */
#include "quorvel/scenes/SoundsRoom9.h"

namespace quorvel::scenes {

SoundsRoom9::SoundsRoom9() {
  registerSounds({"Room9_CardInSlot", "Common_StoneWalk", "Room9_SoakRag", "Room9_MiniatureTrain",
                  "Room9_PipeInsert", "Room9_BooksDrop", "Room9_MetalDoorOpen", "Common_DrawerOpen",
                  "Room9_ScrewdriverPanelOpen", "Room9_PanelDrop", "Common_Click", "Room9_MoveTrolley",
                  "Common_Chains", "Room9_WireConnect", "Common_Fire"});
  defineSounds("Room9Left.cardInserted.show", {"Room9_CardInSlot"});
  // Covers a push or pop of any scene, so the register and the door's minigame have the walk as
  // well.
  defineSounds("SceneStack.$.$", {"Common_StoneWalk"});
  defineSounds("Room9Well.water.used.ball", {"Room9_SoakRag"});
  defineSounds("Room9Right.trainMoved.show", {"Room9_MiniatureTrain"});
  defineSounds("Room9Storage.columnWithLever.show", {"Room9_PipeInsert"});
  defineSounds("Room9Storage.bookPut.show", {"Room9_BooksDrop"});
  defineSounds("Room9Storage.doorExit.show", {"Room9_MetalDoorOpen"});
  defineSounds("Room9Register.solved.show", {"Common_DrawerOpen"});
  defineSounds("Room9Storage.columnAfterScrewdriver.show", {"Room9_ScrewdriverPanelOpen"});
  // The power box has two rules: this one when it comes into view, and the last one when
  // ballWithWater is used on it.
  defineSounds("Room9Storage.powerBox.show", {"Room9_PanelDrop"});
  // Every key, whatever is held.
  defineSounds("Room9Register.button$.used.$", {"Common_Click"});
  defineSounds("Room9Main.chartPush.show", {"Room9_MoveTrolley"});
  defineSounds("Room9DoorMinigame.chain.hide", {"Common_Chains"});
  // The marker goes out after every wire laid or taken back, and on a deselection.
  defineSounds("Room9DoorMinigame.marker.hide", {"Room9_WireConnect"});
  defineSounds("Room9Storage.powerBox.used.ballWithWater", {"Common_Fire"});
}

}  // namespace quorvel::scenes
