#include "quorvel/game/Room8.h"

#include <memory>
#include <string>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room8Engine.h"
#include "quorvel/scenes/Room8Items.h"
#include "quorvel/scenes/Room8Left.h"
#include "quorvel/scenes/Room8Locker.h"
#include "quorvel/scenes/Room8Main.h"
#include "quorvel/scenes/Room8Storage.h"
#include "quorvel/scenes/Room8StorageBox.h"
#include "quorvel/scenes/Room8StorageLocker.h"

namespace quorvel::game {

Room8::Room8(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  // Creation order is the scene index of the replay.
  const auto engine = createScene<Room8Engine>();
  const auto items = createScene<Room8Items>();
  const auto left = createScene<Room8Left>();
  const auto storageLocker = createScene<Room8StorageLocker>();
  const auto locker = createScene<Room8Locker>();
  const auto storage = createScene<Room8Storage>();
  const auto storageBox = createScene<Room8StorageBox>();
  const auto main = createScene<Room8Main>();

  actionCombination(items->wedge, items->hammer, items->hamerAndWedge);
  actionCombination(items->cabelForDoor, items->fixCable, items->cableFixed);

  // The main view; hammer and wedge break the hatch open onto the engine.
  actionMove(main->front, storage);
  actionMove(main->left, left);
  actionMove(main->engin, engine);
  actionFlip(main->crush, main->engin, predicateItem(items->hamerAndWedge), actionToggle({main->openDoor}));

  actionMove(storage->left, storageLocker);
  actionMove(storage->right, storageBox);
  actionTake(storage->hammer, items->hammer);

  // The door drive, one step after the other: each shows the next spot.
  actionFlip(left->firstPress, left->afterFirstActivate, {}, actionToggle({left->crowbar}));
  actionFlip(left->crowbar, left->afterCrowbar, predicateItem(items->crowbar), actionToggle({left->placecogwheels}));
  actionFlip(left->placecogwheels, left->cogwheelsplaced, predicateItem(items->cogwheel),
             actionToggle({left->tightenScrew}));
  actionFlip(left->tightenScrew, left->putCable, predicateItem(items->cvicange), actionToggle({left->screwtighten}));
  actionFlip(left->putCable, left->lastPush, predicateItem(items->cableFixed), actionToggle({left->cablePut}));
  actionFlip(left->lastPush, left->doorExit);
  actionExit(left->doorExit);

  // The coat hangs over the cogwheel; the saw cuts the tube free.
  actionTake(storageLocker->tube, items->tube, predicateItem(items->saw));
  actionFlip(storageLocker->coatHanging, storageLocker->coatThrown);
  actionTake(storageLocker->cogwheel, items->cogwheel);
  actionMove(storageLocker->locker, locker);

  // The tube stops the engine and frees the door cable.
  actionTake(engine->cvicange, items->cvicange);
  actionFlip(engine->putTube, engine->afterTube, predicateItem(items->tube), actionToggle({engine->cabelForDoor}));
  actionTake(engine->cabelForDoor, items->cabelForDoor);

  actionTake(storageBox->crowbar, items->crowbar);
  actionTake(storageBox->wedge, items->wedge);
  actionFlip(storageBox->toolboxe, storageBox->toolboxPressed);
  actionFlip(storageBox->toolboxPressed, storageBox->toolboxOpened, {}, actionToggle({storageBox->saw}));
  actionTake(storageBox->saw, items->saw);

  // The wheel lock opens the locker. A diamond found in an earlier game
  // stays away: the opened locker shows it only while it is still to find.
  actionCombinationLock(locker->lockCollection, locker->lockCollection_sCollection,
                        actionMultiple({actionToggle({locker->diamond}, predicateDiamondToFind(GameMain::DIAMOND_7)),
                                        actionToggle({locker->empty, locker->partsForFixingDoorCable})}));
  actionTake(locker->partsForFixingDoorCable, items->fixCable);
  actionDiamond(GameMain::DIAMOND_7, locker->diamond);

  startRoom(main);
}

}  // namespace quorvel::game
