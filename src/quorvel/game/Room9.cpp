#include "quorvel/game/Room9.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room9DoorMinigame.h"
#include "quorvel/scenes/Room9Items.h"
#include "quorvel/scenes/Room9Left.h"
#include "quorvel/scenes/Room9Main.h"
#include "quorvel/scenes/Room9Register.h"
#include "quorvel/scenes/Room9Right.h"
#include "quorvel/scenes/Room9Shelf.h"
#include "quorvel/scenes/Room9Storage.h"
#include "quorvel/scenes/Room9Well.h"

namespace quorvel::game {

Room9::Room9(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto well = createScene<Room9Well>();
  const auto shelf = createScene<Room9Shelf>();
  const auto items = createScene<Room9Items>();
  const auto left = createScene<Room9Left>();
  const auto main = createScene<Room9Main>();
  const auto door = createScene<Room9DoorMinigame>();
  const auto registerDesk = createScene<Room9Register>();
  const auto right = createScene<Room9Right>();
  const auto storage = createScene<Room9Storage>();

  // The hall and its ways out; the wheel mends the cart.
  actionMove(main->right, right);
  actionMove(main->left, left);
  actionMove(main->register_, registerDesk);
  actionMove(main->well, well);
  actionFlip(main->chart, main->chartPush, predicateItem(items->Wheel));

  // The left wall: the card opens the door to the storage room; the eighth
  // diamond (id 7) lies here.
  actionMove(left->door, storage);
  actionTake(left->Wheel, items->Wheel);
  actionTake(left->toyTrain, items->toyTrain);
  actionFlip(left->card, left->cardInserted, predicateItem(items->solved), actionToggle({left->door}));
  actionDiamond(GameMain::DIAMOND_8, left->diamond);

  // The right corner: the train on its track uncovers the pincers.
  actionMove(right->shelf, shelf);
  actionFlip(right->train, right->trainMoved, predicateItem(items->toyTrain), actionToggle({right->pincers}));
  actionTake(right->pincers, items->pincers);

  // The well soaks the ball.
  actionTake(well->lever, items->lever);
  actionTake(well->water, items->ballWithWater, predicateItem(items->ball));

  actionTake(shelf->screwdriver, items->screwdriver);
  actionTake(shelf->books, items->books);

  // The storage room: the books to stand on, the column's panel, the lever
  // that brings the power box down, the wet ball that puts it out. The box
  // comes down once: not while it hangs there, nor once it is burnt out.
  actionTake(storage->ball, items->ball);
  actionFlip(storage->book, storage->column, predicateItem(items->books), actionToggle({storage->bookPut}));
  actionFlip(storage->column, storage->columnAfterScrewdriver, predicateItem(items->screwdriver));
  actionFlip(storage->columnAfterScrewdriver, storage->columnWithLever, predicateItem(items->lever));
  actionFlip(storage->columnWithLever, storage->powerBox,
             predicateAnd({predicateDisabled(storage->powerBox), predicateDisabled(storage->destroyedBox)}),
             actionToggle({storage->columnWithLever}));
  actionFlip(storage->powerBox, storage->destroyedBox, predicateItem(items->ballWithWater),
             actionToggle({storage->door}));
  actionMove(storage->door, door);
  actionExit(storage->doorExit);

  actionTake(registerDesk->solved, items->solved, {}, actionToggle({registerDesk->taken}));
  actionFlip(door->chain, {}, predicateItem(items->pincers));

  // The door's wires, once the chain is cut: solved, the exit opens and the
  // player stands before it.
  actionConnectionInteraction(door->sourceCollection, door->destinationCollection,
                              door->connectionCollection_cCollection, door->marker, predicateDisabled(door->chain),
                              actionMultiple({actionToggle({storage->doorExit, storage->door}), actionPopScene()}));
  // The register's keypad: three keys, judged when the third display is set.
  actionConsoleInteraction(registerDesk->buttonCollection, registerDesk->displayCollection_sCollection, {}, {}, {},
                           {}, {}, {}, actionToggle({registerDesk->solved}));

  startRoom(main);
}

}  // namespace quorvel::game
