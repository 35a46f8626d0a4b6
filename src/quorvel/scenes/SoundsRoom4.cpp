/*
 * Ties room 4's messages to sounds in the constructor, registering the names before binding them.
 * Rules react to an element shown, a view opened or left, or an item used on an element. The walk
 * rule lists its views by name, which leaves the extinguisher's close-up free to have a sound of
 * its own.
 */
#include "quorvel/scenes/SoundsRoom4.h"

namespace quorvel::scenes {

SoundsRoom4::SoundsRoom4() {
  registerSounds({"Room4_FireExtinguisher", "Room4_FireExtinguisherPutPiece", "Common_WoodWalk",
                  "Common_GenericItemZoom", "Room4_PlaceKey", "Room4_DoorsOpenFire", "Room4_IronOutKey",
                  "Room4_CabinetOpen", "Room4_IceCoolMetal", "Common_PickupItem", "Common_WoodDoorUnlockOpen",
                  "Room4_IronPutPlugIn", "Room4_FridgeOpen", "Room4_MoveBooks", "Room4_Fan", "Common_DoorLocked"});
  defineSounds("Room4Bathroom.openDoorSmoke.show", {"Room4_FireExtinguisher"});
  defineSounds("Room4FireExtinguisherZoom.handle.show", {"Room4_FireExtinguisherPutPiece"});
  // Every push and pop of the five views; the extinguisher's close-up walks nowhere.
  defineSounds("SceneStack.$.{Room4Main|Room4Bathroom|Room4Closet|Room4Door|Room4Table}", {"Common_WoodWalk"});
  // Bound to push alone: opening the close-up sounds, and no rule here answers its pop.
  defineSounds("SceneStack.push.Room4FireExtinguisherZoom", {"Common_GenericItemZoom"});
  defineSounds("Room4Table.crookedKey.show", {"Room4_PlaceKey"});
  // The same door has two outcomes with their own sounds: flames here, smoke in the first rule.
  defineSounds("Room4Bathroom.openDoorFlames.show", {"Room4_DoorsOpenFire"});
  defineSounds("Room4Table.key.show", {"Room4_IronOutKey"});
  defineSounds("Room4Closet.drawerOpen.show", {"Room4_CabinetOpen"});
  defineSounds("Room4Bathroom.handleCooled.show", {"Room4_IceCoolMetal"});
  defineSounds("Room4FireExtinguisherZoom.pinRemoved.show", {"Common_PickupItem"});
  defineSounds("Room4Door.doorOpen.show", {"Common_WoodDoorUnlockOpen"});
  defineSounds("Room4Table.iron.show", {"Room4_IronPutPlugIn"});
  defineSounds("Room4Closet.fridgeOpen.show", {"Room4_FridgeOpen"});
  defineSounds("Room4Closet.cupboardMoved.show", {"Room4_MoveBooks"});
  defineSounds("Room4Bathroom.fanPlaced.show", {"Room4_Fan"});
  // The cupboard and the drawer open with the same sound, so a change to that sound is heard in
  // both places.
  defineSounds("Room4Closet.cupboardOpen.show", {"Room4_CabinetOpen"});
  // The closed exit door with anything but the straight key, or nothing.
  defineSounds("Room4Door.doorClosed.used.!key", {"Common_DoorLocked"});
}

}  // namespace quorvel::scenes
