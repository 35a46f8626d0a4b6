#include "quorvel/viewFramework/progressStore/ProgressStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "../../support/TempDirectory.h"
#include "quorvel/viewFramework/progressStore/LevelConstants.h"
#include "runtime/Files.h"

namespace {

using quorvel::viewFramework::progressStore::LevelConstants;
using quorvel::viewFramework::progressStore::ProgressStore;
using Bytes = ProgressStore::Bytes;

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ProgressStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime::Files::setStorageDirectory(directory.path()); }
  void TearDown() override {
    ProgressStore::close();
    runtime::Files::setStorageDirectory({});
  }
  // What a new run of the game sees.
  static void restart() { ProgressStore::close(); }
  std::filesystem::path databaseFile() const { return std::filesystem::path(directory.path()) / "progress.db"; }

  quorvel::testing::TempDirectory directory;
};

void expectFirstStart() {
  EXPECT_TRUE(ProgressStore::isSoundOn());
  EXPECT_TRUE(ProgressStore::isMusicOn());
  EXPECT_TRUE(ProgressStore::isAnimationOn());
  EXPECT_TRUE(ProgressStore::isLevelAvailable(1));
  for (const int level : {2, 18, 19, 666}) EXPECT_FALSE(ProgressStore::isLevelAvailable(level)) << level;
  for (const int level : {1, 18, 666}) {
    EXPECT_FALSE(ProgressStore::isLevelFinished(level)) << level;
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
    ProgressStore::remove();
    c.set();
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
  EXPECT_EQ(ProgressStore::tipCount(), 9);
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2, 4, 3}));
  EXPECT_TRUE(ProgressStore::wasDiamondFound(3));
}

TEST_F(ProgressStoreTest, ValuesThatMustStayInRange) {
  ProgressStore::saveReplay(3, Bytes{1, 2, 5});
  ProgressStore::saveReplay(3, Bytes{1, 2, 6, 6});
  EXPECT_EQ(ProgressStore::getSavedReplay(3), (Bytes{1, 2, 6, 6}));

  ProgressStore::markDiamondFound(2);
  ProgressStore::markDiamondFound(2);
  ProgressStore::markDiamondFound(15);
  ProgressStore::markDiamondFound(-1);
  EXPECT_EQ(ProgressStore::foundDiamondCount(), 1);

  ProgressStore::setTipCount(-4);
  EXPECT_EQ(ProgressStore::tipCount(), 0);
  ProgressStore::addTips(-3);
  EXPECT_EQ(ProgressStore::tipCount(), 0);
  ProgressStore::setTipCount(2147483640);
  ProgressStore::addTips(1111);
  EXPECT_EQ(ProgressStore::tipCount(), 2147483647);

  struct PageCase {
    int level, page;
  };
  for (const PageCase c : {PageCase{1, 1}, {3, 1}, {4, 2}, {18, 6}, {666, 7}, {19, 7}}) {
    ProgressStore::setLastPlayedLevel(c.level);
    EXPECT_EQ(ProgressStore::levelSelectPage(), c.page) << c.level;
  }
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
    ProgressStore::setTipCount(8);
    restart();
    std::filesystem::path scratch = std::filesystem::path(directory.path()) / "newer.db";
    std::filesystem::copy_file(databaseFile(), scratch);
    std::fstream file(scratch, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(60);  // the header's user version, big-endian
    file.write("\0\0\0\x09", 4);
    file.close();
    newer = readFile(scratch);
    std::filesystem::remove(scratch);
    std::filesystem::remove(databaseFile());
  }
  const Case cases[] = {
      {"not a database", std::string("this is not a database at all, just text that is long enough") + std::string(600, 'x')},
      {"truncated header", "SQLite format 3"},
      {"newer version", newer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(directory.path());
    std::filesystem::create_directories(directory.path());
    directory.write("progress.db", c.bytes);

    testing::internal::CaptureStderr();
    expectFirstStart();
    const std::string traces = testing::internal::GetCapturedStderr();
    EXPECT_NE(traces.find("ProgressStore: cannot read"), std::string::npos) << traces;
    EXPECT_NE(traces.find("progress.db.broken-1"), std::string::npos) << traces;

    const auto aside = std::filesystem::path(directory.path()) / "progress.db.broken-1";
    EXPECT_EQ(readFile(aside), c.bytes);
    ProgressStore::markLevelAvailable(4);
    restart();
    EXPECT_TRUE(ProgressStore::isLevelAvailable(4));
    EXPECT_EQ(readFile(aside), c.bytes);
    restart();
  }
}

TEST_F(ProgressStoreTest, ASecondBrokenFileDoesNotReplaceTheFirst) {
  directory.write("progress.db", "garbage one, long enough to not be a header of anything at all");
  testing::internal::CaptureStderr();
  ProgressStore::isSoundOn();
  restart();
  directory.write("progress.db", "garbage two, long enough to not be a header of anything at all");
  ProgressStore::isSoundOn();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(readFile(std::filesystem::path(directory.path()) / "progress.db.broken-1").substr(0, 11), "garbage one");
  EXPECT_EQ(readFile(std::filesystem::path(directory.path()) / "progress.db.broken-2").substr(0, 11), "garbage two");
}

TEST_F(ProgressStoreTest, AFileHeldByAnotherRunIsLeftAlone) {
  ProgressStore::setTipCount(7);
  restart();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  testing::internal::CaptureStderr();
  EXPECT_EQ(ProgressStore::tipCount(), 3);  // this run goes on in memory
  ProgressStore::setTipCount(1);
  const std::string traces = testing::internal::GetCapturedStderr();
  EXPECT_NE(traces.find("is in use"), std::string::npos) << traces;

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  restart();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(directory.path()) / "progress.db.broken-1"));
  EXPECT_EQ(ProgressStore::tipCount(), 7);
}

}  // namespace
