#include "quorvel/game/Room13.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room13ExitDoor.h"
#include "quorvel/scenes/Room13Generator.h"
#include "quorvel/scenes/Room13InsideGenerator.h"
#include "quorvel/scenes/Room13Items.h"
#include "quorvel/scenes/Room13Main.h"
#include "quorvel/scenes/Room13MakingPower.h"
#include "quorvel/scenes/Room13Minigame.h"
#include "quorvel/scenes/Room13PowerCharger.h"
#include "quorvel/scenes/Room13Shelf.h"
#include "quorvel/scenes/Room13TopOfGenerator.h"

namespace quorvel::game {

Room13::Room13(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto items = createScene<Room13Items>();
  const auto main = createScene<Room13Main>();
  const auto exitDoor = createScene<Room13ExitDoor>();
  const auto generatorRoom = createScene<Room13Generator>();
  const auto inside = createScene<Room13InsideGenerator>();
  const auto board = createScene<Room13Minigame>();
  const auto charger = createScene<Room13PowerCharger>();
  const auto shelf = createScene<Room13Shelf>();
  const auto top = createScene<Room13TopOfGenerator>();
  const auto wheels = createScene<Room13MakingPower>();
  const auto hidden = [this](const Flippable& o) { return predicateDisabled(o); };

  // The hall: the charger, the generator room once its door is open, the
  // shelf; the ladder set up leads to the top of the generator.
  actionMove(main->charge, charger);
  actionMove(main->door, generatorRoom);
  actionMove(main->shelf, shelf);
  actionFlip(main->ledder, main->ledderPut, predicateItem(items->ledder), actionToggle({main->goUp}));
  actionMove(main->generator, wheels);
  actionMove(main->goUp, top);

  // The charger: the bulb, and the battery charged.
  actionTake(charger->light, items->light);
  actionTake(charger->chargers, items->pickBaterry, predicateItem(items->battery));

  // The tile board turns once it has its power and its water; solved, the
  // generator's fan runs and the pass card shows inside it.
  actionRotationInteraction(board->rotationPuzzle_sliceCollection, 4,
                            predicateMultiple({board->notActive, board->noWatter}, hidden),
                            actionToggle({board->solved, inside->afterWater, inside->passCard}), 0);
  actionFlip(board->put, board->powerOn, predicateItem(items->pickBaterry), actionToggle({board->notActive}));

  // The valves on top: 1, 1, 1, 2, 2, 1, 1, 2 make the water run; the
  // thirteenth diamond (id 12) lies here.
  actionSequenceLock(top->sCollection, {0, 0, 0, 1, 1, 0, 0, 1},
                     actionToggle({top->solved, generatorRoom->water, generatorRoom->tubeBroken}), {},
                     top->markerCollection, 1);
  actionDiamond(GameMain::DIAMOND_13, top->diamond);

  actionTake(shelf->circuit, items->circuit);
  actionTake(shelf->pincers, items->pincers);
  actionTake(shelf->lightbattery, items->lightbattery);

  // The generator room: the ladder, the board, the part fitted into the
  // water (the board gets its water, the tube stops spraying), the inside
  // and the exit door.
  actionTake(generatorRoom->ledder, items->ledder);
  actionMove(generatorRoom->minigamer, board);
  actionFlip(generatorRoom->water, generatorRoom->pourIn, predicateItem(items->pourIn),
             actionToggle({board->noWatter, generatorRoom->tubeBroken}));
  actionMove(generatorRoom->generator, inside);
  actionMove(generatorRoom->door, exitDoor);

  // The bulb in the torch.
  actionCombination(items->light, items->lightbattery, items->workingLight);

  // The nine wheels turn once the broken part is cut out and the circuit is
  // in; upright, the door to the generator room opens, the ladder's place
  // shows, and the wheels cannot be entered again.
  actionRotationInteraction(wheels->rotatorCollection, 8,
                            predicateMultiple({wheels->broken, wheels->putNew}, hidden),
                            actionToggle({main->opened, main->door, wheels->solved, main->ledder, main->generator}),
                            0);
  actionFlip(wheels->broken, wheels->putNew, predicateItem(items->pincers));
  actionFlip(wheels->putNew, {}, predicateItem(items->circuit));

  // The exit door: the battery, the pass card on the check, the way out.
  actionTake(exitDoor->battery, items->battery);
  actionFlip(exitDoor->check, exitDoor->exit, predicateItem(items->passCard), actionToggle({exitDoor->opened}));
  actionExit(exitDoor->exit);

  // Inside the generator: the lit torch drives the darkness off the part;
  // the pass card comes with the solved board.
  actionTake(inside->pourIn, items->pourIn);
  actionTake(inside->passCard, items->passCard);
  actionFlip(inside->dark, inside->pourIn, predicateItem(items->workingLight));

  startRoom(main);
}

}  // namespace quorvel::game
