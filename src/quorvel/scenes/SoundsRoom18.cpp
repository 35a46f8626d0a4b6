#include "quorvel/scenes/SoundsRoom18.h"

namespace quorvel::scenes {

SoundsRoom18::SoundsRoom18() {
  registerSounds({"Common_SafeOpen", "Common_Paper", "Common_StoneWalk", "Common_MetalClick",
                  "Common_GenericItemZoom", "Common_LockerOpen", "Room18_GiveDogFood", "Room18_RemoteClick",
                  "Common_Screw", "Common_DrawerOpen", "Room18_CutMetalDoorOpen", "Room18_Microwave",
                  "Room18_BottomFridgeOpen", "Common_GarageDoorOpen"});
  // What changes in a close-up sounds through its copy in the flat or the
  // kitchen, shown with the same tap.
  defineSounds("Room18Main.pictureSafeOpen.show", {"Common_SafeOpen"});
  defineSounds("SceneStack.push.Room18Picture", {"Common_Paper"});
  // The walks; the enlargement and the keypad sound otherwise or not at all.
  defineSounds("SceneStack.$.{Room18Main|Room18Locker|Room18PictureSafe|Room18Kitchen|Room18KitchenSide|"
               "Room18Fridge|Room18RearDoor|Room18JammedDoor}",
               {"Common_StoneWalk"});
  defineSounds("Combination.next", {"Common_MetalClick"});
  defineSounds("SceneStack.push.Room18Remote", {"Common_GenericItemZoom"});
  defineSounds("Room18Main.lockerSafeOpen.show", {"Common_SafeOpen"});
  defineSounds("Room18Main.lockerOpen.show", {"Common_LockerOpen"});
  defineSounds("Room18RearDoor.dogMoved.show", {"Room18_GiveDogFood"});
  // Every button and every lever, whatever is held.
  defineSounds("Room18Remote.button$.used.$", {"Room18_RemoteClick"});
  defineSounds("Room18PictureSafe.lever$.used.$", {"Common_Screw"});
  defineSounds("Room18Kitchen.draw.show", {"Common_DrawerOpen"});
  defineSounds("Room18Main.rearDoorOpen.show", {"Room18_CutMetalDoorOpen"});
  defineSounds("Room18Kitchen.openDogFood.show", {"Room18_Microwave"});
  defineSounds("Room18Kitchen.fridgeOpen.show", {"Room18_BottomFridgeOpen"});
  defineSounds("Room18RearDoor.exitDoor.show", {"Common_GarageDoorOpen"});
}

}  // namespace quorvel::scenes
