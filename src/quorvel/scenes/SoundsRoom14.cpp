/*
 * Registers the room's sounds and ties them to its events, all in the constructor. Pictures shown
 * or hidden, wheels turned, keys tapped and walks between scenes each have a pattern, and every
 * registered name is used by at least one of them.
 */
#include "quorvel/scenes/SoundsRoom14.h"

namespace quorvel::scenes {

SoundsRoom14::SoundsRoom14() {
  registerSounds({"Room14_ValveNoSteam", "Room14_WriteOnPaper", "Common_Click", "Room14_WeirdChestOpen",
                  "Room14_PanelButtonClick", "Room14_HandleBeepConveyorBelt", "Room14_WaterCoolHotMetal",
                  "Room14_CutBag", "Room14_CardInsertOpenDoor", "Room14_VendingMachineButton", "Common_StoneWalk",
                  "Room14_BagOpen", "Room14_VendingMachinePaperMoney", "Common_CaseOpen",
                  "Room14_VendingMachineBottle", "Room14_KeyInsert", "Room14_DoorsOpen", "Room14_KeyUse",
                  "Room14_ButtonBeep", "Common_PutValve"});
  defineSounds("Room14Exit.exit.show", {"Room14_ValveNoSteam"});
  defineSounds("Room14RadioMinigame.tableAfterPencil.show", {"Room14_WriteOnPaper"});
  // Three locks, three event names: Combination clicks, Combination2 sounds like a panel button
  // and Combination3 beeps. The number is part of the name, so this pattern stands for the first
  // lock only.
  defineSounds("Combination.next", {"Common_Click"});
  defineSounds("Room14Tower.boxOpen.show", {"Room14_WeirdChestOpen"});
  defineSounds("Combination2.next", {"Room14_PanelButtonClick"});
  defineSounds("Room14Main.bagDropped.show", {"Room14_HandleBeepConveyorBelt"});
  // Shares its sound with the turns of Combination2, so another sound for one of them needs a name
  // of its own in the list above.
  defineSounds("Room14Tower.button.show", {"Room14_PanelButtonClick"});
  // Plays as the hot picture goes away, the moment the metal is cooled; blocked.hide below
  // likewise marks something removed.
  defineSounds("Room14Exit.hot.hide", {"Room14_WaterCoolHotMetal"});
  defineSounds("Room14BagPick.bagInside.show", {"Room14_CutBag"});
  defineSounds("Room14Main.next.show", {"Room14_CardInsertOpenDoor"});
  // Every tap on a key of the keypad, whatever is held and whether or not
  // it enters a digit.
  defineSounds("Room14SodaMachine.button$.used.$", {"Room14_VendingMachineButton"});
  defineSounds("SceneStack.$.$", {"Common_StoneWalk"});
  defineSounds("Room14ZoomBag.solved.show", {"Room14_BagOpen"});
  defineSounds("Room14SodaMachine.blocked.hide", {"Room14_VendingMachinePaperMoney"});
  defineSounds("Room14RadioMinigame.empty.show", {"Common_CaseOpen"});
  defineSounds("Room14SodaMachine.bottle.show", {"Room14_VendingMachineBottle"});
  defineSounds("Room14SodaAndPower.keyIn.show", {"Room14_KeyInsert"});
  defineSounds("Room14PowerRoom.doorOpened.show", {"Room14_DoorsOpen"});
  defineSounds("Room14SodaAndPower.passageOpened.show", {"Room14_KeyUse"});
  defineSounds("Combination3.next", {"Room14_ButtonBeep"});
  // The picture's name is spelled vaveOn here, as an event name in a string that the compiler
  // cannot check.
  defineSounds("Room14Exit.vaveOn.show", {"Common_PutValve"});
}

}  // namespace quorvel::scenes
