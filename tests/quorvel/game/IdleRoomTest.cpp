// A room in the running game left alone draws no frame: nothing on show
// changes, so nothing is marked, the hidden dialogue cue and the menu
// included. A pulsing cue marks only itself.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "../support/TempDirectory.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/game/Room13.h"
#include "quorvel/game/Room18.h"
#include "quorvel/game/Room2.h"
#include "quorvel/game/Room3.h"
#include "quorvel/game/Room5.h"
#include "quorvel/game/Room9.h"
#include "quorvel/game/RoomSpecial1.h"
#include "quorvel/game/ScriptCommands.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"
#include "runtime/ScriptDriver.h"
#include "runtime/Stage.h"

namespace quorvel::game {
namespace {

constexpr int kWidth = 960, kHeight = 640;

// The configuration as it was, put back when the test is done: the game's
// start-up reads its files and the stored options.
class KeptConfiguration {
 public:
  KeptConfiguration() {
    for (const auto& [key, field] : core::Configuration::fields())
      std::visit([&, &field = field](auto* value) { kept_.emplace_back(field, *value); }, field);
  }
  ~KeptConfiguration() {
    for (auto& [field, value] : kept_)
      std::visit([&value = value](auto* target) { *target = std::get<std::decay_t<decltype(*target)>>(value); },
                 field);
  }

 private:
  std::vector<std::pair<core::Configuration::Field, std::variant<std::int32_t, bool, std::string>>> kept_;
};

// The real room scripts, in place of fixtures that other tests put there.
void registerRooms() {
  using escapes::Game;
  const std::string prefix = GameMain::ROOM_PREFIX;
  Game::registerRoomScript<Room2>(prefix + "2");
  Game::registerRoomScript<Room3>(prefix + "3");
  Game::registerRoomScript<Room5>(prefix + "5");
  Game::registerRoomScript<Room9>(prefix + "9");
  Game::registerRoomScript<Room13>(prefix + "13");
  Game::registerRoomScript<Room18>(prefix + "18");
  Game::registerRoomScript<RoomSpecial1>(std::string(GameMain::ROOM_SPECIAL_PREFIX) + "1");
}

class IdleRoomTest : public ::testing::TestWithParam<int> {
 protected:
  IdleRoomTest() {
    registerRooms();
    viewFramework::progressStore::ProgressStore::close();
    runtime::Files::setStorageDirectory(storage_.path());
    ScriptCommands::startGame(std::string(DRELMOOR_BUILD_DIR) + "/Data", kWidth, kHeight);
  }
  ~IdleRoomTest() override {
    viewFramework::progressStore::ProgressStore::close();
    runtime::Files::setStorageDirectory({});
    core::Platform::setApplicationDirectory(".");
  }

  void run(const std::string& script) {
    std::istringstream in(script);
    driver_.run(in);
  }
  // Frames drawn in two seconds of frames.
  int framesDrawn() {
    host_.draw();
    int drawn = 0;
    for (int i = 0; i < 120; ++i) {
      host_.wait(runtime::HeadlessHost::FRAME);
      drawn += host_.draw();
    }
    return drawn;
  }

  KeptConfiguration configuration_;
  quorvel::testing::TempDirectory storage_;
  runtime::HeadlessHost host_{kWidth, kHeight};
  std::ostringstream out_;
  runtime::ScriptDriver driver_{host_, out_};
  ScriptCommands commands_{driver_};
};

TEST_P(IdleRoomTest, DrawsNoFrameWhileNothingChanges) {
  run("start\nroom " + std::to_string(GetParam()) + "\nwait 4\n");
  ASSERT_TRUE(commands_.room() && commands_.room()->drawn()) << out_.str();
  EXPECT_EQ(framesDrawn(), 0);
}

// Room 1's tutorial shows a pulsing hint marker from the start.
INSTANTIATE_TEST_SUITE_P(Rooms, IdleRoomTest, ::testing::Values(2, 5, 9, 13, 18, 666),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

TEST_F(IdleRoomTest, ThePulsingCueMarksOnlyItself) {
  run("start\nroom 3\nwait 4\n");
  auto* actor = commands_.room() ? commands_.room()->actor() : nullptr;
  ASSERT_TRUE(actor);
  actor->deliverLine("A line that waits.", true);
  host_.wait(1);
  host_.draw();
  host_.wait(runtime::HeadlessHost::FRAME);
  const auto area = host_.stage().damage().area();
  EXPECT_GT(area, 0);
  EXPECT_LT(area, kWidth * kHeight / 100);
  EXPECT_EQ(framesDrawn(), 120);
}

}  // namespace
}  // namespace quorvel::game
