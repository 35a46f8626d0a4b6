/*
 * Registers the names of the shared sounds first and then ties event patterns to them. Each name
 * used in a definition is also in the registered list, so a new sound needs an entry in both
 * places.
 */
#include "quorvel/game/SoundsCommon.h"

namespace quorvel::game {

SoundsCommon::SoundsCommon() {
  registerSounds({"Common_ItemSelect", "Common_DiamondPickup", "Common_PickUpItem", "Common_PickUpItem2",
                  "Common_LevelComplete"});
  defineSounds("Inventory.deselect.$", {"Common_ItemSelect"});
  defineSounds("$.{diamond|ruby}.hide", {"Common_DiamondPickup"});
  defineSounds("$.diamond1.hide", {"Common_DiamondPickup"});
  defineSounds("$.diamond2.hide", {"Common_DiamondPickup"});
  defineSounds("Inventory.swap.$.$", {"Common_ItemSelect"});
  defineSounds("Inventory.add.$", {"Common_PickUpItem", "Common_PickUpItem2"});
  defineSounds("room.exit.roomFinished", {"Common_LevelComplete"});
  defineSounds("Inventory.select.$", {"Common_ItemSelect"});
}

}  // namespace quorvel::game
