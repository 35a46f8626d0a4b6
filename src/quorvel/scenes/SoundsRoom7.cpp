/*
 * Ties room 7's messages to sounds in the constructor, registering twenty names and then binding
 * them in twenty rules. The walks are split by scene: paper for the note, ladders for the water
 * holder, stone for the open places, and a pair of rules for the cab, whose sound depends on
 * direction.
 */
#include "quorvel/scenes/SoundsRoom7.h"

namespace quorvel::scenes {

SoundsRoom7::SoundsRoom7() {
  registerSounds({"Common_Paper", "Room7_LaddersWalk", "Room7_ValveRotate1", "Room7_ValveRotate2", "Room7_WoodHole",
                  "Room7_WoodenStickPut", "Room7_TrainKeyInsert", "Room7_ValveWater", "Common_CaseOpen",
                  "Room7_CablesOpenKeyhole", "Common_PutValve", "Room7_PaperCut", "Common_StoneWalk",
                  "Room7_AxeHitMetalLiquid", "Room7_GasPourGearsOpenCase", "Room7_GasFill", "Room7_WoodBark",
                  "Common_RubberButton", "Room7_TrainStart", "Common_MetalWalk"});
  // Push and pop both match, so the paper is heard when the note is opened and when it is put
  // away.
  defineSounds("SceneStack.$.Room7Note", {"Common_Paper"});
  defineSounds("SceneStack.$.Room7WaterHolder", {"Room7_LaddersWalk"});
  // The one rule in this room that hands over two sounds for the same message.
  defineSounds("Combination.next", {"Room7_ValveRotate1", "Room7_ValveRotate2"});
  defineSounds("Room7TrainStation.solved.show", {"Room7_WoodHole"});
  defineSounds("Room7Station.goUp.show", {"Room7_WoodenStickPut"});
  defineSounds("Room7DriversCab.keyInserted.show", {"Room7_TrainKeyInsert"});
  defineSounds("Room7WaterHolder.vaveRolled.show", {"Room7_ValveWater"});
  defineSounds("Room7MinigameHorn.open.show", {"Common_CaseOpen"});
  defineSounds("Room7DriversCab.cableFixed.show", {"Room7_CablesOpenKeyhole"});
  defineSounds("Room7WaterHolder.vavePut.show", {"Common_PutValve"});
  defineSounds("Room7DriversCab.note.hide", {"Room7_PaperCut"});
  // Leaving the cab is a step down onto the stones; getting in is a climb
  // up the metal steps.
  defineSounds("SceneStack.pop.Room7DriversCab", {"Common_StoneWalk"});
  defineSounds("Room7Chart.tubebroken.show", {"Room7_AxeHitMetalLiquid"});
  defineSounds("Room7Station.opened.show", {"Room7_GasPourGearsOpenCase"});
  defineSounds("Room7Chart.fill.hide", {"Room7_GasFill"});
  defineSounds("Room7Chart.wood.hide", {"Room7_WoodBark"});
  // The first $ covers the horn buttons and the last one whatever item is used, so any press
  // matches.
  defineSounds("Room7MinigameHorn.s$.used.$", {"Common_RubberButton"});
  defineSounds("Room7DriversCab.keyTurned.show", {"Room7_TrainStart"});
  // The cab, the note and the water holder are left out because they have walk rules of their own.
  defineSounds("SceneStack.$.{Room7Chart|Room7MinigameHorn|Room7Station|Room7Main|Room7TrainStation}",
               {"Common_StoneWalk"});
  defineSounds("SceneStack.push.Room7DriversCab", {"Common_MetalWalk"});
}

}  // namespace quorvel::scenes
