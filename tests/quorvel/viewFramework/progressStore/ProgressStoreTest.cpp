/*
 * Checks that the player's progress is stored, restored and repaired in an SQLite file inside a
 * temporary directory. The store is static, so all tests share it: each points it at its own
 * directory, and closing it makes the next call read the file again, as a new run would. Several
 * tests change the file from outside, as raw bytes or over a second connection, and compare what
 * the store answers with what the file holds. The store has to be closed before its file is
 * replaced or its directory emptied.
 */
#include "quorvel/viewFramework/progressStore/ProgressStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../support/SqlFile.h"
#include "../../support/TempDirectory.h"
#include "quorvel/viewFramework/progressStore/LevelConstants.h"
#include "runtime/Files.h"

namespace {

using quorvel::viewFramework::progressStore::LevelConstants;
using quorvel::viewFramework::progressStore::ProgressStore;
using Bytes = ProgressStore::Bytes;

// Read in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ProgressStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime::Files::setStorageDirectory(directory.path()); }
  void TearDown() override {
    // Taken out first, since a listener may refer to local variables of a test body that has
    // already ended.
    ProgressStore::setSaveTroubleListener(nullptr);
    // Closed while the storage directory is still the test's own, so that the next test opens its
    // own file.
    ProgressStore::close();
    runtime::Files::setStorageDirectory({});
  }
  // What a new run of the game sees.
  static void restart() { ProgressStore::close(); }
  std::filesystem::path databaseFile() const { return std::filesystem::path(directory.path()) / "progress.db"; }

  quorvel::testing::TempDirectory directory;
};

// The state of a player who has never played. The tests that remove, damage or replace the file
// use it as well, so a changed default belongs here.
void expectFirstStart() {
  EXPECT_TRUE(ProgressStore::isSoundOn());
  EXPECT_TRUE(ProgressStore::isMusicOn());
  EXPECT_TRUE(ProgressStore::isAnimationOn());
  EXPECT_TRUE(ProgressStore::isLevelAvailable(1));
  // Level 19 does not exist and must simply answer no, like a level not yet reached.
  for (const int level : {2, 18, 19, 666}) EXPECT_FALSE(ProgressStore::isLevelAvailable(level)) << level;
  for (const int level : {1, 18, 666}) {
    EXPECT_FALSE(ProgressStore::isLevelFinished(level)) << level;
    // No replay at all is not the same as an empty one, which can be stored too.
    EXPECT_FALSE(ProgressStore::getSavedReplay(level)) << level;
  }
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 0);
  EXPECT_FALSE(ProgressStore::wasDiamondFound(0));
  EXPECT_EQ(ProgressStore::lastPlayedLevel(), 1);
  EXPECT_EQ(ProgressStore::levelSelectPage(), 1);
  EXPECT_FALSE(ProgressStore::isSecretRoomStarted());
  EXPECT_EQ(ProgressStore::tipCount(), 3);
  EXPECT_FALSE(ProgressStore::reviewNoticeShown());
  EXPECT_FALSE(ProgressStore::hasRated());
  EXPECT_EQ(ProgressStore::walkthroughsMode(), 0);
}

TEST_F(ProgressStoreTest, FirstStartValuesAndAgainAfterARestart) {
  expectFirstStart();
  // The first round may answer from memory; after the restart the values come from the file the
  // first start wrote.
  restart();
  expectFirstStart();
}

