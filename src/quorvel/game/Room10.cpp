#include "quorvel/game/Room10.h"

#include <memory>
#include <string>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room10Boat.h"
#include "quorvel/scenes/Room10Bridge.h"
#include "quorvel/scenes/Room10Items.h"
#include "quorvel/scenes/Room10Left.h"
#include "quorvel/scenes/Room10Main.h"
#include "quorvel/scenes/Room10Minigame.h"
#include "quorvel/scenes/Room10Right.h"
#include "quorvel/scenes/Room10Shelf.h"
#include "quorvel/scenes/Room10Storage.h"

namespace quorvel::game {

Room10::Room10(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  // Creation order is the scene index of the replay; the boat and the main
  // view share the turned boat and the paddle, the shelf and the storage
  // room the sponge.
  const auto boat = createScene<Room10Boat>();
  const auto bridge = createScene<Room10Bridge>();
  const auto items = createScene<Room10Items>();
  const auto left = createScene<Room10Left>();
  const auto main = createScene<Room10Main>();
  const auto wheels = createScene<Room10Minigame>();
  const auto right = createScene<Room10Right>();
  const auto shelf = createScene<Room10Shelf>();
  const auto storage = createScene<Room10Storage>();

  // The riverside and its ways; the scissors cut the bush from the lever.
  actionMove(main->left, left);
  actionMove(main->right, right);
  actionMove(main->boat, boat);
  actionFlip(main->beforeCut, main->afterCut, predicateItem(items->scissors), actionToggle({main->lever}));
  actionTake(main->lever, items->lever);

  // The left bank: the battery powers the drawbridge down.
  actionFlip(left->power, left->withBattery, predicateItem(items->battery), actionToggle({left->bridge}));
  actionTake(left->bucket, items->bucket);
  actionMove(left->bridge, bridge);

  // The boat, one stage after the other: the key frees it, the corks plug
  // it, the lever turns it over onto the gloves, the paddle goes in (at
  // once: the placed paddle is the turned boat's own picture) and it leaves.
  actionFlip(boat->locked, boat->insertCorks, predicateItem(items->key));
  actionFlip(boat->insertCorks, boat->corksInserted, predicateItem(items->corks));
  actionFlip(boat->corksInserted, boat->boatTurned, predicateItem(items->lever), actionToggle({boat->gloves}));
  actionTake(boat->gloves, items->gloves);
  actionFlip(boat->boatTurned, boat->paddle, predicateItem(items->paddle), {}, false);
  actionExit(boat->paddle);

  // The pillar across the bridge: the toxic water, then the sponge, bare
  // the wheel code; the soaked sponge is taken only with the gloves. The
  // ninth diamond (id 8) lies here.
  actionTake(bridge->scissors, items->scissors);
  actionFlip(bridge->beforeToxic, bridge->sponge, predicateItem(items->bucketWithToxic));
  actionFlip(bridge->sponge, bridge->spongeToxic, predicateItem(items->sponge));
  actionTake(bridge->spongeToxic, items->spongeToxic, predicateItem(items->gloves));
  actionDiamond(GameMain::DIAMOND_9, bridge->diamond1);

  // The hut's twelve wheels open the box with the key.
  actionCombinationLock(wheels->lockCollection, wheels->lockCollection_sCollection,
                        actionToggle({wheels->key, wheels->solved}), "Combination",
                        predicateEnabled(wheels->lock1));
  actionTake(wheels->key, items->key);

  // The right bank: the bucket on its rope draws toxic water from the
  // river. The tenth diamond (id 9) lies here.
  actionTake(right->corks, items->corks);
  actionTake(right->bucket, items->bucketWithToxic, predicateItem(items->RopeWithBucket));
  actionMove(right->minigame, wheels);
  actionMove(right->storage, storage);
  actionDiamond(GameMain::DIAMOND_10, right->diamond2);

  // The storage room: the toxic sponge eats through the paddle's chain.
  actionTake(storage->rope, items->rope);
  actionFlip(storage->toxicWater, storage->afterFall, predicateItem(items->spongeToxic),
             actionToggle({storage->paddle}));
  actionMove(storage->shelf, shelf);
  actionTake(storage->paddle, items->paddle);

  actionTake(shelf->batterys, items->battery);
  actionTake(shelf->sponge, items->sponge);

  actionCombination(items->rope, items->bucket, items->RopeWithBucket);

  startRoom(main);
}

}  // namespace quorvel::game
