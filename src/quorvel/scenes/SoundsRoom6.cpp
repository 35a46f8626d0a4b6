/*
 * Ties room 6's messages to sounds in the constructor, registering the names before binding them.
 * Two walk rules divide the scenes between ladder and stone, with no scene in both lists, so a
 * change of view matches only one.
 */
#include "quorvel/scenes/SoundsRoom6.h"

namespace quorvel::scenes {

SoundsRoom6::SoundsRoom6() {
  registerSounds({"Room6_FoodPourMice", "Common_Screw", "Room6_MetalLadderWalk", "Room6_RadioClick",
                  "Room6_ShaftOpen", "Room6_PutGears", "Common_MetalBoxOpen", "Room6_WoodPlankRemove",
                  "Room6_CleanAsh", "Common_StoneWalk", "Room6_Radio"});
  defineSounds("Room6Cabinet.canOpen.show", {"Room6_FoodPourMice"});
  // One rule for all the screws: screw1 or screw2 being hidden matches alike.
  defineSounds("Room6Cabinet.screw$.hide", {"Common_Screw"});
  defineSounds("SceneStack.$.{Room6Door|Room6CogPuzzle}", {"Room6_MetalLadderWalk"});
  defineSounds("Combination.next", {"Room6_RadioClick"});
  defineSounds("Room6Door.doorOpen.show", {"Room6_ShaftOpen"});
  defineSounds("Room6CogPuzzle.cog1.show", {"Room6_PutGears"});
  defineSounds("Room6Cabinet.cabinet.hide", {"Common_MetalBoxOpen"});
  defineSounds("Room6Door.geiger.hide", {"Room6_WoodPlankRemove"});
  defineSounds("Room6Cabinet.poison.hide", {"Room6_CleanAsh"});
  defineSounds("SceneStack.$.{Room6Beds|Room6Bench|Room6Cabinet|Room6Main|Room6Radio}", {"Common_StoneWalk"});
  defineSounds("Room6Radio.bench.show", {"Room6_Radio"});
  // Swapping two gears sounds like putting in the first one, which has its own rule above.
  defineSounds("Room6CogPuzzle.swap.cog$.cog$", {"Room6_PutGears"});
}

}  // namespace quorvel::scenes
