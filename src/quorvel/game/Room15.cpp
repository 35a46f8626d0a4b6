#include "quorvel/game/Room15.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room15BarrelZoom.h"
#include "quorvel/scenes/Room15Cockpit.h"
#include "quorvel/scenes/Room15GasPuzzle.h"
#include "quorvel/scenes/Room15HangarFront.h"
#include "quorvel/scenes/Room15Items.h"
#include "quorvel/scenes/Room15LockZoom.h"
#include "quorvel/scenes/Room15Main.h"
#include "quorvel/scenes/Room15PlaneOne.h"
#include "quorvel/scenes/Room15PlaneTwo.h"
#include "quorvel/scenes/Room15RadioPuzzleZoom.h"
#include "quorvel/scenes/Room15Wing.h"

namespace quorvel::game {

Room15::Room15(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto barrel = createScene<Room15BarrelZoom>();
  const auto cockpit = createScene<Room15Cockpit>();
  const auto gas = createScene<Room15GasPuzzle>();
  const auto hangar = createScene<Room15HangarFront>();
  const auto items = createScene<Room15Items>();
  const auto lock = createScene<Room15LockZoom>();
  const auto main = createScene<Room15Main>();
  const auto planeOne = createScene<Room15PlaneOne>();
  const auto planeTwo = createScene<Room15PlaneTwo>();
  const auto radio = createScene<Room15RadioPuzzleZoom>();
  const auto wing = createScene<Room15Wing>();

  // The screw gun: the spring first, then the bolts.
  actionCombination(items->gun, items->spring, items->gunSpring);
  actionCombination(items->gunSpring, items->bolts, items->gunSpringBolts);

  // The airfield. The staircase set up at the second plane reaches its
  // wing, its gas tank and its cockpit.
  actionMove(main->planeone, planeOne);
  actionMove(main->planetwo, planeTwo);
  actionMove(main->hangar, hangar);
  actionFlip(main->staircase, main->staircasePlaced, predicateItem(items->staircase),
             actionToggle({main->wing, main->gaspuzzle, main->cockpit}));
  actionMove(main->wing, wing);
  actionMove(main->gaspuzzle, gas);
  actionMove(main->cockpit, cockpit);

  // The barrel: the ethanol cleans the bolts, the spanner takes them off and
  // the barrel opens on the fuel.
  actionFlip(barrel->dirtyBolts, barrel->boltsCleaned, predicateItem(items->ethanol));
  actionFlip(barrel->boltsCleaned, barrel->boltsDown, predicateItem(items->screwkey),
             actionToggle({barrel->fuel, barrel->container, barrel->barrelOpen}));
  actionTake(barrel->fuel, items->fuel);
  actionTake(barrel->boltsDown, items->bolts);

  // The cockpit's lamps, lit in any order; with the third the exit shows.
  const auto allLampsLit = actionEnable(
      {cockpit->allOk}, predicateMultiple({cockpit->fuelOk, cockpit->navigationOk, cockpit->wingsOk},
                                          [this](const Flippable& lamp) { return predicateEnabled(lamp); }));
  actionCombinationLock(cockpit->lockCollection, cockpit->lockCollection_sCollection,
                        actionMultiple({actionToggle({cockpit->navigationOk}), allLampsLit}));
  actionExit(cockpit->allOk);

  // The gas puzzle: the levers open the tank's filler, the fuel fills it.
  actionCombinationLock(gas->lockCollection, gas->lockCollection_sCollection,
                        actionToggle({gas->open, gas->puzzleSolved}), "LeversCombination");
  actionTake(gas->antenna, items->antenna);
  actionFlip(gas->open, gas->filled, predicateItem(items->fuel),
             actionMultiple({actionToggle({cockpit->fuelOk}), allLampsLit}));

  // The hangar front: the pane, the glass behind it, and once the ring lock
  // is open the staircase and the barrel.
  actionFlip(hangar->breakGlass, hangar->glassBroken, {}, actionToggle({hangar->glass}));
  actionTake(hangar->glass, items->glass);
  actionTake(hangar->staircase, items->staircase);
  actionMove(hangar->barrel, barrel);
  actionMove(hangar->lockpuzzle, lock);

  // The ring lock: every ring upright again opens the hangar. The rings turn
  // from the row of spots below them.
  actionRotationInteraction(
      lock->circleCollection, 8, {},
      actionMultiple({actionPopScene(),
                      actionToggle({hangar->lockpuzzle, hangar->barrel, hangar->hangarOpen, hangar->staircase})}));
  for (std::size_t ring = 0; ring < lock->circleRedirectCollection.size(); ++ring)
    actionRedirect(lock->circleRedirectCollection[ring], lock->circleCollection[ring]);

  // The first plane: the seat cut open with the glass, the plate, the
  // antenna's mount with the radio, and the fifteenth diamond (id 14).
  actionTake(planeOne->spring, items->spring);
  actionTake(planeOne->metalplate, items->metalplate);
  actionFlip(planeOne->placeAntena, planeOne->antennaPlaced, predicateItem(items->antenna));
  actionMove(planeOne->antennaPlaced, radio, {}, true);
  actionFlip(planeOne->cutHere, planeOne->seatOpen, predicateItem(items->glass), actionToggle({planeOne->spring}));
  actionDiamond(GameMain::DIAMOND_15, planeOne->diamond);

  actionTake(planeTwo->gun, items->gun);
  actionTake(planeTwo->ethanol, items->ethanol);

  // The wing: the wrench lies over the hole; the plate laid on the hole and
  // fixed with the loaded screw gun mends the wing.
  actionTake(wing->wrench, items->screwkey, {}, actionToggle({wing->hole}));
  actionFlip(wing->hole, wing->metalPlaced, predicateItem(items->metalplate));
  actionUse(wing->metalPlaced, actionToggle({wing->wingFixed}), predicateItem(items->gunSpringBolts),
            actionMultiple({actionToggle({cockpit->wingsOk}), allLampsLit}));

  startRoom(main);
}

}  // namespace quorvel::game
