/*
 * Ties room 3's messages to sounds in the constructor, registering the names before binding them.
 * Most rules wait for one element to be shown or hidden, while the walk and the gear buttons use $
 * to cover many messages with one rule.
 */
#include "quorvel/scenes/SoundsRoom3.h"

namespace quorvel::scenes {

SoundsRoom3::SoundsRoom3() {
  registerSounds({"Common_EarthWalk", "Room3_KeyInsert", "Room3_CarOpenTrunk", "Room3_PumpAir", "Room3_TirePut",
                  "Room3_GasFill", "Room3_KeyholeOpen", "Room3_GearShift", "Room3_TireRemove", "Common_GlassBreak",
                  "Room3_Crane", "Room3_CarDoorHandle"});
  // With both pieces open, a push or pop of any scene matches, close-ups included.
  defineSounds("SceneStack.$.$", {"Common_EarthWalk"});
  defineSounds("Room3Inside.keyInserted.show", {"Room3_KeyInsert"});
  defineSounds("Room3Trunk.trunkOpen.show", {"Room3_CarOpenTrunk"});
  defineSounds("Room3Tire.tireUp.show", {"Room3_PumpAir"});
  defineSounds("Room3Tire.tireDown.show", {"Room3_TirePut"});
  // The main scene's messages begin with its lower-case document name.
  defineSounds("room3main.gas.hide", {"Room3_GasFill"});
  defineSounds("Room3Inside.keyhole.show", {"Room3_KeyholeOpen"});
  // Every press of a gear-shift button, whatever the hand holds.
  defineSounds("Room3Inside.button$.used.$", {"Room3_GearShift"});
  defineSounds("Room3Tire.noTire.show", {"Room3_TireRemove"});
  defineSounds("Room3Door.brokenGlass.show", {"Common_GlassBreak"});
  defineSounds("Room3Tire.cranePlaced.show", {"Room3_Crane"});
  defineSounds("Room3Door.doorOpen.show", {"Room3_CarDoorHandle"});
  // Shares its sound with the gas being hidden in the main scene, so twelve names serve thirteen
  // rules.
  defineSounds("Room3Tire.capClosed.show", {"Room3_GasFill"});
}

}  // namespace quorvel::scenes
