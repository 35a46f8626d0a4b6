#include "quorvel/game/Room7.h"

#include <memory>
#include <string>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room7Chart.h"
#include "quorvel/scenes/Room7DriversCab.h"
#include "quorvel/scenes/Room7Items.h"
#include "quorvel/scenes/Room7Main.h"
#include "quorvel/scenes/Room7MinigameHorn.h"
#include "quorvel/scenes/Room7Note.h"
#include "quorvel/scenes/Room7Station.h"
#include "quorvel/scenes/Room7TrainStation.h"
#include "quorvel/scenes/Room7WaterHolder.h"

namespace quorvel::game {

Room7::Room7(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  // Creation order is the scene index of the replay; the cab and the horn
  // close-up share the case and the key.
  const auto chart = createScene<Room7Chart>();
  const auto items = createScene<Room7Items>();
  const auto cab = createScene<Room7DriversCab>();
  const auto horn = createScene<Room7MinigameHorn>();
  const auto note = createScene<Room7Note>();
  const auto station = createScene<Room7Station>();
  const auto main = createScene<Room7Main>();
  const auto lockBox = createScene<Room7TrainStation>();
  const auto tower = createScene<Room7WaterHolder>();

  actionMove(main->port, station);
  actionMove(main->train, chart);

  // The axe breaks the fuel pipe; the bucket catches the leaking fuel.
  actionFlip(chart->breakIt, chart->fill, predicateItem(items->axe), actionEnable({chart->tubebroken}));
  actionFlip(chart->fill, {}, predicateItem(items->can), actionAddItem(items->canFill));
  actionTake(chart->wood, items->wood);
  actionMove(chart->driversCab, cab);

  // Fuel on the oil mark opens the case with the cable; the wood mends the
  // ladder up the water tower.
  actionFlip(station->afterOil, station->opened, predicateItem(items->canFill), actionEnable({station->cabel}));
  actionFlip(station->missing, station->goUp, predicateItem(items->wood));
  actionTake(station->cabel, items->cabel);
  actionMove(station->minigameVave, lockBox);
  actionMove(station->goUp, tower);

  // The mended cable shows the key slot; the key turned shows the lever
  // that starts the train.
  actionTake(cab->note, items->dirtyNote);
  actionFlip(cab->keyInsert, cab->keyInserted, predicateItem(items->key));
  actionFlip(cab->keyInserted, cab->start, {}, actionEnable({cab->keyTurned}));
  actionExit(cab->start);
  actionFlip(cab->cableBefore, cab->cableFixed, predicateItem(items->cabel), actionEnable({cab->keyInsert}));
  actionMove(cab->hornMinigame, horn);
  actionDiamond(GameMain::DIAMOND_6, cab->diamond);

  // The running water washes the note clean; the clean note shows the horn
  // sequence.
  actionFlip(tower->cleanNote, {}, predicateItem(items->dirtyNote), actionAddItem(items->cleanNote));
  actionShowZoom(items->cleanNote, note);

  actionCombinationLock(lockBox->lockCollection, lockBox->lockCollection_sCollection,
                        actionToggle({lockBox->solved, lockBox->vave}));
  actionTake(lockBox->vave, items->vave);

  actionTake(tower->bucket, items->can);
  actionTake(tower->axe, items->axe);
  actionFlip(tower->putVave, tower->vavePut, predicateItem(items->vave));
  actionFlip(tower->vavePut, tower->vaveRolled, {}, actionEnable({tower->cleanNote}));

  // s1 s2 s4 s4 s3 s1 s2, as the clean note draws it.
  actionSequenceLock(horn->sCollection, {0, 1, 3, 3, 2, 0, 1}, actionToggle({horn->key, horn->open}), {},
                     horn->markerCollection);
  actionTake(horn->key, items->key);

  startRoom(main);
}

}  // namespace quorvel::game