TEST_F(ProgressStoreTest, EverySetterSurvivesARestart) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::function<bool()> holds;
  };
  const Bytes replay{1, 2, 2, 7, 0, 1};
  // Each case changes one thing and says how to recognise it. Finishing level 6 does not make it
  // available, so the two marks are stored apart. Level 666 belongs to page 7. An empty replay
  // must come back as an empty one, not as none.
  const Case cases[] = {
      {"sound", [] { ProgressStore::setSoundOn(false); }, [] { return !ProgressStore::isSoundOn(); }},
      {"music", [] { ProgressStore::setMusicOn(false); }, [] { return !ProgressStore::isMusicOn(); }},
      {"animation", [] { ProgressStore::setAnimationOn(false); }, [] { return !ProgressStore::isAnimationOn(); }},
      {"reached", [] { ProgressStore::markLevelAvailable(7); }, [] { return ProgressStore::isLevelAvailable(7); }},
      {"finished", [] { ProgressStore::markLevelFinished(6); },
       [] { return ProgressStore::isLevelFinished(6) && !ProgressStore::isLevelAvailable(6); }},
      {"last played", [] { ProgressStore::setLastPlayedLevel(666); },
       [] { return ProgressStore::lastPlayedLevel() == 666 && ProgressStore::levelSelectPage() == 7; }},
      {"secret room", [] { ProgressStore::setSecretRoomStarted(true); },
       [] { return ProgressStore::isSecretRoomStarted(); }},
      {"replay", [&] { ProgressStore::saveReplay(5, replay); },
       [&] { return ProgressStore::getSavedReplay(5) == replay && !ProgressStore::getSavedReplay(4); }},
      {"empty replay", [] { ProgressStore::saveReplay(4, Bytes{}); },
       [] { return ProgressStore::getSavedReplay(4) == Bytes{}; }},
      {"deleted replay",
       [&] {
         ProgressStore::saveReplay(5, replay);
         ProgressStore::deleteSavedReplay(5);
       },
       [] { return !ProgressStore::getSavedReplay(5); }},
      {"diamond", [] { ProgressStore::markDiamondFound(14); },
       [] { return ProgressStore::wasDiamondFound(14) && ProgressStore::foundDiamondCount() == 1; }},
      {"all diamonds", [] { ProgressStore::markAllDiamondsFound(); },
       [] { return ProgressStore::foundDiamondCount() == 15; }},
      {"tips", [] { ProgressStore::setTipCount(11); }, [] { return ProgressStore::tipCount() == 11; }},
      {"added tips", [] { ProgressStore::addTips(2); }, [] { return ProgressStore::tipCount() == 5; }},
      {"review notice", [] { ProgressStore::setReviewNoticeShown(true); },
       [] { return ProgressStore::reviewNoticeShown(); }},
      {"rated", [] { ProgressStore::setHasRated(true); }, [] { return ProgressStore::hasRated(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins from the first start, so the expected numbers hold whatever ran before:
    // adding 2 tips to the initial 3 gives 5.
    ProgressStore::remove();
    c.set();
    // Checked before the restart too, which tells a setter that does nothing from a value that is
    // lost on the way to the file.
    ASSERT_TRUE(c.holds());
    restart();
    EXPECT_TRUE(c.holds());
  }
}

TEST_F(ProgressStoreTest, AFinishedRoomSurvivesAnImmediateRestart) {
  ProgressStore::saveReplay(5, Bytes{1, 2, 3});
  ProgressStore::deleteSavedReplay(5);
  ProgressStore::markLevelAvailable(6);
  ProgressStore::markLevelFinished(5);
  // The restart follows at once, with no time passing for a delayed write, and all three changes
  // must still be there.
  ProgressStore::update();
  restart();
  EXPECT_FALSE(ProgressStore::getSavedReplay(5));
  EXPECT_TRUE(ProgressStore::isLevelFinished(5));
  EXPECT_TRUE(ProgressStore::isLevelAvailable(6));
}

TEST_F(ProgressStoreTest, ChangesAreOnDiskWithoutAnOrderlyEnd) {
  // The child process stores and dies at once: no close, no update.
  EXPECT_EXIT(
      {
        ProgressStore::setTipCount(9);
        ProgressStore::saveReplay(2, Bytes{1, 2, 4, 3});
        ProgressStore::markDiamondFound(3);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // The changes were made in the child's memory only, and this process has not opened the store
  // yet, so the answers can come only from the file.
  EXPECT_EQ(ProgressStore::tipCount(), 9);
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2, 4, 3}));
  EXPECT_TRUE(ProgressStore::wasDiamondFound(3));
}

TEST_F(ProgressStoreTest, ValuesThatMustStayInRange) {
  ProgressStore::saveReplay(3, Bytes{1, 2, 5});
  // A second save for the same level replaces the first, even when it is longer.
  ProgressStore::saveReplay(3, Bytes{1, 2, 6, 6});
  EXPECT_EQ(ProgressStore::getSavedReplay(3), (Bytes{1, 2, 6, 6}));

  ProgressStore::markDiamondFound(2);
  // Finding a diamond twice counts once, and 15 and -1 lie outside the ids 0 to 14, so only one is
  // counted in the end.
  ProgressStore::markDiamondFound(2);
  ProgressStore::markDiamondFound(15);
  ProgressStore::markDiamondFound(-1);
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 1);

  // The count stops at zero in both ways of changing it, by setting it and by adding a negative
  // number.
  ProgressStore::setTipCount(-4);
  EXPECT_EQ(ProgressStore::tipCount(), 0);
  ProgressStore::addTips(-3);
  EXPECT_EQ(ProgressStore::tipCount(), 0);
  ProgressStore::setTipCount(2147483640);
  // 2147483640 + 1111 does not fit into an int, so the sum has to stop at 2147483647 instead of
  // wrapping to a negative count.
  ProgressStore::addTips(1111);
  EXPECT_EQ(ProgressStore::tipCount(), 2147483647);

  struct PageCase {
    int level, page;
  };
  // Three levels share a page: 3 is the last on page 1 and 4 the first on page 2. Level 18 ends
  // page 6, and 666 and 19 both lead to page 7.
  for (const PageCase c : {PageCase{1, 1}, {3, 1}, {4, 2}, {18, 6}, {666, 7}, {19, 7}}) {
    ProgressStore::setLastPlayedLevel(c.level);
    EXPECT_EQ(ProgressStore::levelSelectPage(), c.page) << c.level;
  }
  // The first level on the last walkthrough page: (6 - 1) * 3 + 1 = 16.
  EXPECT_EQ((LevelConstants::WALKTHROUGH_PAGE_COUNT - 1) * LevelConstants::LEVELS_PER_PAGE + 1, 16);
}

