#include "quorvel/game/Room14.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room14BagPick.h"
#include "quorvel/scenes/Room14Exit.h"
#include "quorvel/scenes/Room14Items.h"
#include "quorvel/scenes/Room14Luggage.h"
#include "quorvel/scenes/Room14Main.h"
#include "quorvel/scenes/Room14PowerRoom.h"
#include "quorvel/scenes/Room14RadioMinigame.h"
#include "quorvel/scenes/Room14SodaAndPower.h"
#include "quorvel/scenes/Room14SodaMachine.h"
#include "quorvel/scenes/Room14Tower.h"
#include "quorvel/scenes/Room14ZoomBag.h"

namespace quorvel::game {

Room14::Room14(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto bagPick = createScene<Room14BagPick>();
  const auto exit = createScene<Room14Exit>();
  const auto items = createScene<Room14Items>();
  const auto main = createScene<Room14Main>();
  const auto powerRoom = createScene<Room14PowerRoom>();
  const auto radio = createScene<Room14RadioMinigame>();
  const auto sodaAndPower = createScene<Room14SodaAndPower>();
  const auto sodaMachine = createScene<Room14SodaMachine>();
  const auto tower = createScene<Room14Tower>();
  const auto zoomBag = createScene<Room14ZoomBag>();
  const auto luggage = createScene<Room14Luggage>();

  // The main hall: the belt drops the bag; the ticket passes the check.
  actionMove(main->bagDropped, zoomBag);
  actionMove(main->next, luggage);
  actionFlip(main->press, main->bagDropped);
  actionFlip(main->check, main->next, predicateItem(items->ticket), actionToggle({main->closed}));

  // The bag among the luggage: the pen, the knife's cut to the button, and
  // the passage that the lever opens.
  actionTake(bagPick->pen, items->pen);
  actionFlip(bagPick->cut, bagPick->bagInside, predicateItem(items->knife), actionToggle({bagPick->button}));
  actionTake(bagPick->button, items->button);
  actionMove(bagPick->passageOpened, exit);

  // Behind the power room: the key brings the lever, the lever opens the
  // passage (seen from the bag and the hall as well).
  actionFlip(sodaAndPower->putKey, sodaAndPower->lever, predicateItem(items->key),
             actionToggle({sodaAndPower->keyIn}));
  actionFlip(sodaAndPower->lever, sodaAndPower->leverPulled, {}, actionToggle({sodaAndPower->passageOpened}));
  actionMove(sodaAndPower->soda, sodaMachine);

  // The way out: the bottle cools the water over the pincers; the valve,
  // fitted and turned, clears the fog from the exit.
  actionFlip(exit->water, exit->pincers, predicateItem(items->bottle), actionToggle({exit->hot}));
  actionFlip(exit->vave, exit->vaveOn, predicateItem(items->vave), actionToggle({exit->turnVave}));
  actionFlip(exit->turnVave, exit->vaveTurned, {}, actionToggle({exit->fog, exit->exit}));
  actionTake(exit->pincers, items->pincers);
  actionDiamond(GameMain::DIAMOND_14, exit->diamond);
  actionExit(exit->exit);

  // The power room's switches: the second, fourth and sixth flipped.
  actionCombinationLock(powerRoom->lockCollection, powerRoom->lockCollection_sCollection,
                        actionToggle({powerRoom->doorOpened}), "Combination3");
  actionMove(powerRoom->doorOpened, sodaAndPower);

  // The radio: its wheels turn once the button has replaced the bottom
  // cover (the button then shows on the radio in the tower); the pencil
  // rubbing gives their code.
  actionFlip(radio->beforeBottom, {}, predicateItem(items->button), actionToggle({tower->button}));
  actionCombinationLock(radio->lockCollection, radio->lockCollection_sCollection,
                        actionToggle({radio->key, radio->empty}), "Combination2", predicateDisabled(radio->beforeBottom));
  actionFlip(radio->pencil, radio->tableAfterPencil, predicateItem(items->pen));
  actionTake(radio->key, items->key);

  // The vending machine: three keys once the coin is in, 3 1 3 for the
  // bottle.
  actionConsoleInteraction(sodaMachine->buttonCollection, sodaMachine->displayCollection_sCollection, {}, {}, {}, {},
                           {}, {}, actionToggle({sodaMachine->bottle}));
  actionFlip(sodaMachine->insertCoin, {}, predicateItem(items->coin), actionToggle({sodaMachine->blocked}));
  actionTake(sodaMachine->bottle, items->bottle);

  // The tower: the box with the knife, the coin, the way to the radio.
  actionFlip(tower->box, tower->knife, {}, actionToggle({tower->boxOpen}));
  actionTake(tower->coin, items->coin);
  actionTake(tower->knife, items->knife);
  actionMove(tower->radio, radio);

  // The luggage hall; the valve comes away only with the pincers.
  actionMove(luggage->powerRoom, powerRoom);
  actionMove(luggage->tower, tower);
  actionMove(luggage->bags, bagPick);
  actionTake(luggage->vave, items->vave, predicateItem(items->pincers));

  // The bag's lock gives the ticket.
  actionCombinationLock(zoomBag->lockCollection, zoomBag->lockCollection_sCollection,
                        actionToggle({zoomBag->solved, zoomBag->ticket}));
  actionTake(zoomBag->ticket, items->ticket);

  startRoom(main);
}

}  // namespace quorvel::game
