/*
 * Wires up a tutorial as a chain of callbacks. The constructor creates the scenes, then gates and
 * hint markers that start the chain's steps, then the guide's lines, and lastly the moves, takes
 * and flips that run those lines. Progress lives in the gates and markers: a guide line toggles
 * them, and predicates on moves, the diamond and the exit read them. Because toggling inverts a
 * state, steps that can be repeated must be limited to one run.
 */
#include "quorvel/game/Room1.h"

#include <memory>

#include "quorvel/escapes/HintMarker.h"
#include "quorvel/escapes/StateBoolean.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room1Bookcase.h"
#include "quorvel/scenes/Room1Door.h"
#include "quorvel/scenes/Room1Items.h"
#include "quorvel/scenes/Room1Main.h"
#include "quorvel/scenes/Room1Safe.h"
#include "quorvel/scenes/Room1Trash.h"

namespace quorvel::game {

namespace {

using escapes::HintMarker;
using Action = escapes::Room::Action;

// The action runs on its first call only; later calls do nothing. Copies of
// the returned action share that first call.
Action actionOnce(Action action) {
  // The flag is on the heap so that copies of the closure share it; a bool captured by value would
  // give each copy its own first call.
  auto pending = std::make_shared<bool>(true);
  return [action = std::move(action), pending] {
    // The flag is cleared before the action runs, so a call made from within the action stops
    // here.
    if (!*pending) return;
    *pending = false;
    if (action) action();
  };
}

}  // namespace

Room1::Room1(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto items = createScene<Room1Items>();
  const auto main = createScene<Room1Main>();
  const auto bookcase = createScene<Room1Bookcase>();
  const auto door = createScene<Room1Door>();
  const auto safe = createScene<Room1Safe>();
  const auto trash = createScene<Room1Trash>();

  // Each gate starts false and is toggled once: goToShelf by wGoToShelf, goToSafe by wProtection,
  // the other two by the first move to the safe. A second toggle would shut it again.
  const auto goToShelf = createStateBoolean(false);
  const auto goToTrash = createStateBoolean(false);
  const auto goToDoor = createStateBoolean(false);
  const auto goToSafe = createStateBoolean(false);

  const auto shelfMarker = HintMarker::create(main->bookCase);
  const auto darknessMarker = HintMarker::create(bookcase->darkness);
  const auto diamondMarker = HintMarker::create(bookcase->diamond);
  const auto flashlightMarker = HintMarker::create(bookcase->flashlight);
  const auto batteryMarker = HintMarker::create(bookcase->battery);
  const auto openDoorMarker = HintMarker::create(door->doorOpen);
  const auto safeMarker = HintMarker::create(main->safe);

  // The guide's lines. A line that waits for no tap ends at once, so what
  // follows it comes with the line.
  const Action wGoToShelf = actionActorDeliverLines("wGoToShelf", false, actionToggle({goToShelf, shelfMarker}));
  // Follow-ups are passed as arguments, so a chain is built from its end: wGoToShelf must exist
  // before wIntro.
  const Action wIntro = actionActorDeliverLines("wIntro", true, wGoToShelf);
  const Action wShelfBatteries =
      actionActorDeliverLines("wShelfBatteries", false, actionToggle({batteryMarker, flashlightMarker}));
  const Action wShelfTestOut = actionActorDeliverLines("wShelfTestOut", false, actionToggle({darknessMarker}));
  const Action wDiamondCollect = actionActorDeliverLines("wDiamondCollect", false, actionToggle({diamondMarker}));
  const Action wDiamondNews = actionActorDeliverLines("wDiamondNews", true, wDiamondCollect);
  const Action wProtection = actionActorDeliverLines("wProtection", false, actionToggle({goToSafe, safeMarker}));
  const Action wSafe = actionActorDeliverLines("wSafe", false);
  const Action wDone = actionActorDeliverLines("wDone", false);
  const Action wGetOut = actionActorDeliverLines("wGetOut", false, actionToggle({openDoorMarker}));

  actionCombination(items->flashlight, items->battery, items->flashlightWorking, wShelfTestOut);

  // Without actionOnce, a repeat of wProtection would turn goToSafe from true back to false.
  actionMove(main->bookCase, bookcase, predicateEnabled(goToShelf), false,
             actionOnce(actionMultiple({actionToggle({shelfMarker}), wShelfBatteries})), actionOnce(wProtection));
  actionMove(main->can, trash, predicateEnabled(goToTrash));
  actionMove(main->safe, safe, predicateEnabled(goToSafe), false,
             actionOnce(actionMultiple({wSafe, actionToggle({safeMarker, goToDoor, goToTrash})})));
  actionMove(main->door, door, predicateEnabled(goToDoor));

  actionTake(bookcase->flashlight, items->flashlight, {}, actionToggle({flashlightMarker}));
  actionTake(bookcase->battery, items->battery, {}, actionToggle({batteryMarker}));
  actionFlip(bookcase->darkness, bookcase->diamond, predicateItem(items->flashlightWorking),
             actionMultiple({wDiamondNews, actionToggle({darknessMarker})}));
  // The marker doubles as the gate: the diamond can be collected only after wDiamondCollect has
  // toggled it on.
  actionDiamond(GameMain::DIAMOND_1, bookcase->diamond, predicateEnabled(diamondMarker),
                actionMultiple({actionBackButtonState(true), actionToggle({diamondMarker})}));

  actionFlip(door->lockedDoor, door->doorOpen, predicateItem(items->gun), wGetOut);
  actionExit(door->doorOpen, predicateEnabled(openDoorMarker));

  actionCombinationLock(safe->lockCollection, safe->lockCollection_sCollection,
                        actionToggle({safe->safeOpen, safe->gun, safe->lock1, safe->lock2, safe->lock3, safe->lock4}));
  actionTake(safe->gun, items->gun, {}, wDone);

  actionFlip(trash->crumbed, trash->fixedPaper);

  startRoom(main);
  wIntro();
  // The call only builds an action; the trailing parentheses run it. The back button stays off
  // until the diamond's action turns it on.
  actionBackButtonState(false)();
}

}  // namespace quorvel::game
