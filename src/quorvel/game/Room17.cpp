#include "quorvel/game/Room17.h"

#include <memory>
#include <optional>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room17Console.h"
#include "quorvel/scenes/Room17ConsoleHint.h"
#include "quorvel/scenes/Room17Inside.h"
#include "quorvel/scenes/Room17Items.h"
#include "quorvel/scenes/Room17Main.h"
#include "quorvel/scenes/Room17MainDoor.h"
#include "quorvel/scenes/Room17OutsidePowerDoor.h"
#include "quorvel/scenes/Room17Plane.h"
#include "quorvel/scenes/Room17PowerRoom.h"
#include "quorvel/scenes/Room17PowerUpPanel.h"
#include "quorvel/scenes/Room17SupplyRoom.h"
#include "quorvel/scenes/Room17WiringPanel.h"

namespace quorvel::game {

Room17::Room17(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto items = createScene<Room17Items>();
  const auto main = createScene<Room17Main>();
  const auto plane = createScene<Room17Plane>();
  const auto mainDoor = createScene<Room17MainDoor>();
  const auto outside = createScene<Room17OutsidePowerDoor>();
  const auto panel = createScene<Room17PowerUpPanel>();
  const auto powerRoom = createScene<Room17PowerRoom>();
  const auto hint = createScene<Room17ConsoleHint>();
  const auto console = createScene<Room17Console>();
  const auto wiring = createScene<Room17WiringPanel>();
  const auto inside = createScene<Room17Inside>();
  const auto supply = createScene<Room17SupplyRoom>();

  actionCombination(items->hose, items->fittings, items->hoseFittings);
  actionShowZoom(items->note, hint);

  // The airfield and the plane: the hose, the bag with the screwdriver and
  // the crowbar, and the fuel cap that fills the canister.
  actionMove(main->plane, plane);
  actionMove(main->mainDoorZoom, mainDoor);
  actionTake(plane->hose, items->hose);
  actionTake(plane->bag, items->screwdriver, {}, actionAddItem(items->crowbar));
  actionUse(plane->gasolineFillUp, actionAddItem(items->canisterFull), predicateItem(items->canister));

  // The hangar's door opens once the power is on; round the corner, the
  // crowbar forces the power room. The switch works only once the panel is
  // set and its door closed again.
  actionMove(mainDoor->mainDoor, inside, predicateEnabled(mainDoor->mainDoor));
  actionMove(mainDoor->powerRoomZoom, outside);
  actionMove(outside->powerRoomOpened, powerRoom, predicateEnabled(outside->powerRoomOpened));
  actionFlip(outside->powerRoom, outside->powerRoomOpened, predicateItem(items->crowbar));
  actionFlip(outside->powerSwitch, mainDoor->mainDoor,
             predicateMultiple({powerRoom->powerUpDoor, powerRoom->powerUpDoorJam},
                               [this](const Flippable& o) { return predicateDisabled(o); }));
  actionFlip(outside->barrelHint, outside->barrelHintMoved);

  // The power room.
  actionMove(powerRoom->powerUpDoor, panel);
  actionTake(powerRoom->key, items->key);
  actionTake(powerRoom->gearChain, items->chainSproket);
  actionTake(powerRoom->consoleHint, items->note);
  actionFlip(powerRoom->powerUpDoorJam, powerRoom->powerUpDoor);
  // The panel's five dials turn with the screwdriver held; set, the panel's
  // door shuts and the screwdriver is done with. The lock has no name.
  actionCombinationLock(panel->lockCollection, panel->lockCollection_lockCollection,
                        actionMultiple({actionDisable({powerRoom->powerUpDoor}), actionPopScene(),
                                        actionRemoveItem(items->screwdriver)}),
                        std::nullopt, predicateItemMultiUse(items->screwdriver));

  // Inside the hangar.
  actionMove(inside->consoleDoor, console);
  actionMove(inside->supplyDoor, supply, predicateEnabled(inside->supplyDoor));
  actionExit(inside->liftExit, predicateEnabled(inside->liftExit));
  // Six digits, judged when the last is in; the right code opens the supply
  // room in place of the console's door.
  actionConsoleInteraction(console->buttonCollection, console->displayCollection_sCollection, {}, {}, {},
                           console->failIndicator, console->successIndicator, {},
                           actionMultiple({actionPopScene(), actionEnable({inside->supplyDoor}),
                                           actionDisable({inside->consoleDoor})}));

  // The supply room. The hose, the gear chain and the gas go on in any
  // order; with the last of them the wiring panel opens.
  actionMove(supply->wiringPanelOpen, wiring, predicateEnabled(supply->wiringPanelOpen));
  actionTake(supply->canister, items->canister);
  actionTake(supply->fittings, items->fittings, predicateEnabled(supply->fittings));
  actionFlip(supply->locker, supply->fittings, predicateItem(items->key));
  const auto panelReady =
      actionEnable({supply->wiringPanelOpen}, predicateMultiple({supply->hosePutOn, supply->gearChainPut,
                                                                 supply->gasFilled},
                                                                [this](const Flippable& o) { return predicateEnabled(o); }));
  actionFlip(supply->gasFill, supply->gasFilled, predicateItem(items->canisterFull), panelReady);
  actionFlip(supply->gearChain, supply->gearChainPut, predicateItem(items->chainSproket), panelReady);
  actionFlip(supply->hosePut, supply->hosePutOn, predicateItem(items->hoseFittings), panelReady);
  // The connectors back in their numbered slots start the lift.
  actionSwapInteraction(wiring->connectorCollection, wiring->marker, {},
                        actionMultiple({actionEnable({inside->liftExit}), actionPopScene(),
                                        actionDisable({supply->wiringPanelOpen})}),
                        0);

  startRoom(main);
}

}  // namespace quorvel::game
