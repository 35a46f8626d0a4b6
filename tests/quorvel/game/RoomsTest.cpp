// The table of rooms against the game's data: every room builds the scenes
// of its scene data and plays from the sound tables of its sound data.
#include "quorvel/game/Rooms.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/GameData.h"
#include "quorvel/core/GameConstants.h"
#include "runtime/Runtime.h"

namespace quorvel::game {

// GoogleTest finds this through the namespace of RoomEntry, so it has to stay outside the unnamed
// namespace below. It makes a failing parameter print as its level and script instead of raw
// bytes.
void PrintTo(const RoomEntry& entry, std::ostream* out) { *out << "level " << entry.level << ", " << entry.script; }

namespace {

using core::GameConstants;

class RoomsTest : public ::testing::TestWithParam<RoomEntry> {};

TEST_P(RoomsTest, BuildsTheScenesOfItsDataInTheirOrder) {
  const RoomEntry& entry = GetParam();
  runtime::Runtime runtime(960, 640);
  // The numbered rooms use their level as the seed, and the secret room uses 101, the number its
  // own test fixture is built with.
  const int seed = entry.level == GameConstants::SECRET_LEVEL ? 101 : entry.level;
  const auto room = entry.build(nullptr, seed);
  testing::expectScenesOfData(*room, entry.script);
  // The room is taken down while the runtime, declared before it, still exists.
  room->dispose();
}

TEST_P(RoomsTest, ItsSoundTablesAreItsOwnAndTheCommonOneAsTheirDataRegisters) {
  const RoomEntry& entry = GetParam();
  std::vector<escapes::Game::SoundTable> tables;
  // Calling sounds() is what registers the clips, so it runs inside the recorder, and the tables
  // are stored outside it to be counted below. The lists are compared in order: the room's own
  // clips first, then the common ones.
  const auto registered = testing::clipsRegisteredBy([&] { tables = entry.sounds(); });
  auto wanted = testing::soundData(entry.script).clips;
  const auto common = testing::soundData("Common").clips;
  wanted.insert(wanted.end(), common.begin(), common.end());
  EXPECT_EQ(registered, wanted);
  EXPECT_EQ(tables.size(), 2u);
}

TEST_P(RoomsTest, ItsPackageIsBuilt) {
  const RoomEntry& entry = GetParam();
  EXPECT_EQ(std::string(entry.package), "Rooms/" + std::string(entry.script) + ".zip");
  // This needs the data packages already built in the build directory. It checks that the file
  // exists and doesn't open it.
  EXPECT_TRUE(std::filesystem::exists(std::string(DRELMOOR_BUILD_DIR) + "/Data/" + entry.package)) << entry.package;
}

INSTANTIATE_TEST_SUITE_P(Game, RoomsTest, ::testing::ValuesIn(Rooms::all()),
                         [](const auto& info) { return std::string(info.param.script); });

TEST(RoomsTable, HoldsTheNumberedRoomsInOrderThenTheSecretRoom) {
  const auto rooms = Rooms::all();
  ASSERT_EQ(rooms.size(), std::size_t(GameConstants::ROOM_COUNT + 1));
  // Levels count from 1 and the table from 0, so level 7 is entry 6. The secret room takes the one
  // place after them.
  for (int level = 1; level <= GameConstants::ROOM_COUNT; ++level) {
    EXPECT_EQ(rooms[level - 1].level, level);
    EXPECT_EQ(std::string(rooms[level - 1].script), "Room" + std::to_string(level));
  }
  EXPECT_EQ(rooms.back().level, GameConstants::SECRET_LEVEL);
  EXPECT_EQ(std::string(rooms.back().script), "RoomSpecial1");
}

TEST(RoomsTable, AStandInReplacesItsLevelForTheSessionOnly) {
  // The pointers are compared, so find has to return the table's own entry and not a copy.
  EXPECT_EQ(Rooms::find(7), &Rooms::all()[6]);
  EXPECT_EQ(Rooms::find(90), nullptr);
  const RoomEntry fixture{90, "Room90", "Rooms/Room90.zip", &RoomEntry::buildWith<escapes::Room>, nullptr};
  Rooms::standIn(fixture);
  Rooms::standIn({7, "Room7", "Rooms/Room7.zip", &RoomEntry::buildWith<escapes::Room>, nullptr});
  ASSERT_TRUE(Rooms::find(90));
  EXPECT_EQ(Rooms::find(90)->script, fixture.script);
  EXPECT_EQ(Rooms::find(7)->sounds, nullptr);
  EXPECT_NE(Rooms::all()[6].sounds, nullptr) << "the game's own table stays";
}

}  // namespace
}  // namespace quorvel::game