TEST_F(ProgressStoreTest, RemoveGoesBackToTheFirstStartForGood) {
  ProgressStore::setSoundOn(false);
  ProgressStore::markLevelAvailable(2);
  ProgressStore::markLevelFinished(1);
  ProgressStore::markAllDiamondsFound();
  ProgressStore::saveReplay(2, Bytes{1, 2});
  ProgressStore::setTipCount(0);
  ProgressStore::setHasRated(true);
  ProgressStore::remove();
  expectFirstStart();
  // Shows that the removal reached the file and not just the values in memory.
  restart();
  expectFirstStart();
}

TEST_F(ProgressStoreTest, AnUnreadableDatabaseIsMovedAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // A database of a newer version of the game, written by SQLite itself.
  std::string newer;
  {
    // Any change will do here; it makes the store write a real database to start from.
    ProgressStore::setTipCount(8);
    // The file is copied only after the store has closed it.
    restart();
    std::filesystem::path scratch = std::filesystem::path(directory.path()) / "newer.db";
    std::filesystem::copy_file(databaseFile(), scratch);
    std::fstream file(scratch, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(60);  // the header's user version, big-endian
    // Sets the version to 9, while the files of this version carry 1. The length is given because
    // the bytes include zeros.
    file.write("\0\0\0\x09", 4);
    file.close();
    newer = readFile(scratch);
    std::filesystem::remove(scratch);
    // Leaves no usable progress behind, since each case below brings its own file.
    std::filesystem::remove(databaseFile());
  }
  const Case cases[] = {
      {"not a database", std::string("this is not a database at all, just text that is long enough") + std::string(600, 'x')},
      {"truncated header", "SQLite format 3"},
      {"newer version", newer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also removes the file set aside by the case before, so the numbering starts at 1 again.
    std::filesystem::remove_all(directory.path());
    std::filesystem::create_directories(directory.path());
    directory.write("progress.db", c.bytes);

    // Must start before the first question to the store, because opening the file is what writes
    // the traces.
    testing::internal::CaptureStderr();
    expectFirstStart();
    const std::string traces = testing::internal::GetCapturedStderr();
    EXPECT_NE(traces.find("ProgressStore: cannot read"), std::string::npos) << traces;
    EXPECT_NE(traces.find("progress.db.broken-1"), std::string::npos) << traces;

    const auto aside = std::filesystem::path(directory.path()) / "progress.db.broken-1";
    // The file is moved as it is, byte for byte, so nothing in it is lost.
    EXPECT_EQ(readFile(aside), c.bytes);
    // The fresh file must be fully usable: a change made in it survives a restart, and the file
    // set aside stays untouched.
    ProgressStore::markLevelAvailable(4);
    restart();
    EXPECT_TRUE(ProgressStore::isLevelAvailable(4));
    EXPECT_EQ(readFile(aside), c.bytes);
    // Closes the store before the next case deletes the directory under it.
    restart();
  }
}

TEST_F(ProgressStoreTest, ASecondBrokenFileDoesNotReplaceTheFirst) {
  directory.write("progress.db", "garbage one, long enough to not be a header of anything at all");
  testing::internal::CaptureStderr();
  ProgressStore::isSoundOn();
  // The store has put a fresh database in place of the first garbage; it is closed here so that
  // the second garbage can take that place.
  restart();
  directory.write("progress.db", "garbage two, long enough to not be a header of anything at all");
  ProgressStore::isSoundOn();
  testing::internal::GetCapturedStderr();
  // The first 11 characters are just enough to tell the two files apart.
  EXPECT_EQ(readFile(std::filesystem::path(directory.path()) / "progress.db.broken-1").substr(0, 11), "garbage one");
  EXPECT_EQ(readFile(std::filesystem::path(directory.path()) / "progress.db.broken-2").substr(0, 11), "garbage two");
}

// The game's own tables as every file of this version holds them.
constexpr const char* kGameTables =
    "CREATE TABLE setting (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE level (level INTEGER PRIMARY KEY, available INTEGER NOT NULL, finished INTEGER NOT NULL);"
    "CREATE TABLE diamond (id INTEGER PRIMARY KEY);"
    "CREATE TABLE replay (level INTEGER PRIMARY KEY, bytes BLOB NOT NULL);"
    "PRAGMA user_version=1;";

TEST_F(ProgressStoreTest, AFileWhoseContentIsNotTheGamesIsMovedAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    std::string sql;
  };
  // Each case breaks one condition. The second has the right table names and version but other
  // columns, the third has the right tables but version 0, so neither the names nor the version
  // alone is enough. Each holds a notes row by which the moved file can be recognised.
  const Case cases[] = {
      {"another program's database", "CREATE TABLE notes (id INTEGER, text TEXT); INSERT INTO notes VALUES (1, 'keep');"},
      {"the game's table names with other columns",
       "CREATE TABLE setting (name TEXT); CREATE TABLE level (n); CREATE TABLE diamond (x); CREATE TABLE replay (y);"
       "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep'); PRAGMA user_version=1;"},
      {"the game's tables without their version",
       std::string(kGameTables) + "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep'); PRAGMA user_version=0;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the store left open by the case before, or by nothing in the first pass, before its
    // directory goes.
    restart();
    std::filesystem::remove_all(directory.path());
    std::filesystem::create_directories(directory.path());
    ASSERT_TRUE(quorvel::testing::SqlFile(databaseFile().string()).run(c.sql));

    testing::internal::CaptureStderr();
    expectFirstStart();
    const std::string traces = testing::internal::GetCapturedStderr();
    EXPECT_NE(traces.find("moved it to"), std::string::npos) << traces;
    const auto aside = std::filesystem::path(directory.path()) / "progress.db.broken-1";
    // Finding the row in the moved file proves that it is the foreign database itself and not a
    // new one.
    EXPECT_EQ(quorvel::testing::SqlFile(aside.string()).rows("SELECT text FROM notes"), std::vector<std::string>{"keep"});
    ProgressStore::markLevelAvailable(4);
    restart();
    EXPECT_TRUE(ProgressStore::isLevelAvailable(4));
  }
}

TEST_F(ProgressStoreTest, TheGamesTablesWithoutARowAreAFirstStartThatIsWrittenAtOnce) {
  // What a run ended between making the tables and writing its first start
  // left behind in earlier versions.
  ASSERT_TRUE(quorvel::testing::SqlFile(databaseFile().string()).run(kGameTables));
  // Right tables with the right version are the game's own file, so missing rows count as a first
  // start and not as damage.
  expectFirstStart();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(directory.path()) / "progress.db.broken-1"));
  // Opened while the store is still running, so the rows must have been written at once and not at
  // the close.
  quorvel::testing::SqlFile file(databaseFile().string());
  // The columns are joined by blanks: level 1, available, not finished.
  EXPECT_EQ(file.rows("SELECT level, available, finished FROM level"), std::vector<std::string>{"1 1 0"});
  EXPECT_EQ(file.rows("SELECT value FROM setting WHERE key = 'tipCount'"), std::vector<std::string>{"3"});
}

