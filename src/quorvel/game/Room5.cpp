/*
 * Builds one room as a set of rules: the constructor creates the scenes, then ties their objects
 * to moves, pickups, flips and puzzles that run later, during play. Progress lives in which
 * objects are shown and which items are held. A toggle in one rule therefore makes another
 * reachable, often in a different scene.
 */
#include "quorvel/game/Room5.h"

#include <memory>

#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/Room5Bridge.h"
#include "quorvel/scenes/Room5ExitRoom.h"
#include "quorvel/scenes/Room5Items.h"
#include "quorvel/scenes/Room5Left.h"
#include "quorvel/scenes/Room5Main.h"
#include "quorvel/scenes/Room5MinigameRotation.h"
#include "quorvel/scenes/Room5Right.h"

namespace quorvel::game {

Room5::Room5(Package package, int seed) : Room(std::move(package), seed, true) {
  using namespace scenes;

  // Creation order is the scene index of the replay, so keep these calls in sequence.
  const auto bridge = createScene<Room5Bridge>();
  const auto exitRoom = createScene<Room5ExitRoom>();
  const auto items = createScene<Room5Items>();
  const auto left = createScene<Room5Left>();
  const auto main = createScene<Room5Main>();
  const auto puzzle = createScene<Room5MinigameRotation>();
  const auto right = createScene<Room5Right>();

  // The main view and its ways out.
  actionMove(main->right, right);
  actionMove(main->left, left);
  actionMove(main->minigame, puzzle);
  // The lever needs a trip left first: the hook from there and the stick from the bridge, combined
  // below.
  actionTake(main->brideLever, items->brideLever, predicateItem(items->stickAndHook));
  actionFlip(main->woodSet, main->woodPut, predicateItem(items->wood), actionToggle({main->left}));

  // The left side and the bridge.
  actionTake(left->rope, items->rope);
  actionTake(left->hook, items->hook);
  actionMove(left->bridge, bridge);
  // The toggled endRoom is the spot that leads on to the exit room.
  actionFlip(bridge->activate, bridge->afterPlaced, predicateItem(items->brideLever),
             actionToggle({bridge->afterPull, bridge->endRoom}));
  actionTake(bridge->stick, items->stick);
  actionMove(bridge->endRoom, exitRoom);

  // The right side.
  actionTake(right->knife, items->knife);
  actionTake(right->wood, items->wood);
  actionDiamond(GameMain::DIAMOND_4, right->diamond1);

  // The pipes: solved, the steam stops, the plank's place opens and the
  // puzzle closes for good.
  actionSwapInteraction(puzzle->rotationPuzzle_sliceCollection, puzzle->marker, {},
                        actionMultiple({actionToggle({main->waterOn, main->woodSet, main->minigame}),
                                        actionPopScene()}),
                        0);

  actionCombination(items->hook, items->stick, items->stickAndHook);

  // The exit room: tie the door, cut the rope, go through.
  actionFlip(exitRoom->doorTie, exitRoom->doorTied, predicateItem(items->rope),
             actionToggle({exitRoom->knifeCut}));
  // The tying flip showed doorTied, so this toggle hides it again; run before the tying, it would
  // show it instead.
  actionFlip(exitRoom->knifeCut, exitRoom->destroyedDoor, predicateItem(items->knife),
             actionToggle({exitRoom->exit, exitRoom->blockUp, exitRoom->doorTied}));
  actionExit(exitRoom->exit);
  actionDiamond(GameMain::DIAMOND_5, exitRoom->diamond2);

  // Comes last, so that play begins with every rule in place.
  startRoom(main);
}

}  // namespace quorvel::game
