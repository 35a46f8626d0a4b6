// The fixture room of the driver's own scripts: level 90, built from
// Fixture.scene. It uses every kind of input the driver offers.
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/game/SoundsCommon.h"
#include "quorvel/scenes/FixtureCloset.h"
#include "quorvel/scenes/FixtureItems.h"
#include "quorvel/scenes/FixtureMain.h"

namespace {

using quorvel::escapes::Room;

class FixtureRoom : public Room {
 public:
  FixtureRoom(Package package, int seed) : Room(std::move(package), seed, true) {
    using namespace quorvel::scenes;
    auto main = createScene<FixtureMain>();
    auto closet = createScene<FixtureCloset>();
    auto items = createScene<FixtureItems>();
    setSoundHandlers({std::make_shared<quorvel::game::SoundsCommon>()});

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

const bool registered = quorvel::escapes::Game::registerRoomScript<FixtureRoom>(
    std::string(quorvel::game::GameMain::ROOM_PREFIX) + "90");

}  // namespace