// Killed after each of its writes in turn, the first start leaves either no
// progress at all or the whole of it, never the tables without their rows.
TEST_F(ProgressStoreTest, TheFirstStartIsWrittenWholeOrNotAtAll) {
  bool survived = false;
  // Each round allows one more write before the kill, until the child gets through alive. The
  // limit of 10 keeps the loop from running on if that never happens, and the check after the loop
  // then fails.
  for (int kill = 1; !survived && kill < 10; ++kill) {
    SCOPED_TRACE("killed after write " + std::to_string(kill));
    restart();
    std::filesystem::remove_all(directory.path());
    std::filesystem::create_directories(directory.path());
    // The statement runs in a child process, but the check of its exit status runs here, so it can
    // set survived for the loop. Both a normal end and the expected kill are accepted; any other
    // end fails the round.
    EXPECT_EXIT(
        {
          const quorvel::testing::CommitWatch watch(kill);
          ProgressStore::isSoundOn();
          std::_Exit(0);
        },
        [&](int status) {
          survived = WIFEXITED(status) && WEXITSTATUS(status) == 0;
          return survived || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        },
        "");
    {
      // In a block of its own, so that this connection is gone before the store opens the file.
      quorvel::testing::SqlFile file(databaseFile().string());
      const auto tables = file.rows("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
      // No tables means that nothing was written, which is allowed. Once there are tables, all 11
      // settings have to be there as well.
      if (tables != std::vector<std::string>{"0"})
        EXPECT_EQ(file.rows("SELECT count(*) FROM setting"), std::vector<std::string>{"11"});
    }
    // Whatever the killed run left behind, the next one sees a normal first start.
    expectFirstStart();
  }
  EXPECT_TRUE(survived);
}

TEST_F(ProgressStoreTest, LevelOneIsReachedWhateverTheFileSays) {
  // Level 1 has no row, has a row that denies it, or is missing while another level has one.
  for (const char* sql : {"DELETE FROM level", "UPDATE level SET available = 0 WHERE level = 1",
                          "DELETE FROM level; INSERT INTO level VALUES (3, 1, 0)"}) {
    SCOPED_TRACE(sql);
    ProgressStore::remove();
    // The store lets go of the file so that the SQL edits it from outside and the next question
    // reads it anew.
    restart();
    ASSERT_TRUE(quorvel::testing::SqlFile(databaseFile().string()).run(sql));
    EXPECT_TRUE(ProgressStore::isLevelAvailable(1));
    EXPECT_FALSE(ProgressStore::isLevelFinished(1));
    restart();
  }
}

TEST_F(ProgressStoreTest, StoredNumbersTheGameCannotUseFallBackToTheirDefaults) {
  struct Case {
    const char* sql;
    std::function<bool()> holds;
  };
  // Most values are picked so that a careless reading would show. 4294967296 cut to 32 bits would
  // be 0, a valid tip count, so the answer 3 proves the fallback. -1 read as true would make
  // hasRated true. SQLite keeps 'seven' as text even in an INTEGER column, and 665 is a number but
  // not a level. A tip count of 0 and mode 5 are usable and must stay.
  const Case cases[] = {
      {"UPDATE setting SET value = -2147483648 WHERE key = 'lastPlayedLevel'",
       [] { return ProgressStore::lastPlayedLevel() == 1 && ProgressStore::levelSelectPage() == 1; }},
      {"UPDATE setting SET value = 9223372036854775807 WHERE key = 'lastPlayedLevel'",
       [] { return ProgressStore::lastPlayedLevel() == 1; }},
      {"UPDATE setting SET value = 665 WHERE key = 'lastPlayedLevel'", [] { return ProgressStore::lastPlayedLevel() == 1; }},
      {"UPDATE setting SET value = 'seven' WHERE key = 'lastPlayedLevel'",
       [] { return ProgressStore::lastPlayedLevel() == 1; }},
      {"UPDATE setting SET value = 666 WHERE key = 'lastPlayedLevel'",
       [] { return ProgressStore::lastPlayedLevel() == 666 && ProgressStore::levelSelectPage() == 7; }},
      {"UPDATE setting SET value = -3 WHERE key = 'tipCount'", [] { return ProgressStore::tipCount() == 3; }},
      {"UPDATE setting SET value = 4294967296 WHERE key = 'tipCount'", [] { return ProgressStore::tipCount() == 3; }},
      {"UPDATE setting SET value = 0 WHERE key = 'tipCount'", [] { return ProgressStore::tipCount() == 0; }},
      {"UPDATE setting SET value = 7 WHERE key = 'soundOn'", [] { return ProgressStore::isSoundOn(); }},
      {"UPDATE setting SET value = -1 WHERE key = 'hasRated'", [] { return !ProgressStore::hasRated(); }},
      {"UPDATE setting SET value = 5 WHERE key = 'walkthroughsMode'", [] { return ProgressStore::walkthroughsMode() == 5; }},
      {"INSERT INTO level VALUES (-2147483648, 1, 1), (1000000, 1, 1)",
       [] { return !ProgressStore::isLevelAvailable(-2147483648) && !ProgressStore::isLevelFinished(1000000); }},
      {"INSERT INTO replay VALUES (0, x'0102'), (19, x'0102'), (5, 'text')",
       [] { return !ProgressStore::getSavedReplay(0) && !ProgressStore::getSavedReplay(19) && !ProgressStore::getSavedReplay(5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    ProgressStore::remove();
    restart();
    ASSERT_TRUE(quorvel::testing::SqlFile(databaseFile().string()).run(c.sql));
    // One bad value must not condemn the file: just the setting or row concerned falls back or is
    // ignored.
    EXPECT_TRUE(c.holds());
    restart();
  }
}

TEST_F(ProgressStoreTest, OnlyTheFifteenDiamondsCountHoweverTheFileWasWritten) {
  // Any question makes the store create its file; the restart then closes it for the edit.
  ProgressStore::isSoundOn();
  restart();
  quorvel::testing::SqlFile file(databaseFile().string());
  // The recursion yields 0 to 11, which are 12 real diamonds. The four further ids lie outside 0
  // to 14, so the table holds 16 rows and the count must still be 12.
  ASSERT_TRUE(file.run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 11)"
                       " INSERT INTO diamond SELECT i FROM n; INSERT INTO diamond VALUES (99), (-1), (1000), (15);"));
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 12);
  for (const int id : {99, -1, 1000, 15}) EXPECT_FALSE(ProgressStore::wasDiamondFound(id)) << id;
  // Twelve of the ids are already in the table, so marking all has to cope with rows that exist
  // and add the missing three.
  ProgressStore::markAllDiamondsFound();
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 15);
}

