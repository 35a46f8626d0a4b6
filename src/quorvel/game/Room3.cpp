#include "quorvel/game/Room3.h"

#include <memory>
#include <string>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room3Door.h"
#include "quorvel/scenes/Room3Inside.h"
#include "quorvel/scenes/Room3Items.h"
#include "quorvel/scenes/Room3LicensePlate.h"
#include "quorvel/scenes/Room3Main.h"
#include "quorvel/scenes/Room3Tire.h"
#include "quorvel/scenes/Room3Trunk.h"

namespace quorvel::game {

Room3::Room3(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  // Creation order is the scene index of the replay.
  const auto door = createScene<Room3Door>();
  const auto inside = createScene<Room3Inside>();
  const auto items = createScene<Room3Items>();
  const auto plate = createScene<Room3LicensePlate>();
  const auto main = createScene<Room3Main>();
  const auto tire = createScene<Room3Tire>();
  const auto trunk = createScene<Room3Trunk>();

  actionMove(main->door, door);
  actionMove(main->licensePlate, plate);
  actionMove(main->tire, tire);
  actionMove(main->trunk, trunk);
  actionTake(main->gasContainer, items->emptyGasContainer);
  // The tank can be drawn from once: it takes no taps once drawn.
  actionTake(main->gas, items->fullGasContainer, predicateItem(items->emptyGasContainer));

  // The rock breaks the window; the broken window lets the door open.
  actionFlip(door->window, door->brokenGlass, predicateItem(items->rock));
  actionFlip(door->brokenGlass, door->doorOpen);
  actionMove(door->doorOpen, inside);

  actionTake(inside->key, items->key);
  actionFlip(inside->keyhole, inside->keyInserted, predicateItem(items->key));
  // Turning the key drives away, once the tank is full and the tyre pumped up.
  actionExit(inside->keyInserted, predicateAnd({predicateEnabled(tire->capClosed), predicateEnabled(tire->tireUp)}));
  // Buttons 3, 6, 5, 2, 6, 1 uncover the ignition; every press flashes its
  // position of the gear stick.
  actionSequenceLock(inside->buttonCollection, {2, 5, 4, 1, 5, 0}, actionEnable({inside->keyhole}), {},
                     inside->gearShiftCollection, 1);

  actionTake(plate->pump, items->pump);
  actionDiamond(GameMain::DIAMOND_3, plate->diamond);

  actionTake(tire->rock, items->rock);
  actionFlip(tire->capOpen, tire->capClosed, predicateItem(items->fullGasContainer));
  // Jack, flat tyre off, spare tyre on, pump: each step shows the next spot.
  actionFlip(tire->placeCrane, tire->cranePlaced, predicateItem(items->crane), actionToggle({tire->takeTire}));
  actionFlip(tire->takeTire, tire->noTire, {}, actionToggle({tire->putNewTire}));
  actionFlip(tire->putNewTire, tire->tireDown, predicateItem(items->tire));
  actionFlip(tire->tireDown, tire->tireUp, predicateItem(items->pump));

  // The trunk opens only once the door has been opened.
  actionFlip(trunk->openTrunk, trunk->trunkOpen, predicateEnabled(door->doorOpen),
             actionToggle({trunk->tire, trunk->crane}));
  actionTake(trunk->tire, items->tire);
  actionTake(trunk->crane, items->crane);

  startRoom(main);
}

}  // namespace quorvel::game
