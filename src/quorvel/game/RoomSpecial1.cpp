#include "quorvel/game/RoomSpecial1.h"

#include <memory>
#include <vector>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/RoomSpecial1Back.h"
#include "quorvel/scenes/RoomSpecial1BalanceSheet.h"
#include "quorvel/scenes/RoomSpecial1Bars.h"
#include "quorvel/scenes/RoomSpecial1Counter.h"
#include "quorvel/scenes/RoomSpecial1Floor.h"
#include "quorvel/scenes/RoomSpecial1GridPuzzle.h"
#include "quorvel/scenes/RoomSpecial1Items.h"
#include "quorvel/scenes/RoomSpecial1Main.h"
#include "quorvel/scenes/RoomSpecial1Office.h"
#include "quorvel/scenes/RoomSpecial1OfficeSafe.h"
#include "quorvel/scenes/RoomSpecial1PaperZoom.h"
#include "quorvel/scenes/RoomSpecial1Screen.h"
#include "quorvel/scenes/RoomSpecial1TicketMachine.h"
#include "quorvel/scenes/RoomSpecial1ToolBox.h"
#include "quorvel/scenes/RoomSpecial1Treasury.h"
#include "quorvel/scenes/RoomSpecial1Vault.h"

namespace quorvel::game {

namespace {

// The kind of each slot of the three stone grids, row by row: stripes, a
// chequerboard, and a frame around a square crossed by its diagonal.
const std::vector<int> kStripes = {1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1};
const std::vector<int> kChequers = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
const std::vector<int> kFrame = {1, 1, 1, 1, 1, 1, 2, 2, 3, 1, 1, 2, 3, 2, 1, 1, 3, 2, 2, 1, 1, 1, 1, 1, 1};

}  // namespace

RoomSpecial1::RoomSpecial1(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto back = createScene<RoomSpecial1Back>();
  const auto balanceSheet = createScene<RoomSpecial1BalanceSheet>();
  const auto bars = createScene<RoomSpecial1Bars>();
  const auto counter = createScene<RoomSpecial1Counter>();
  const auto floor = createScene<RoomSpecial1Floor>();
  const auto grid = createScene<RoomSpecial1GridPuzzle>();
  const auto items = createScene<RoomSpecial1Items>();
  const auto main = createScene<RoomSpecial1Main>();
  const auto office = createScene<RoomSpecial1Office>();
  const auto officeSafe = createScene<RoomSpecial1OfficeSafe>();
  const auto paperZoom = createScene<RoomSpecial1PaperZoom>();
  const auto screen = createScene<RoomSpecial1Screen>();
  const auto ticketMachine = createScene<RoomSpecial1TicketMachine>();
  const auto toolBox = createScene<RoomSpecial1ToolBox>();
  const auto treasury = createScene<RoomSpecial1Treasury>();
  const auto vault = createScene<RoomSpecial1Vault>();

  // Shows the member at `position` and hides the others, straight through
  // the markers themselves: they fade and carry their followers, but make
  // no state messages.
  const auto enableElement = [](const std::vector<Object>& row, std::size_t position) -> Action {
    return [row, position] {
      for (std::size_t k = 0; k < row.size(); ++k) row[k]->setEnabled(k == position);
    };
  };

  actionCombination(items->paper, items->stampWithInk, items->paperHint);
  actionCombination(items->blowTorch, items->blowTorchFilling, items->blowTorchLit);
  actionCombination(items->rope, items->hook, items->ropeAndHook);
  actionShowZoom(items->balanceSheet, balanceSheet);
  actionShowZoom(items->paperHint, paperZoom);

  // The hall: the glass floor cut with the diamond gives the drill; the
  // main door takes the ticket once the sign has changed.
  actionMove(main->ticketMachine, ticketMachine);
  actionMove(main->counter, counter);
  actionMove(main->corner, floor);
  actionFlip(main->floorGlass, main->cutGlass, predicateItem(items->diamond), actionToggle({main->drill}));
  actionTake(main->drill, items->bigDrill);
  actionFlip(main->closedDoor, main->doorOpen,
             predicateAnd({predicateEnabled(main->signChanged), predicateItem(items->ticket)}));
  actionMove(main->doorOpen, back);

  // The floor corner: the coin stays in hand for the four screws and goes
  // with the last of them, when the box opens on its button.
  screwPanel(floor->screwCollection, items->coin, {actionToggle({floor->boxOpen, floor->button})});
  actionFlip(floor->button, main->signChanged);
  actionFlip(floor->cordMachine, floor->cordConnected, {},
             actionToggle({ticketMachine->machineActive, ticketMachine->printTicket}));

  // The ticket machine: plugged in here, connected on the floor, it prints.
  actionTake(ticketMachine->puzzleElement, items->puzzleElement);
  actionFlip(ticketMachine->placeCord, ticketMachine->cordMachine, predicateItem(items->powerCord));
  actionFlip(ticketMachine->printTicket, ticketMachine->ticket);
  actionTake(ticketMachine->ticket, items->ticket);

  actionTake(counter->coin, items->coin);
  actionTake(counter->powerCord, items->powerCord);
  actionFlip(counter->doorHandle, counter->officeDoorOpen, predicateItem(items->ropeAndHook));

  // The back room and the bars, whose lock the lit torch melts.
  actionMove(back->officeDoorOpen, office);
  actionMove(back->toolBox, toolBox);
  actionMove(back->closedDoor, bars);
  actionTake(back->paper, items->paper);
  actionMove(back->doorOpen, treasury);
  actionTake(bars->rope, items->rope);
  actionUse(bars->lock, actionMultiple({actionPopScene(), actionToggle({back->doorOpen, back->closedDoor})}),
            predicateItem(items->blowTorchLit));

  // The tool box: each selector marks itself in its row; the lever opens
  // the box with top2 and bottom6 marked, whatever else was tapped.
  actionTake(toolBox->hook, items->hook);
  actionTake(toolBox->blowTorch, items->blowTorch);
  actionFlip(toolBox->placeBox, toolBox->boxPlaced, predicateItem(items->puzzleElement), actionToggle({toolBox->cover}));
  for (std::size_t k = 0; k < toolBox->topCollection.size(); ++k) {
    actionUse(toolBox->topCollection[k], enableElement(toolBox->markerTopCollection, k));
    actionUse(toolBox->bottomCollection[k], enableElement(toolBox->markerBottomCollection, k));
  }
  actionUse(toolBox->lever, actionToggle({toolBox->blowTorch, toolBox->hook, toolBox->open, toolBox->lever}),
            predicateMultiple({toolBox->markerTop2, toolBox->markerBottom6},
                              [this](const Flippable& o) { return predicateEnabled(o); }));

  // The office: the ink pad serves once; the screen's code (1, 5, 2, 0)
  // opens the compartment.
  actionTake(office->inkPad, items->stampWithInk, predicateItem(items->stamp));
  actionMove(office->screen, screen);
  actionTake(office->balanceSheet, items->balanceSheet);
  actionMove(office->compartmentOpen, officeSafe);
  actionConsoleInteraction(screen->keyCollection, screen->displayCollection_sCollection, {}, {}, {}, {}, {}, {},
                           actionMultiple({actionPopScene(), actionToggle({office->screen, office->compartmentOpen})}));
  actionTake(officeSafe->blowTorchFilling, items->blowTorchFilling);
  actionTake(officeSafe->key, items->key, predicateItem(items->magnet));

  // The stone grids, one after the other on one place, all dealt from the
  // room's seed: the second gives the magnet and the lock, the key opens the
  // third, and the third gives the stamp and the diamond.
  actionTake(grid->diamondz, items->diamond);
  actionTake(grid->stamp, items->stamp);
  actionTake(grid->magnet, items->magnet);
  actionSwapInteractionPattern(grid->swapPuzzleA_sliceCollection, grid->marker, kStripes, {},
                               actionToggle({grid->swapPuzzleA, grid->swapPuzzleB, grid->hintA, grid->hintB}), 0);
  actionSwapInteractionPattern(grid->swapPuzzleB_sliceCollection, grid->marker, kChequers, {},
                               actionToggle({grid->swapPuzzleB, grid->lock, grid->hintB, grid->magnet}), 0);
  actionFlip(grid->lock, grid->swapPuzzleC, predicateItem(items->key), actionToggle({grid->hintC}));
  actionSwapInteractionPattern(grid->swapPuzzleC_sliceCollection, grid->marker, kFrame, {},
                               actionToggle({grid->swapPuzzleC, grid->stamp, grid->diamondz, grid->solved}), 0);

  // The treasury: the vault's dial (8, 10, 2, 4, 3, 7) opens the vault, the
  // big drill makes the way out.
  actionMove(treasury->gridPuzzle, grid);
  actionMove(treasury->vault, vault);
  actionFlip(treasury->vaultOpen, treasury->nature, predicateItem(items->bigDrill));
  actionExit(treasury->nature);
  actionRotationLock(vault->left, vault->right, vault->inner, 10, {8, 10, 2, 4, 3, 7}, {},
                     actionMultiple({actionPopScene(), actionToggle({treasury->vault, treasury->vaultOpen})}));

  startRoom(main);
}

}  // namespace quorvel::game
