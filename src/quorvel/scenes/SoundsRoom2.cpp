/*
 * Ties room 2's messages to sounds in the constructor: eight names are registered, then nine rules
 * bind them. The walk rule names no scene, so it takes in any push or pop.
 */
#include "quorvel/scenes/SoundsRoom2.h"

namespace quorvel::scenes {

SoundsRoom2::SoundsRoom2() {
  registerSounds({"Common_EarthWalk", "Common_WoodBoxClick", "Room2_FireExtinguish", "Room2_WoodTrapdoorOpen",
                  "Room2_Shovel", "Room2_SharpenAxe", "Room2_WaterGrab", "Room2_AxeChopTreeFall"});
  defineSounds("SceneStack.$.$", {"Common_EarthWalk"});
  // Both directions of the memory share one click; the rule for the way back is further down.
  defineSounds("Memory.next", {"Common_WoodBoxClick"});
  defineSounds("Room2Fire.firePutOff.show", {"Room2_FireExtinguish"});
  defineSounds("Memory.previous", {"Common_WoodBoxClick"});
  defineSounds("Room2Mountain.entrance.show", {"Room2_WoodTrapdoorOpen"});
  defineSounds("Room2Cave.hole.show", {"Room2_Shovel"});
  // The stone leaves the inventory only when it sharpens the axe.
  defineSounds("Inventory.remove.stone", {"Room2_SharpenAxe"});
  defineSounds("Room2River.water.hide", {"Room2_WaterGrab"});
  defineSounds("Room2River.treeDown.show", {"Room2_AxeChopTreeFall"});
}

}  // namespace quorvel::scenes
