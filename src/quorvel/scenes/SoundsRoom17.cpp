/*
 * Ties room 17's game messages to sound names, all in the constructor. The names are registered
 * first, then bound to message patterns. In a pattern $ stands for any piece and braces list
 * alternatives, so one rule can cover a family of messages. The outdoor and indoor walk lists
 * share no scene, so a scene change matches at most one of them.
 */
#include "quorvel/scenes/SoundsRoom17.h"

namespace quorvel::scenes {

SoundsRoom17::SoundsRoom17() {
  // This list and the rules below hold the same seventeen names, one rule for each.
  registerSounds({"Room17_HandleHugeStoneSlide", "Room17_Bucket", "Room17_PutMotorChain",
                  "Room17_EngineStartOpenSmallLocker", "Common_ButtonBeep", "Room17_CrowbarOpenMetalDoors",
                  "Room17_UnlockOpenLocker", "Room17_ScrewingMetalSpring", "Common_LockerOpen",
                  "Room17_BeepMetalDoorOpen", "Room17_GasPourPutTankDown", "Room17_ConnectorSwap",
                  "Common_GarageDoorOpen", "Common_SandWalk", "Common_StoneWalk", "Room17_HosePut", "Common_Paper"});
  defineSounds("Room17OutsidePowerDoor.powerSwitch.hide", {"Room17_HandleHugeStoneSlide"});
  defineSounds("Room17OutsidePowerDoor.barrelHint.hide", {"Room17_Bucket"});
  defineSounds("Room17SupplyRoom.gearChainPut.show", {"Room17_PutMotorChain"});
  defineSounds("Room17SupplyRoom.wiringPanelOpen.show", {"Room17_EngineStartOpenSmallLocker"});
  // Every digit a key puts on a display.
  defineSounds("Room17Console.display$.show", {"Common_ButtonBeep"});
  defineSounds("Room17OutsidePowerDoor.powerRoomOpened.show", {"Room17_CrowbarOpenMetalDoors"});
  defineSounds("Room17SupplyRoom.locker.hide", {"Room17_UnlockOpenLocker"});
  // The panel's lock has no name of its own: every step of a dial.
  defineSounds("null.next", {"Room17_ScrewingMetalSpring"});
  defineSounds("Room17PowerRoom.powerUpDoor.show", {"Common_LockerOpen"});
  defineSounds("Room17Inside.supplyDoor.show", {"Room17_BeepMetalDoorOpen"});
  defineSounds("Room17SupplyRoom.gasFilled.show", {"Room17_GasPourPutTankDown"});
  // The two $ are filled separately, so connector1 swapped with connector3 matches, and so does
  // the reverse.
  defineSounds("Room17WiringPanel.swap.connector$.connector$", {"Room17_ConnectorSwap"});
  defineSounds("Room17Inside.liftExit.show", {"Common_GarageDoorOpen"});
  // Outside on the sand, inside on stone.
  defineSounds("SceneStack.$.{Room17Main|Room17Plane|Room17MainDoor|Room17OutsidePowerDoor}", {"Common_SandWalk"});
  // The adjacent literals join into one pattern; the | that ends the first piece keeps the two
  // scene names around the break apart.
  defineSounds(
      "SceneStack.$.{Room17PowerRoom|Room17Inside|Room17Console|Room17SupplyRoom|Room17WiringPanel|"
      "Room17PowerUpPanel}",
      {"Common_StoneWalk"});
  defineSounds("Room17SupplyRoom.hosePutOn.show", {"Room17_HosePut"});
  // Opening the note; putting it away is silent.
  defineSounds("SceneStack.push.Room17ConsoleHint", {"Common_Paper"});
}

}  // namespace quorvel::scenes
