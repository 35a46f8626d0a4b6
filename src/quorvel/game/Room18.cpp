#include "quorvel/game/Room18.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room18Fridge.h"
#include "quorvel/scenes/Room18Items.h"
#include "quorvel/scenes/Room18JammedDoor.h"
#include "quorvel/scenes/Room18Kitchen.h"
#include "quorvel/scenes/Room18KitchenSide.h"
#include "quorvel/scenes/Room18Locker.h"
#include "quorvel/scenes/Room18Main.h"
#include "quorvel/scenes/Room18Picture.h"
#include "quorvel/scenes/Room18PictureSafe.h"
#include "quorvel/scenes/Room18RearDoor.h"
#include "quorvel/scenes/Room18Remote.h"

namespace quorvel::game {

Room18::Room18(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto items = createScene<Room18Items>();
  const auto main = createScene<Room18Main>();
  const auto locker = createScene<Room18Locker>();
  const auto safe = createScene<Room18PictureSafe>();
  const auto kitchen = createScene<Room18Kitchen>();
  const auto kitchenSide = createScene<Room18KitchenSide>();
  const auto fridge = createScene<Room18Fridge>();
  const auto rearDoor = createScene<Room18RearDoor>();
  const auto jammedDoor = createScene<Room18JammedDoor>();
  const auto picture = createScene<Room18Picture>();
  const auto remote = createScene<Room18Remote>();

  actionCombination(items->cutterKitchen, items->cuttersLocker, items->cuttersCombo);
  actionCombination(items->canOpener, items->dogFood, items->openDogFood);
  actionCombination(items->remoteNoBattery, items->batterys, items->remoteWorking);
  // The picture can be looked at, enlarged, at any time.
  actionShowZoom(items->picture, picture);

  actionMove(main->rearDoor, jammedDoor);
  actionMove(main->kitchen, kitchen);
  actionMove(main->locker, locker);
  actionMove(main->picture, safe);

  // The safe behind the picture: the key opens it on the remote; the
  // levers, all standing as drawn, bring out the keyhole.
  actionTake(safe->picture, items->picture, {}, actionDisable({main->pictureRemoved}));
  actionTake(safe->remote, items->remoteNoBattery, predicateEnabled(safe->pictureSafeOpen),
             actionEnable({safe->remoteTaken, main->remote}));
  actionUse(safe->pictureSafeKey, actionEnable({safe->pictureSafeOpen, safe->remote, main->pictureSafeOpen}),
            predicateItem(items->keySafe), actionDisable({safe->pictureSafeKey}));
  actionRotationInteraction(
      safe->leverCollection, 3, {},
      actionMultiple({actionDisable({safe->pictureSafeLockOpen}), actionEnable({safe->pictureSafeKey})}), 1337);

  // The locker: its door goes with a tap; the dots' code opens the safe in
  // it on the key.
  actionTake(locker->cuttersLocker, items->cuttersLocker);
  actionTake(locker->keyTakeLocker, items->keySafe, predicateEnabled(locker->lockerSafeOpen),
             actionEnable({locker->keyTaken}));
  actionUse(locker->lockerOpen, actionToggle({locker->lockerOpen}), {}, actionEnable({main->lockerOpen}));
  actionCombinationLock(locker->dotCollection, locker->dotCollection_sCollection,
                        actionEnable({locker->lockerSafeOpen, locker->keyTakeLocker, main->lockerSafeOpen}));

  // The rear door, cut open with the joined cutters.
  actionMove(jammedDoor->rearDoorOpen, rearDoor, predicateEnabled(jammedDoor->rearDoorOpen));
  actionFlip(jammedDoor->useCutters, jammedDoor->rearDoorOpen, predicateItem(items->cuttersCombo),
             actionEnable({main->rearDoorOpen}));

  // The kitchen: the fridge with the cutter grip and, behind its bottom
  // door, the dog food; the drawer with the can opener; the microwave.
  actionMove(kitchen->fridge, fridge);
  actionMove(kitchen->kitchenSide, kitchenSide);
  actionTake(fridge->cutterKitchen, items->cutterKitchen);
  actionTake(fridge->dogFood, items->dogFood, predicateDisabled(fridge->fridgeOpen));
  actionUse(fridge->fridgeOpen, actionToggle({fridge->fridgeOpen}), {}, actionEnable({kitchen->fridgeOpen}));
  actionTake(kitchenSide->canOpener, items->canOpener, predicateEnabled(kitchenSide->drawOpen));
  actionTake(kitchenSide->foodMicroTake, items->dogFoodTake, {}, actionEnable({kitchenSide->dogFoodTake}));
  actionFlip(kitchenSide->draw, kitchenSide->drawOpen, {}, actionEnable({kitchenSide->canOpener, kitchen->draw}));
  actionFlip(kitchenSide->foodMicroPlace, kitchenSide->foodMicroTake, predicateItem(items->openDogFood),
             actionEnable({kitchenSide->openDogFood, kitchen->openDogFood}));

  // Behind the rear door: the working remote opens its keypad over the
  // yard and stays held; the warm food moves the dog off the batteries.
  actionMove(rearDoor->remoteServer, remote, predicateItemMultiUse(items->remoteWorking), true);
  actionTake(rearDoor->battery, items->batterys, predicateEnabled(rearDoor->dogMoved));
  actionFlip(rearDoor->dog, rearDoor->dogMoved, predicateItem(items->dogFoodTake));
  actionExit(rearDoor->exit, predicateEnabled(rearDoor->exitDoor));

  // 2, 2, 3, 2 on the keypad opens the exit door and puts the remote away.
  actionSequenceLock(remote->buttonCollection, {1, 1, 2, 1},
                     actionMultiple({actionEnable({rearDoor->exitDoor}), actionPopScene()}), {},
                     remote->blinkCollection);

  startRoom(main);
}

}  // namespace quorvel::game