TEST_F(ProgressStoreTest, NoWriteReplacesRowsItDidNotChange) {
  ProgressStore::saveReplay(2, Bytes{1, 2, 3});
  // Someone else writes the file while this run has it open.
  quorvel::testing::SqlFile other(databaseFile().string());
  // The store has read the file already and knows nothing of these rows; in its memory the tip
  // count is still 3.
  ASSERT_TRUE(other.run("INSERT INTO level VALUES (7, 1, 1); INSERT INTO diamond VALUES (5);"
                        "INSERT INTO replay VALUES (3, x'010204'); UPDATE setting SET value = 8 WHERE key = 'tipCount';"));
  // A room's finish, then a change of switches.
  ProgressStore::deleteSavedReplay(2);
  ProgressStore::markLevelAvailable(3);
  ProgressStore::markLevelFinished(2);
  ProgressStore::update();
  // Only this one setting may be written. Writing all of them would put the remembered tip count
  // of 3 over the 8 in the file.
  ProgressStore::setMusicOn(false);
  // Level 2 is finished without being available, as only its finish was marked, and the foreign
  // level 7 is untouched.
  EXPECT_EQ(other.rows("SELECT level, available, finished FROM level ORDER BY level"),
            (std::vector<std::string>{"1 1 0", "2 0 1", "3 1 0", "7 1 1"}));
  EXPECT_EQ(other.rows("SELECT id FROM diamond"), std::vector<std::string>{"5"});
  EXPECT_EQ(other.rows("SELECT level, hex(bytes) FROM replay"), std::vector<std::string>{"3 010204"});
  // Sorted by key, musicOn comes before tipCount: 0 for the music just switched off, 8 from the
  // other writer.
  EXPECT_EQ(other.rows("SELECT value FROM setting WHERE key IN ('tipCount', 'musicOn') ORDER BY key"),
            (std::vector<std::string>{"0", "8"}));
}

