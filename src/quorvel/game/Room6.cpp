#include "quorvel/game/Room6.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room6Beds.h"
#include "quorvel/scenes/Room6Bench.h"
#include "quorvel/scenes/Room6Cabinet.h"
#include "quorvel/scenes/Room6CogPuzzle.h"
#include "quorvel/scenes/Room6Door.h"
#include "quorvel/scenes/Room6Items.h"
#include "quorvel/scenes/Room6Main.h"
#include "quorvel/scenes/Room6Radio.h"

namespace quorvel::game {

Room6::Room6(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  const auto beds = createScene<Room6Beds>();
  const auto bench = createScene<Room6Bench>();
  const auto cabinet = createScene<Room6Cabinet>();
  const auto cogPuzzle = createScene<Room6CogPuzzle>();
  const auto door = createScene<Room6Door>();
  const auto items = createScene<Room6Items>();
  const auto main = createScene<Room6Main>();
  const auto radio = createScene<Room6Radio>();

  // The shelter; the bench shows once the radio is solved.
  actionMove(main->radio, radio);
  actionMove(main->beds, beds);
  actionMove(main->bench, bench);
  actionMove(main->cabinet, cabinet);
  actionMove(main->door, door);

  actionTake(beds->robot, items->robot);
  actionTake(beds->gloves, items->gloves);

  actionTake(bench->screwdriver, items->screwdriver);
  actionTake(bench->clamp, items->cogs, predicateItem(items->robot), actionEnable({bench->clampMoved}));

  // The cabinet opens once the poison and the four screws are gone. The
  // screwdriver leaves with the last of them: after the fourth screw, or
  // after the poison when the screws went first, else it would stay held
  // for good.
  const ScrewPanel cover = screwPanel(cabinet->screwCollection, items->screwdriver, {}, {cabinet->poison});
  actionFlip(cabinet->poison, {}, predicateItem(items->gloves), cover.pieceGone);
  actionTake(cabinet->can, items->can);
  actionFlip(cabinet->cabinet, cabinet->placeCan, cover.free);
  actionFlip(cabinet->placeCan, cabinet->canOpen, predicateItem(items->can), actionEnable({cabinet->key}));
  actionTake(cabinet->key, items->key);

  // The gear train: the missing cogs go in, then the pattern of sizes is set
  // by swapping; set right, the cover comes off and the keyhole shows.
  actionFlip(cogPuzzle->placeCogs, {}, predicateItem(items->cogs),
             actionEnable({cogPuzzle->cog1, cogPuzzle->cog2, cogPuzzle->cog3}));
  actionSwapInteractionPattern(cogPuzzle->cogCollection, cogPuzzle->marker, {1, 2, 1, 2, 1, 2, 1},
                               predicateDisabled(cogPuzzle->placeCogs),
                               actionMultiple({actionToggle({door->geiger, door->keyhole}), actionPopScene()}), 1111);

  actionMove(door->geiger, cogPuzzle, {}, true);
  actionFlip(door->keyhole, door->doorOpen, predicateItem(items->key));
  actionExit(door->doorOpen);

  // The radio: each wheel turns by itself or by its button below it.
  actionCombinationLock(radio->lockCollection, radio->lockCollection_dCollection, actionToggle({radio->bench}));
  actionRedirect(radio->lockTarget1, radio->lock1);
  actionRedirect(radio->lockTarget2, radio->lock2);
  actionRedirect(radio->lockTarget3, radio->lock3);

  startRoom(main);
}

}  // namespace quorvel::game
