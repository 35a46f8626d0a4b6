/*
 * Feeds script text to the driver and compares everything it prints with the expected answer, word
 * for word. The commands object is attached to the driver, which runs on a headless host and
 * writes to a string stream. The tests cover refused commands, a room that throws while being
 * built, and a room with nothing in it.
 */
#include "ScriptCommands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "../quorvel/support/TempDirectory.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/game/Rooms.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"

namespace drelmoor_script {
namespace {

using namespace quorvel;
using game::GameMain;

// A room script that fails while it is built.
class BrokenRoom : public escapes::Room {
 public:
  // The base room is complete when this throws, so it is unwound again; "boom" ends up in the
  // printed error.
  BrokenRoom(Package package, int seed) : Room(std::move(package), seed, true) { throw std::runtime_error("boom"); }
};

class ScriptCommandsTest : public ::testing::Test {
 protected:
  ScriptCommandsTest() {
    game::Rooms::standIn({91, "Room91", "Rooms/Room91.zip", &game::RoomEntry::buildWith<BrokenRoom>, nullptr});
  }

  std::string run(const std::string& script) {
    std::istringstream in(script);
    ::testing::internal::CaptureStderr();
    driver_.run(in);
    ::testing::internal::GetCapturedStderr();
    // The stream is not emptied between calls, so a second run in one test would return the first
    // run's text as well.
    return out_.str();
  }

  // A first start of the game: a fresh store, not the user's.
  struct FreshStorage {
    FreshStorage() { runtime::Files::setStorageDirectory(directory.path()); }
    // The store is closed in the destructor's body, before the directory member goes. Being
    // declared first, storage_ also outlives the host, driver and commands below.
    ~FreshStorage() {
      viewFramework::progressStore::ProgressStore::close();
      runtime::Files::setStorageDirectory({});
    }
    quorvel::testing::TempDirectory directory;
  } storage_;
  runtime::HeadlessHost host_{960, 640};
  std::ostringstream out_;
  runtime::ScriptDriver driver_{host_, out_};
  ScriptCommands commands_{driver_};
};

TEST_F(ScriptCommandsTest, CommandsThatCannotBeCarriedOut) {
  // One error per command, in order: "load 0102" is well formed and fails only for want of a room,
  // while "load 01z" fails on its argument.
  EXPECT_EQ(run("state\ntap A.b\nactor\nback\nitem x\nload 0102\nroom seven\ndiamonds 1 x\nload 01z\n"),
            "error no room\n"
            "error no room\n"
            "error no actor\n"
            "error no room\n"
            "error no room\n"
            "error no room\n"
            "error room needs N, a level number\n"
            "error diamonds needs ids, whole numbers\n"
            "error load needs HEX, a replay record\n");
  EXPECT_FALSE(commands_.roomFailed());
}

TEST_F(ScriptCommandsTest, ARoomThatFailsToBuildIsReported) {
  EXPECT_EQ(run("room 91\n"), "error room 91 could not be built: boom\n");
  EXPECT_TRUE(commands_.roomFailed());
}

TEST_F(ScriptCommandsTest, ABareRoomHasNoScenesAndNoTips) {
  EXPECT_EQ(run("room 40\nstate\n"),
            "scene -\ninventory -\nselected -\nfound -\ntips -\nreplay 0102\n"
            "progress reached 1 finished - diamonds - tips 3 saved -\n");
  ASSERT_TRUE(commands_.room());
  EXPECT_EQ(commands_.room()->stage(), &host_.stage());
}

}  // namespace
}  // namespace drelmoor_script
