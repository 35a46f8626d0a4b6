/*
 * Drives the room factory from a script description to a finished room and checks what it leaves
 * behind in Game, on the room and on standard error. The fixture gives each test a scratch data
 * folder and a helper that fills in a script and catches the room handed to the callback. Without
 * a room file the callback runs before the factory call returns; with one, the load comes first
 * and the room arrives in a later frame. The last tests go on to the debug key and to the mapping
 * from level numbers to room classes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/LevelNumber.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/Skin.h"
#include "quorvel/game/GameMain.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::escapes {
namespace {

namespace fs = std::filesystem;
using core::Platform;

// A data folder of its own for each test, with or without room files.
class RoomFactoryTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the name, so the folder has to be removed after each test.
    data_ = fs::temp_directory_path() / ("drelmoor-factory-" + std::to_string(::getpid()));
    // A script's package path, such as "Rooms/Room7.zip", is looked up below "Data", so a room
    // file written by a test has to go here.
    fs::create_directories(data_ / "Data" / "Rooms");
    Platform::setApplicationDirectory(data_.string());
    Platform::init(Platform::TEST);
  }
  void TearDown() override {
    fs::remove_all(data_);
  }

  // Builds "fixture::Room<number>" (or "fixture::RoomSpecial<number>"),
  // a room with an actor; without a script, the bare room.
  std::shared_ptr<Room> create(int number, bool secret = false, bool scripted = true) {
    Game::RoomScript script;
    const std::string name = (secret ? "RoomSpecial" : "Room") + std::to_string(number);
    script.className = "fixture::" + name;
    script.package = "Rooms/" + name + ".zip";
    script.number = number;
    script.secret = secret;
    // With construct left empty, the factory meets a script whose class it can't build and falls
    // back to the bare room.
    if (scripted) {
      script.construct = [this](Game::Package package, int seed) -> std::shared_ptr<Room> {
        // Notes whether a package arrived, one entry per construct call, so a test can tell a
        // failed load from a good one.
        packages_.push_back(package != nullptr);
        return std::make_shared<Room>(std::move(package), seed, true);
      };
    }
    std::shared_ptr<Room> built;
    Game::createRoom(std::move(script), skin_, [&](const std::shared_ptr<Room>& room) { built = room; });
    return built;
  }

  runtime::Runtime runtime_{960, 640};
  fs::path data_;
  std::shared_ptr<Skin> skin_ = std::make_shared<Skin>();
  std::vector<bool> packages_;
};

TEST_F(RoomFactoryTest, ANumberedRoomGetsItsNumberAsSeedLevelAndTips) {
  testing::internal::CaptureStderr();
  auto room = create(7);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Room swf not found: Rooms/Room7.zip"), std::string::npos);
  ASSERT_TRUE(room);  // at once, without a file
  EXPECT_EQ(room->seed(), 7);
  EXPECT_EQ(room->roomNumber(), 7);
  EXPECT_EQ(room->levelNumber().level(), 7);
  EXPECT_EQ(Game::currentRoom(), 7);
  // The answer table counts from 0, so the steps of room 7 are at index 6.
  EXPECT_EQ(Game::getCurAnswerState().size(), Game::answerAry[6].size());
  EXPECT_EQ(room->skin(), skin_);
  EXPECT_TRUE(room->actor());
}

TEST_F(RoomFactoryTest, TheSecretRoom) {
  testing::internal::CaptureStderr();
  auto room = create(1, true);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Room swf not found: Rooms/RoomSpecial1.zip"),
            std::string::npos);
  ASSERT_TRUE(room);
  // The secret room keeps its own number 1, while the game's current room becomes 19.
  EXPECT_EQ(Game::currentRoom(), 19);
  EXPECT_EQ(room->seed(), 101);
  EXPECT_EQ(room->roomNumber(), 1);
  EXPECT_EQ(room->levelNumber().level(), LevelNumber::LEVEL_SPECIAL);
}

TEST_F(RoomFactoryTest, AnUnknownClassGivesABareRoom) {
  testing::internal::CaptureStderr();
  auto room = create(8, false, false);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("NOTE(Belvik): Room class doesn't exist - fixture::Room8"),
            std::string::npos);
  ASSERT_TRUE(room);
  // The scripted constructor asks for an actor, so a missing one shows that the fallback built
  // this room.
  EXPECT_FALSE(room->actor());
  EXPECT_TRUE(room->scenes().empty());
  EXPECT_EQ(room->levelNumber().level(), 8);
}

TEST_F(RoomFactoryTest, ARoomFileThatFailsToLoadStillGivesTheRoom) {
  // The file exists, so the factory starts a load, but its content can't be opened as a package.
  std::ofstream(data_ / "Data" / "Rooms" / "Room7.zip") << "not an archive";
  testing::internal::CaptureStderr();
  auto room = create(7);
  EXPECT_FALSE(room);  // the file loads first
  EXPECT_EQ(Game::currentRoom(), 7);  // the steps are fresh before it does
  for (int frame = 0; frame < 10 && !room; ++frame) runtime_.advance(1.0 / 60);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(room);
  // One entry, and false: construct ran a single time and was given a null package.
  EXPECT_EQ(packages_, std::vector<bool>{false});
}

TEST_F(RoomFactoryTest, TheEndKeyFinishesTheRoomOnlyInDebugBuildsAndOnTheStage) {
  // A finished room announces nothing more, so each setting gets a room of its own.
  for (bool debug : {true, false}) {
    Game::setDebugKeys(debug);
    auto room = create(7);
    int finished = 0;
    auto listener = room->addEventListener(Room::ROOM_FINISHED, [&](runtime::Event&) { ++finished; });
    runtime_.keyDown(runtime::KeyboardEvent::END);
    EXPECT_EQ(finished, 0);  // not on the stage yet
    runtime_.stage().addChild(room);
    // Another key on the stage must not finish the room: in the debug pass the count after END is
    // 1, not 2.
    runtime_.keyDown('a');
    runtime_.keyDown(runtime::KeyboardEvent::END);
    EXPECT_EQ(finished, debug ? 1 : 0);
    runtime_.stage().removeChild(room);
    runtime_.keyDown(runtime::KeyboardEvent::END);
    EXPECT_EQ(finished, debug ? 1 : 0);
    room->dispose();
  }
}

TEST_F(RoomFactoryTest, GameMainTurnsLevelsIntoRoomClasses) {
  struct Case {
    int level;
    int currentRoom;
    int roomNumber;
    int levelShown;
  };
  // Levels 666 and 667 are the secret rooms 1 and 2; they share current room 19 and show the same
  // level. Level 18 is an ordinary room, with one number throughout.
  for (const Case c : {Case{666, 19, 1, 666}, Case{667, 19, 2, 666}, Case{18, 18, 18, 18}}) {
    std::shared_ptr<Room> built;
    testing::internal::CaptureStderr();
    game::GameMain::createRoom(c.level, [&](const std::shared_ptr<Room>& room) { built = room; });
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(built) << c.level;
    EXPECT_EQ(Game::currentRoom(), c.currentRoom) << c.level;
    EXPECT_EQ(built->roomNumber(), c.roomNumber) << c.level;
    EXPECT_EQ(built->levelNumber().level(), c.levelShown) << c.level;
    EXPECT_TRUE(built->skin()) << c.level;
  }
  // The diamond constants count from 0, so the one named 15 has the value 14.
  EXPECT_EQ(game::GameMain::DIAMOND_15, 14);
}

}  // namespace
}  // namespace quorvel::escapes