TEST_F(ProgressStoreTest, ALockHeldByAnotherProgramKeepsTheChangesUntilTheyCanBeWritten) {
  ProgressStore::setTipCount(7);
  int told = 0;
  // The listener refers to a local variable and is taken out again in TearDown.
  ProgressStore::setSaveTroubleListener([&] { ++told; });
  quorvel::testing::SqlFile other(databaseFile().string());
  // Takes SQLite's write lock and holds it until the ROLLBACK, so the store cannot write in
  // between.
  ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));

  testing::internal::CaptureStderr();
  ProgressStore::setTipCount(1);
  EXPECT_EQ(told, 0) << "a lock for a moment is no news";
  ProgressStore::markDiamondFound(4);
  ProgressStore::setHasRated(true);
  // Three changes have failed to reach the file by now, but the listener is called once for the
  // whole trouble and not for each.
  EXPECT_EQ(told, 1) << "told once while it lasts";
  EXPECT_TRUE(ProgressStore::hasUnsavedChanges());
  // The store answers from memory, so the player sees the changes although the file does not have
  // them yet.
  EXPECT_EQ(ProgressStore::tipCount(), 1);
  EXPECT_TRUE(ProgressStore::wasDiamondFound(4));

  ASSERT_TRUE(other.run("ROLLBACK"));
  // A further change is what starts the next attempt, and it must carry along everything kept
  // back: the tip count, the rating and the diamond.
  ProgressStore::setSoundOn(false);
  const std::string traces = testing::internal::GetCapturedStderr();
  EXPECT_NE(traces.find("cannot save the progress now"), std::string::npos) << traces;
  EXPECT_NE(traces.find("saved again"), std::string::npos) << traces;
  EXPECT_FALSE(ProgressStore::hasUnsavedChanges());
  EXPECT_EQ(other.rows("SELECT key, value FROM setting WHERE key IN ('tipCount', 'hasRated', 'soundOn') ORDER BY key"),
            (std::vector<std::string>{"hasRated 1", "soundOn 0", "tipCount 1"}));
  EXPECT_EQ(other.rows("SELECT id FROM diamond"), std::vector<std::string>{"4"});
  // A locked file is not a broken one and must not be moved aside.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(directory.path()) / "progress.db.broken-1"));
}

