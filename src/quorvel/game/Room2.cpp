#include "quorvel/game/Room2.h"

#include <memory>
#include <string>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room2Cave.h"
#include "quorvel/scenes/Room2Fire.h"
#include "quorvel/scenes/Room2Items.h"
#include "quorvel/scenes/Room2Main.h"
#include "quorvel/scenes/Room2Mountain.h"
#include "quorvel/scenes/Room2MountainWall.h"
#include "quorvel/scenes/Room2River.h"

namespace quorvel::game {

Room2::Room2(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  // Creation order is the scene index of the replay.
  const auto cave = createScene<Room2Cave>();
  const auto fire = createScene<Room2Fire>();
  const auto items = createScene<Room2Items>();
  const auto main = createScene<Room2Main>();
  const auto mountain = createScene<Room2Mountain>();
  const auto wall = createScene<Room2MountainWall>();
  const auto river = createScene<Room2River>();

  // The whetstone sharpens the axe.
  actionCombination(items->axe, items->stone, items->sharpAxe);

  actionMove(main->fire, fire);
  actionMove(main->mountain, mountain);
  actionMove(main->right, river);

  // The shovel digs up the axe in the cave; the diamond lies there too.
  actionFlip(cave->dig, cave->hole, predicateItem(items->shovel), actionToggle({cave->axe}));
  actionTake(cave->axe, items->axe);
  actionDiamond(GameMain::DIAMOND_2, cave->diamond);

  // River water puts the fire out and uncovers the stone.
  actionFlip(fire->fire, fire->firePutOff, predicateItem(items->bucketWater), actionToggle({fire->stone}));
  actionTake(fire->bucket, items->bucket);
  actionTake(fire->stone, items->stone);

  actionMove(mountain->wall, wall);
  actionTake(mountain->shovel, items->shovel);
  actionMove(mountain->entrance, cave);

  // Matching every pair of tiles leads back to the mountain, where the wall
  // has given way to the trapdoor.
  actionMemory(wall->tileXCollection, wall->tileXCollection_sCollection, wall->tileYCollection,
               wall->tileYCollection_sCollection,
               actionMultiple({actionPopScene(), actionToggle({mountain->wall, mountain->entrance})}));

  actionFlip(river->treeUp, river->treeDown, predicateItem(items->sharpAxe));
  // The water can be drawn once: it takes no taps once drawn.
  actionTake(river->water, items->bucketWater, predicateItem(items->bucket));
  actionExit(river->treeDown);

  startRoom(main);
}

}  // namespace quorvel::game
