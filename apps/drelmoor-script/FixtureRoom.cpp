/*
 * Builds a small room from three scenes and wires its puzzle in the constructor, then offers it to
 * the game as level 90. The way out runs through the closet: the shelf enables the hook, rope and
 * hook combine into the grapple, and the door's exit has the grapple as its condition.
 */
#include "FixtureRoom.h"

#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/sounds/SoundsCommon.h"
#include "quorvel/scenes/FixtureCloset.h"
#include "quorvel/scenes/FixtureItems.h"
#include "quorvel/scenes/FixtureMain.h"

namespace drelmoor_script {

namespace {

using quorvel::escapes::Room;

class FixtureRoom : public Room {
 public:
  FixtureRoom(Package package, int seed) : Room(std::move(package), seed, true) {
    using namespace quorvel::scenes;
    auto main = createScene<FixtureMain>();
    auto closet = createScene<FixtureCloset>();
    auto items = createScene<FixtureItems>();

    actionMove(main->closet, closet);
    actionTake(closet->rope, items->rope);
    actionUse(closet->shelf, actionEnable({closet->hook}));
    actionTake(closet->hook, items->hook);
    actionCombination(items->rope, items->hook, items->grapple);
    actionDiamond(quorvel::game::GameMain::DIAMOND_1, main->diamond);
    actionExit(main->door, predicateItem(items->grapple));
    startRoom(main, actionActorDeliverLines("wIntro"));
  }
};

// Only the sounds every room shares.
std::vector<quorvel::escapes::Game::SoundTable> commonSounds() {
  return {std::make_shared<quorvel::sounds::SoundsCommon>()};
}

}  // namespace

// The entry is a function-local static, built on the first call; later calls return the same
// object, so callers may keep the reference.
const quorvel::game::RoomEntry& fixtureRoom() {
  static const quorvel::game::RoomEntry entry{90, "Room90", "Rooms/Room90.zip",
                                              &quorvel::game::RoomEntry::buildWith<FixtureRoom>, &commonSounds};
  return entry;
}

}  // namespace drelmoor_script
