#include "quorvel/game/Room11.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room11Altar.h"
#include "quorvel/scenes/Room11Door.h"
#include "quorvel/scenes/Room11Gate.h"
#include "quorvel/scenes/Room11Items.h"
#include "quorvel/scenes/Room11Library.h"
#include "quorvel/scenes/Room11Main.h"
#include "quorvel/scenes/Room11Pews.h"
#include "quorvel/scenes/Room11Tomb.h"
#include "quorvel/scenes/Room11Window.h"

namespace quorvel::game {

Room11::Room11(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto items = createScene<Room11Items>();
  const auto main = createScene<Room11Main>();
  const auto altar = createScene<Room11Altar>();
  const auto door = createScene<Room11Door>();
  const auto gate = createScene<Room11Gate>();
  const auto library = createScene<Room11Library>();
  const auto pews = createScene<Room11Pews>();
  const auto tomb = createScene<Room11Tomb>();
  const auto window = createScene<Room11Window>();

  actionCombination(items->chalice, items->candle, items->chaliceCandle);

  // The nave and its ways.
  actionMove(main->altar, altar);
  actionMove(main->tomb, tomb);
  actionMove(main->window, window);
  actionMove(main->door, door);
  actionMove(main->gate, gate);
  actionMove(main->pews, pews);

  // The altar: paint in the basin shows the rosette mould, the wax fills it
  // and the cast comes out as the rosette.
  actionFlip(altar->water, altar->rosette, predicateItem(items->paint), actionToggle({altar->red}));
  actionUse(altar->rosette, actionEnable({altar->rosetteWax}), predicateItem(items->chaliceWax));
  actionTake(altar->rosetteWax, items->rosette, {}, actionEnable({altar->pickedUp}));
  actionTake(altar->glass, items->glass);

  // The barred door: the arrow pushes the key out of the lock, the key opens
  // the bars. The keyhole has a handler for each, and a tap runs both.
  actionUse(door->keyhole, actionToggle({door->keyDown, door->keyUp}), predicateItem(items->arrow));
  actionTake(door->keyDown, items->key);
  actionFlip(door->keyhole, door->gateOpen, predicateItem(items->key), actionToggle({door->gatesClosed, door->library}));
  actionMove(door->library, library);

  // The gate: the book lights the barrel, the candle in its chalice melts
  // over the fire.
  actionTake(gate->paint, items->paint);
  actionFlip(gate->barrel, gate->fire, predicateItem(items->book));
  actionUse(gate->fire, actionAddItem(items->chaliceWax), predicateItem(items->chaliceCandle));

  // The library: each horse set right opens the secret door, which takes
  // the rosette and is the way out.
  actionCombinationLock(library->horseCollection, library->horseCollection_sCollection,
                        actionToggle({library->secretDoor, library->rosette}));
  actionFlip(library->rosette, library->doorOpen, predicateItem(items->rosette));
  actionExit(library->doorOpen);

  // The pews; the eleventh diamond (id 10) lies here.
  actionTake(pews->arrow, items->arrow);
  actionTake(pews->book, items->book);
  actionDiamond(GameMain::DIAMOND_11, pews->diamond);

  // The tomb opens by its switch, once the window's light shows it.
  actionTake(tomb->candle, items->candle);
  actionFlip(tomb->tombSwitch, tomb->tombOpen, {}, actionToggle({tomb->chalice}));
  actionTake(tomb->chalice, items->chalice);

  // The window: the glass fills the empty frame, then its pieces are swapped
  // into the whole picture, whose light falls into the nave and onto the
  // tomb.
  actionFlip(window->putGlass, window->window, predicateItem(items->glass));
  actionSwapInteraction(window->window_sliceCollection, window->marker, {},
                        actionToggle({window->windowCorrect, tomb->tombSwitch}), 0);

  startRoom(main);
}

}  // namespace quorvel::game
