/*
 * Ties the secret room's messages to sounds in the constructor, registering the names before
 * binding them. Rules follow elements shown or hidden, slices swapped, items used and scenes
 * opened or left. Some sounds serve several rules, so replacing one changes more than one place.
 * The walk rule lists its scenes by name, so a scene added to the room is silent until it is put
 * in that list.
 */
#include "quorvel/scenes/SoundsRoomSpecial1.h"

namespace quorvel::scenes {

SoundsRoomSpecial1::SoundsRoomSpecial1() {
  // Twenty-two names, all used below; the stone swap serves three rules, and the metal click,
  // paper, stone drawer and cable two each.
  registerSounds({"RoomSpecial1_StoneSwap", "RoomSpecial1_VaultOpen", "RoomSpecial1_DoorSideOpen", "Common_MetalClick",
                  "Common_StoneWalk", "RoomSpecial1_SignButton", "RoomSpecial1_TicketOut", "Common_ButtonBeep",
                  "Common_Paper", "RoomSpecial1_StoneDrawerOpen", "Common_MetalPanelRemove",
                  "RoomSpecial1_PlugInCable", "RoomSpecial1_MeltCellDoorOpen", "RoomSpecial1_DoorLockerMove",
                  "Common_CaseOpen", "RoomSpecial1_BricksDrill", "RoomSpecial1_UnlockOpenStoneDrawer",
                  "RoomSpecial1_MetalDrawer", "RoomSpecial1_IceCut", "Common_Screw",
                  "RoomSpecial1_RopeThrowOpenDoor", "RoomSpecial1_MetalBoxPlaced"});
  // The letter is fixed on both sides, so only slices of the same grid match. The grids A and B
  // have matching rules further down.
  defineSounds("RoomSpecial1GridPuzzle.swap.swapPuzzleC_slice$.swapPuzzleC_slice$", {"RoomSpecial1_StoneSwap"});
  defineSounds("RoomSpecial1Treasury.vaultOpen.show", {"RoomSpecial1_VaultOpen"});
  defineSounds("RoomSpecial1Main.doorOpen.show", {"RoomSpecial1_DoorSideOpen"});
  // The last $ stands for the item used, so the selectors click whatever is held; the bottom row
  // has the same rule below.
  defineSounds("RoomSpecial1ToolBox.top$.used.$", {"Common_MetalClick"});
  // Every scene walked into or out of but the hall and the two close-ups.
  defineSounds("SceneStack.$.{RoomSpecial1Back|RoomSpecial1Bars|RoomSpecial1Counter|RoomSpecial1Floor|"
               "RoomSpecial1GridPuzzle|RoomSpecial1Office|RoomSpecial1OfficeSafe|RoomSpecial1Screen|"
               "RoomSpecial1TicketMachine|RoomSpecial1ToolBox|RoomSpecial1Treasury|RoomSpecial1Vault}",
               {"Common_StoneWalk"});
  defineSounds("RoomSpecial1Main.signChanged.show", {"RoomSpecial1_SignButton"});
  defineSounds("RoomSpecial1TicketMachine.ticket.show", {"RoomSpecial1_TicketOut"});
  // Every key, also while a wrong code clears.
  defineSounds("RoomSpecial1Screen.key$.used.$", {"Common_ButtonBeep"});
  // Bound to push alone, like the other close-up at the end, so putting the paper away matches no
  // rule here.
  defineSounds("SceneStack.push.RoomSpecial1BalanceSheet", {"Common_Paper"});
  defineSounds("RoomSpecial1GridPuzzle.solved.show", {"RoomSpecial1_StoneDrawerOpen"});
  defineSounds("RoomSpecial1GridPuzzle.swap.swapPuzzleA_slice$.swapPuzzleA_slice$", {"RoomSpecial1_StoneSwap"});
  defineSounds("RoomSpecial1Floor.boxOpen.show", {"Common_MetalPanelRemove"});
  defineSounds("RoomSpecial1TicketMachine.cordMachine.show", {"RoomSpecial1_PlugInCable"});
  defineSounds("RoomSpecial1Back.doorOpen.show", {"RoomSpecial1_MeltCellDoorOpen"});
  defineSounds("RoomSpecial1ToolBox.bottom$.used.$", {"Common_MetalClick"});
  defineSounds("RoomSpecial1GridPuzzle.swap.swapPuzzleB_slice$.swapPuzzleB_slice$", {"RoomSpecial1_StoneSwap"});
  // Each side of the dial, also on the tap that opens it.
  defineSounds("RoomSpecial1Vault.{left|right}.used.$", {"RoomSpecial1_DoorLockerMove"});
  defineSounds("RoomSpecial1Office.compartmentOpen.show", {"Common_CaseOpen"});
  defineSounds("RoomSpecial1TicketMachine.machineActive.show", {"RoomSpecial1_PlugInCable"});
  // The open vault has two rules: its showing is the door opening, its hiding is the drill.
  defineSounds("RoomSpecial1Treasury.vaultOpen.hide", {"RoomSpecial1_BricksDrill"});
  // The third grid coming into view has its own sound, apart from the drawer sound of solved and
  // magnet.
  defineSounds("RoomSpecial1GridPuzzle.swapPuzzleC.show", {"RoomSpecial1_UnlockOpenStoneDrawer"});
  defineSounds("RoomSpecial1ToolBox.open.show", {"RoomSpecial1_MetalDrawer"});
  defineSounds("RoomSpecial1Main.cutGlass.show", {"RoomSpecial1_IceCut"});
  defineSounds("RoomSpecial1Floor.screw$.hide", {"Common_Screw"});
  defineSounds("RoomSpecial1Counter.officeDoorOpen.show", {"RoomSpecial1_RopeThrowOpenDoor"});
  defineSounds("RoomSpecial1GridPuzzle.magnet.show", {"RoomSpecial1_StoneDrawerOpen"});
  defineSounds("RoomSpecial1ToolBox.boxPlaced.show", {"RoomSpecial1_MetalBoxPlaced"});
  defineSounds("SceneStack.push.RoomSpecial1PaperZoom", {"Common_Paper"});
}

}  // namespace quorvel::scenes
