#include "quorvel/game/Room12.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room12BloodTest.h"
#include "quorvel/scenes/Room12Cabinet.h"
#include "quorvel/scenes/Room12Desk.h"
#include "quorvel/scenes/Room12Door.h"
#include "quorvel/scenes/Room12Floor.h"
#include "quorvel/scenes/Room12Items.h"
#include "quorvel/scenes/Room12Main.h"
#include "quorvel/scenes/Room12MicroscopeZoom.h"
#include "quorvel/scenes/Room12Toolsdesk.h"
#include "quorvel/scenes/Room12XrayZoom.h"

namespace quorvel::game {

Room12::Room12(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto items = createScene<Room12Items>();
  const auto main = createScene<Room12Main>();
  const auto bloodTest = createScene<Room12BloodTest>();
  const auto cabinet = createScene<Room12Cabinet>();
  const auto desk = createScene<Room12Desk>();
  const auto door = createScene<Room12Door>();
  const auto floor = createScene<Room12Floor>();
  const auto microscope = createScene<Room12MicroscopeZoom>();
  const auto toolsdesk = createScene<Room12Toolsdesk>();
  const auto xray = createScene<Room12XrayZoom>();

  actionCombination(items->iv, items->bowl, items->bowlIv);

  // The ward and its close-ups; the x-ray viewer only once the light is on.
  actionTake(main->iv, items->iv);
  actionTake(main->syringe, items->syringe);
  actionMove(main->door, door);
  actionMove(main->xray, xray);
  actionMove(main->floor, floor);
  actionMove(main->desk, desk);
  actionMove(main->toolsdesk, toolsdesk);
  actionMove(main->cabinet, cabinet);

  // The blood test: the syringe draws the blood; the blood and the antibody
  // on the card, in either order, bring the wheels.
  const auto wheelsOnCard = actionEnable(
      {bloodTest->lock1, bloodTest->lock2, bloodTest->lock3},
      predicateAnd({predicateEnabled(bloodTest->syringeBloodPlaced), predicateEnabled(bloodTest->antibodyPlaced)}));
  actionFlip(bloodTest->syringe, {}, predicateItem(items->syringe), actionAddItem(items->syringeBlood));
  actionFlip(bloodTest->syringeBlood, bloodTest->syringeBloodPlaced, predicateItem(items->syringeBlood), wheelsOnCard);
  actionFlip(bloodTest->antibody, bloodTest->antibodyPlaced, predicateItem(items->antibody), wheelsOnCard);
  // Solved, the card closes and the desk's drawer opens on the knob.
  actionCombinationLock(bloodTest->lockCollection, bloodTest->lockCollection_sCollection,
                        actionMultiple({actionEnable({desk->drawerOpened, desk->knob}), actionPopScene()}),
                        "BloodTestCombination");

  // The cabinet: the x-ray's ribs give the code; it holds the antibody and
  // the twelfth diamond (id 11), which a player who found it in an earlier
  // game does not see again.
  actionCombinationLock(cabinet->lockCollection, cabinet->lockCollection_numberCollection,
                        actionMultiple({actionToggle({cabinet->puzzleSolved, cabinet->antibody}),
                                        actionToggle({cabinet->diamond}, predicateDiamondToFind(GameMain::DIAMOND_12))}),
                        "CabinetCombination");
  actionTake(cabinet->antibody, items->antibody);
  actionDiamond(GameMain::DIAMOND_12, cabinet->diamond);

  // The desk: the card, the microscope once its knob is in, the bowl.
  actionMove(desk->bloodtestpuzzle, bloodTest);
  actionMove(desk->microscope, microscope);
  actionTake(desk->bowl, items->bowl);
  actionFlip(desk->placeKnob, desk->knobPlaced, predicateItem(items->knob), actionToggle({desk->microscope}));
  actionTake(desk->knob, items->knob);

  // The door: the microscope's eight buttons, then the way out.
  actionSequenceLock(door->circleCollection, {10, 1, 8, 5, 15, 12, 4, 2}, actionEnable({door->doorOpen}), {},
                     door->markerCollection);
  actionExit(door->doorOpen);

  // The floor box. The bowl's spot takes the filled bowl and, once the
  // wires are taped, switches the light on: both with one tap when the
  // wires were taped first.
  actionUse(floor->bowl, actionEnable({floor->bowlIV}), predicateItem(items->bowlIv));
  actionFlip(floor->cut, floor->wiresCut, predicateItem(items->scalpel), actionToggle({floor->tape}));
  actionFlip(floor->tape, floor->wiresTaped, predicateItem(items->tape));
  actionFlip(floor->bowl, floor->lightOn,
             predicateAnd({predicateEnabled(floor->wiresTaped), predicateEnabled(floor->bowlIV)}),
             actionEnable({main->xray}));

  actionTake(toolsdesk->scalpel, items->scalpel);
  actionTake(toolsdesk->tape, items->tape);

  startRoom(main);
}

}  // namespace quorvel::game
