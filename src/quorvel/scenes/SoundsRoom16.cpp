/*
 * Builds the room's sound table in the constructor, sound names first, then the events that play
 * them. Walks between the main scenes share one soft step, while the close-ups of the paper and
 * the phone have sounds of their own. Several events may share one sound, and one event may list
 * more than one.
 */
#include "quorvel/scenes/SoundsRoom16.h"

namespace quorvel::scenes {

SoundsRoom16::SoundsRoom16() {
  registerSounds({"Common_Paper", "Common_MetalPanelRemove", "Common_WoodBoxClick", "Room16_IndicatorTurnOn",
                  "Room16_PlugInCable", "Room16_BoxCutOpen", "Common_ButtonRotate", "Common_ButtonBeep",
                  "Room16_PlugInPhone", "Common_DrawerOpen", "Room16_CardPullDoorOpen", "Room16_BriefcaseOpen",
                  "Room16_OpenPlaneDrawer", "Room16_PlaneDoorOpen", "Common_Screw", "Room16_WalletMove",
                  "Common_GenericItemZoom", "Common_IndoorSoftWalk", "Common_RubberButton", "Common_PickUpItem",
                  "Common_PickUpItem2"});
  // Only the push has a sound: no pattern here covers the pop of the paper.
  defineSounds("SceneStack.push.Room16PaperZoom", {"Common_Paper"});
  defineSounds("Room16Panel.panel.hide", {"Common_MetalPanelRemove"});
  defineSounds("Combination.next", {"Common_WoodBoxClick"});
  // One of three cockpit puzzles, with the compass and the knobs below; all three light up with
  // the same sound when solved.
  defineSounds("Room16Cockpit.buttonsSuccess.show", {"Room16_IndicatorTurnOn"});
  defineSounds("Room16Panel.usbCable.show", {"Room16_PlugInCable"});
  defineSounds("Room16RightSeat.boxSealed.hide", {"Room16_BoxCutOpen"});
  defineSounds("Combination2.next", {"Common_ButtonRotate"});
  defineSounds("Combination3.next", {"Common_ButtonBeep"});
  defineSounds("Room16Panel.phoneCharged.show", {"Room16_PlugInPhone"});
  defineSounds("Room16Draw.drawClosed.hide", {"Common_DrawerOpen"});
  defineSounds("Room16Panel.cockpitDoor.show", {"Room16_CardPullDoorOpen"});
  defineSounds("Room16Main.suitcaseOpen.show", {"Room16_BriefcaseOpen"});
  defineSounds("Room16Main.suitcasePanelOpen.show", {"Room16_OpenPlaneDrawer"});
  defineSounds("Room16Exit.exitDoor.show", {"Room16_PlaneDoorOpen"});
  defineSounds("Room16Cockpit.compassSuccess.show", {"Room16_IndicatorTurnOn"});
  defineSounds("Room16Cockpit.knobsSuccess.show", {"Room16_IndicatorTurnOn"});
  // The `$` ends the picture's name, so one line serves all the screws: screw1.hide and
  // screw2.hide both fit.
  defineSounds("Room16Panel.screw$.hide", {"Common_Screw"});
  defineSounds("Room16LeftSeat.walletMoved.show", {"Room16_WalletMove"});
  defineSounds("SceneStack.push.Room16PhoneZoom", {"Common_GenericItemZoom"});
  // Both literals form one pattern, joined at the `|`. The paper and phone close-ups are left out,
  // so no step sounds when they open.
  defineSounds("SceneStack.$.{Room16Main|Room16Suitcase|Room16RightSeat|Room16Panel|Room16LeftSeat|Room16Exit|"
               "Room16Draw|Room16Cockpit}",
               {"Common_IndoorSoftWalk"});
  // Every cockpit button, whatever is held.
  defineSounds("Room16Cockpit.button$.used.$", {"Common_RubberButton"});
  // Putting the phone away has two sounds to its name, unlike the push above, which has one.
  defineSounds("SceneStack.pop.Room16PhoneZoom", {"Common_PickUpItem", "Common_PickUpItem2"});
}

}  // namespace quorvel::scenes
