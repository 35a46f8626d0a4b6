// A room in the running game left alone draws no frame: nothing on show
// changes, so nothing is marked, the hidden dialogue cue and the menu
// included. A pulsing cue marks only itself.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../support/TempDirectory.h"
#include "ScriptCommands.h"
#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"
#include "runtime/ScriptDriver.h"
#include "runtime/Stage.h"

namespace drelmoor_script {
namespace {

using namespace quorvel;

constexpr int kWidth = 960, kHeight = 640;

class IdleRoomTest : public ::testing::TestWithParam<int> {
 protected:
  IdleRoomTest() {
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
}  // namespace drelmoor_script