TEST_F(ProgressStoreTest, RevealedStepsLastWithTheLevelsReplay) {
  ProgressStore::saveReplay(4, Bytes{1, 2, 2, 3});
  // Given out of order and expected back sorted, as 0 and 2.
  ProgressStore::setRevealedSteps(4, {2, 0});
  // Level 666 has no replay here, so steps can be stored without one.
  ProgressStore::setRevealedSteps(666, {5});
  restart();
  EXPECT_EQ(ProgressStore::revealedSteps(4), (std::vector<int>{0, 2}));
  EXPECT_EQ(ProgressStore::revealedSteps(666), std::vector<int>{5});
  EXPECT_TRUE(ProgressStore::revealedSteps(5).empty());
  // The steps go together with the replay of their level, and those of other levels stay.
  ProgressStore::deleteSavedReplay(4);
  restart();
  EXPECT_TRUE(ProgressStore::revealedSteps(4).empty());
  EXPECT_EQ(ProgressStore::revealedSteps(666), std::vector<int>{5});
  ProgressStore::remove();
  restart();
  EXPECT_TRUE(ProgressStore::revealedSteps(666).empty());
}

TEST_F(ProgressStoreTest, ARecordSetAsideIsKeptEvenThroughADeletedSave) {
  ProgressStore::setReplayAside(3, Bytes{9, 9, 2});
  // The same level again: the second record is added beside the first and does not replace it.
  ProgressStore::setReplayAside(3, Bytes{1, 2, 40});
  // Removing the progress clears what the player sees as saved, but the records set aside have to
  // outlast it.
  ProgressStore::remove();
  restart();
  // The table is read directly from the file. The bytes appear in hexadecimal, so the 40 of the
  // second record shows as 28.
  EXPECT_EQ(quorvel::testing::SqlFile(databaseFile().string()).rows("SELECT level, hex(bytes) FROM set_aside_replay"),
            (std::vector<std::string>{"3 090902", "3 010228"}));
}

}  // namespace
