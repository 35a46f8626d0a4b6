#include "quorvel/game/Room4.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room4Bathroom.h"
#include "quorvel/scenes/Room4Closet.h"
#include "quorvel/scenes/Room4Door.h"
#include "quorvel/scenes/Room4FireExtinguisherZoom.h"
#include "quorvel/scenes/Room4Items.h"
#include "quorvel/scenes/Room4Main.h"
#include "quorvel/scenes/Room4Table.h"

namespace quorvel::game {

Room4::Room4(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto items = createScene<Room4Items>();
  const auto main = createScene<Room4Main>();
  const auto bathroom = createScene<Room4Bathroom>();
  const auto closet = createScene<Room4Closet>();
  const auto door = createScene<Room4Door>();
  const auto zoom = createScene<Room4FireExtinguisherZoom>();
  const auto table = createScene<Room4Table>();

  // The extinguisher is looked at, not held, while its close-up is open.
  actionShowZoom(items->fireExtinguisher, zoom);

  actionMove(main->closet, closet);
  actionMove(main->bathroom, bathroom);
  actionMove(main->door, door);
  actionMove(main->desk, table);

  // The bathroom door: cool the handle, open onto the fire, put it out, blow
  // the smoke away; the crooked key lies behind.
  actionFlip(bathroom->hotHandle, bathroom->handleCooled, predicateItem(items->iceCubes));
  actionFlip(bathroom->handleCooled, bathroom->openDoorFlames);
  actionFlip(bathroom->openDoorFlames, bathroom->openDoorSmoke, predicateItem(items->fireExtinguisherWorking));
  actionFlip(bathroom->openDoorSmoke, bathroom->openDoor, predicateItem(items->fan),
             actionToggle({bathroom->crookedKey, bathroom->fanPlaced}));
  actionTake(bathroom->crookedKey, items->crookedKey);

  // The kitchen corner: the iron behind the books, the ice in the fridge,
  // the extinguisher's handle in the drawer.
  actionFlip(closet->door, closet->cupboardOpen);
  actionFlip(closet->cupboardOpen, closet->cupboardMoved, {}, actionToggle({closet->iron}));
  actionTake(closet->iron, items->iron);
  actionFlip(closet->fridge, closet->fridgeOpen, {}, actionToggle({closet->iceCubes}));
  actionTake(closet->iceCubes, items->iceCubes);
  actionFlip(closet->drawer, closet->drawerOpen, {}, actionToggle({closet->handle}));
  actionTake(closet->handle, items->handle);

  actionTake(door->fireExtinguisher, items->fireExtinguisher);
  actionFlip(door->doorClosed, door->doorOpen, predicateItem(items->key));
  actionExit(door->doorOpen);

  // Fit the handle, pull the pin: the close-up closes by itself and the
  // extinguisher in the column is the working one.
  actionFlip(zoom->placeHandle, zoom->handle, predicateItem(items->handle), actionToggle({zoom->pin}));
  actionFlip(zoom->pin, zoom->pinRemoved);
  actionUse(zoom->pinRemoved, actionMultiple({actionPopScene(), actionRemoveItem(items->fireExtinguisher),
                                              actionAddItem(items->fireExtinguisherWorking)}));

  // The desk: the fan hides the outlet; the plugged-in iron straightens the
  // crooked key once it lies on the desk.
  actionFlip(table->desk, table->crookedKey, predicateItem(items->crookedKey));
  actionTake(table->fan, items->fan, {}, actionToggle({table->outlet}));
  actionFlip(table->outlet, table->iron, predicateItem(items->iron));
  actionFlip(table->iron, table->ironUsed, predicateEnabled(table->crookedKey),
             actionToggle({table->key, table->crookedKey}));
  actionTake(table->key, items->key);

  startRoom(main);
}

}  // namespace quorvel::game
