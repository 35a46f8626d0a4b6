/*
 * Builds one escape room in its constructor: it creates the scenes, ties their spots and the held
 * items together with actions and predicates, then starts the room. Progress lives partly in the
 * enabled state of scene members, so a lock solved in one scene can open something in another. The
 * rest lives in the held items, where a take in one place meets the item predicate of a flip
 * elsewhere. The scenes have to exist before the actions, which refer to their members.
 */
#include "quorvel/game/Room16.h"

#include <memory>
#include <vector>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room16Cockpit.h"
#include "quorvel/scenes/Room16Draw.h"
#include "quorvel/scenes/Room16Exit.h"
#include "quorvel/scenes/Room16Items.h"
#include "quorvel/scenes/Room16LeftSeat.h"
#include "quorvel/scenes/Room16Main.h"
#include "quorvel/scenes/Room16Panel.h"
#include "quorvel/scenes/Room16PaperZoom.h"
#include "quorvel/scenes/Room16PhoneZoom.h"
#include "quorvel/scenes/Room16RightSeat.h"
#include "quorvel/scenes/Room16Suitcase.h"

namespace quorvel::game {

Room16::Room16(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  // As in Room2, the order of these calls is the scene index of the replay, so reordering them
  // shifts the indices.
  const auto items = createScene<Room16Items>();
  const auto main = createScene<Room16Main>();
  const auto suitcase = createScene<Room16Suitcase>();
  const auto rightSeat = createScene<Room16RightSeat>();
  const auto phoneZoom = createScene<Room16PhoneZoom>();
  const auto paperZoom = createScene<Room16PaperZoom>();
  const auto panel = createScene<Room16Panel>();
  const auto leftSeat = createScene<Room16LeftSeat>();
  const auto exitScene = createScene<Room16Exit>();
  const auto draw = createScene<Room16Draw>();
  const auto cockpit = createScene<Room16Cockpit>();

  // The two parts come from different scenes, the suitcase and the right seat; the panel accepts
  // just the joined phone.
  actionCombination(items->phoneNoBattery, items->battery, items->phoneWithBattery);
  actionShowZoom(items->note, paperZoom);

  actionMove(main->exit, exitScene);
  actionMove(main->leftSeat, leftSeat);
  actionMove(main->rightSeat, rightSeat);
  actionMove(main->panelMove, panel);
  actionMove(main->suitcasePanel, suitcase);

  // The bin's panel opens on the suitcase; its wheels (1, 9, 7, 7 from the
  // left) lift the lid off the phone.
  actionFlip(suitcase->suitcasePanelOpen, main->suitcasePanelOpen);
  // Both views of the suitcase change in the same action, which keeps the cabin and the close-up
  // in step.
  actionCombinationLock(suitcase->lockCollection, suitcase->lockCollection_sCollection,
                        actionToggle({suitcase->suitcaseOpen, main->suitcaseOpen}));
  actionTake(suitcase->phoneNoBattery, items->phoneNoBattery);

  // The empty target means nothing replaces the sealed box. The knife is asked for here alone; the
  // two takes below carry no predicate.
  actionFlip(rightSeat->boxSealed, {}, predicateItem(items->knife));
  actionTake(rightSeat->battery, items->battery);
  actionTake(rightSeat->usbCable, items->usbCable);

  // The coin turns every screw and stays held; once the fourth is out the
  // plate comes off on the knife and the cable's socket, and the coin goes.
  screwPanel(panel->screwCollection, items->coin, {actionToggle({panel->panel, panel->knife, panel->plugInUsbCable})});
  actionTake(panel->knife, items->knife);
  actionFlip(panel->plugInUsbCable, panel->usbCable, predicateItem(items->usbCable),
             actionEnable({panel->plugInPhone}));
  // The phone's spot is enabled by plugging in the cable, so the cable has to come first.
  actionFlip(panel->plugInPhone, panel->phoneCharged, predicateItem(items->phoneWithBattery),
             actionDisable({panel->usbCable}));
  actionMove(panel->phoneCharged, phoneZoom, {}, true);
  actionFlip(panel->cardCabin, panel->cockpitDoor, predicateItem(items->cardCabin));
  actionMove(panel->cockpitDoor, cockpit);

  actionFlip(leftSeat->moveWallet, leftSeat->walletMoved);
  actionTake(leftSeat->coin, items->coin);

  // The exit's switch works once all three cockpit lamps are lit.
  actionMove(exitScene->draw, draw);
  // The lamps' state is read across scenes, so the three locks can be solved in any order.
  actionFlip(exitScene->switchExit, exitScene->exitDoor,
             predicateMultiple({cockpit->knobsSuccess, cockpit->compassSuccess, cockpit->buttonsSuccess},
                               [this](const Flippable& o) { return predicateEnabled(o); }),
             actionEnable({exitScene->exit}));
  // No predicate here: the switch above is what enables this spot.
  actionExit(exitScene->exit);

  actionFlip(draw->openDraw, draw->cardCabin, {}, actionToggle({draw->drawClosed}));
  actionTake(draw->cardCabin, items->cardCabin);

  // The cockpit: the knobs as the note draws them, the buttons 7 6 1 2 3 4
  // 5 8, the number wheels 4 2 3 6; each lights its lamp.
  actionTake(cockpit->note, items->note);
  actionCombinationLock(cockpit->lockCollection, cockpit->lockCollection_sCollection,
                        actionEnable({cockpit->knobsSuccess}), "Combination2");
  // Positions count from zero: 6 is button 7, 0 is button 1 and the closing 7 is button 8.
  actionSequenceLock(cockpit->buttonCollection, {6, 5, 0, 1, 2, 3, 4, 7}, actionEnable({cockpit->buttonsSuccess}), {},
                     cockpit->buttonBlinkCollection);
  actionCombinationLock(cockpit->numbersCollection, cockpit->numbersCollection_sCollection,
                        actionEnable({cockpit->compassSuccess}), "Combination3");

  startRoom(main);
}

}  // namespace quorvel::game
