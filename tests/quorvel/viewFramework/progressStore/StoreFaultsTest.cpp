// The progress store under real faults, met as the player meets them: a full
// disk (a small tmpfs), a read-only file and folder (as an unprivileged
// user), a second game and another program holding the store, and a store
// whose content the game did not write.
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "../../support/SqlFile.h"
#include "../../support/TempDirectory.h"
#include "../../view/support/InGameFixture.h"
#include "quorvel/language/Language.h"
#include "quorvel/scenes/LevelSelectScreen.h"
#include "quorvel/view/level/LevelButton.h"
#include "quorvel/viewFramework/Notice.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Files.h"
#include "runtime/FolderLock.h"
#include "runtime/TextField.h"

namespace quorvel::viewFramework::progressStore {
namespace {

namespace fs = std::filesystem;
using Bytes = ProgressStore::Bytes;
using view::testing::FixtureRoom;

// Serves as both user and group id: the files are handed to it and dropRights() then becomes it,
// so the child process owns what it later unlocks with chmod.
constexpr uid_t kNobody = 65534;
// Half a second longer than the store's interval, so a single wait is bound to span at least one
// new try.
constexpr double kRetry = 2.5;  // the store tries again every two seconds

class StoreFaultsTest : public view::testing::InGameFixture {
 protected:
  // Resolved against the storage folder on each call, so the same helper also finds the name a
  // file would get when moved aside.
  fs::path file(const char* name = "progress.db") const { return fs::path(storage.path()) / name; }
  static std::shared_ptr<FixtureRoom> room() {
    // Null when no room is open or when it is of another type; callers use the result straight
    // away, so launch a room first.
    return std::dynamic_pointer_cast<FixtureRoom>(view::level::LevelSelect::currentRoom());
  }
  // The texts of the notices on the screen.
  std::vector<std::string> notices() const {
    std::vector<std::string> texts;
    // Looks only at direct children of the overlay layer. The name check comes first because the
    // static cast below relies on it; parts of a notice that are not text fields are skipped.
    for (const auto& child : context->overlayLayer()->children()) {
      if (child->name() != Notice::NAME) continue;
      for (const auto& part : std::static_pointer_cast<runtime::DisplayObjectContainer>(child)->children())
        if (const auto text = std::dynamic_pointer_cast<runtime::TextField>(part)) texts.push_back(text->text());
    }
    return texts;
  }
  // Asks the language table for the line, so the comparison holds in whichever language the
  // fixture runs.
  static std::string cannotSave() { return language::Language::shared().getText(ViewContext::SAVE_TROUBLE_LINE); }
  // What an earlier run stored.
  static void storeEarlierProgress() {
    ProgressStore::setTipCount(9);
    ProgressStore::markLevelAvailable(2);
    ProgressStore::markLevelFinished(1);
    ProgressStore::markDiamondFound(3);
    ProgressStore::saveReplay(2, Bytes{1, 2});
    // Closing ends the "earlier run": whatever a test reads afterwards has to come from the file
    // and not from values still in memory.
    ProgressStore::close();
  }
  static void expectEarlierProgress() {
    EXPECT_EQ(ProgressStore::tipCount(), 9);
    EXPECT_TRUE(ProgressStore::isLevelFinished(1));
    EXPECT_TRUE(ProgressStore::isLevelAvailable(2));
    EXPECT_TRUE(ProgressStore::wasDiamondFound(3));
  }
};

// --- A full disk ------------------------------------------------------------

// A small tmpfs over the storage folder, filled up on demand.
class SmallDisk {
 public:
  // A failed mount does not throw; its reason is kept in problem_, and an empty problem_ means the
  // disk is mounted. One megabyte keeps fill() quick.
  explicit SmallDisk(const fs::path& folder) : folder_(folder) {
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") != 0)
      problem_ = std::strerror(errno);
  }
  ~SmallDisk() {
    // Unmounts only what was mounted here. MNT_DETACH takes the folder out of the tree even while
    // a file on it is still open, where a plain unmount would fail as busy.
    if (problem_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  const std::string& problem() const { return problem_; }
  // Writes a file until no byte more fits.
  void fill() {
    const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0);
    const std::array<char, 4096> block{};
    // Whole blocks first, for speed. A short write still counts as progress, so the loop ends only
    // on a write that stores nothing, and errno is read before another call can change it.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    // Single bytes then use up what was too small for a 4096-byte block, so that not even a tiny
    // write by the store can succeed.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
  }
  void free() { fs::remove(folder_ / "filler"); }

 private:
  fs::path folder_;
  std::string problem_;
};

class FullDiskTest : public StoreFaultsTest {
 protected:
  // Skipping here keeps the test body from running, which would otherwise fill the real disk under
  // the storage folder.
  void SetUp() override {
    if (!disk.problem().empty())
      GTEST_SKIP() << "mounting a small tmpfs for a full disk needs root (" << disk.problem() << "); run as root";
  }
  // Built after the base class, whose storage folder it covers, and destroyed before it, so the
  // mount is gone by the time the folder is cleaned up.
  SmallDisk disk{storage.path()};
};

TEST_F(FullDiskTest, AtTheStartTheGamePlaysOnFromTheStoreTellsThePlayerOnceAndSavesWhenThereIsRoom) {
  // Must come before fill(): the earlier progress needs room to be written, and it has to lie on
  // the small disk, not under it.
  storeEarlierProgress();
  disk.fill();
  ::testing::internal::CaptureStderr();
  start();
  EXPECT_EQ(notices(), std::vector<std::string>{cannotSave()});
  expectEarlierProgress();
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2}));
  // A write that fails for lack of room must not be taken for a damaged file, which would be moved
  // aside under this name.
  EXPECT_FALSE(fs::exists(file("progress.db.broken-1")));

  launch(2);
  tap(room()->main->safe);  // a diamond, found on a full disk
  wait(kRetry);
  EXPECT_TRUE(ProgressStore::hasUnsavedChanges());
  // The notice may still be showing or may have gone by now; two at once would mean that a failed
  // retry told the player again.
  EXPECT_TRUE(notices().size() <= 1) << "told once";
  disk.free();
  wait(kRetry);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ProgressStore::hasUnsavedChanges());

  ProgressStore::close();
  expectEarlierProgress();
  EXPECT_TRUE(ProgressStore::wasDiamondFound(0));
  // The launch and the tap give the same four bytes here as in the test below, which starts
  // without a stored replay.
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2, 2, 3}));
  EXPECT_EQ(ProgressStore::lastPlayedLevel(), 2);
}

TEST_F(FullDiskTest, DuringPlayEveryChangeIsKeptUntilThereIsRoom) {
  start();
  launch(2);
  ASSERT_TRUE(notices().empty());
  disk.fill();
  ::testing::internal::CaptureStderr();
  tap(room()->main->safe);
  ProgressStore::setMusicOn(false);
  // Two changes fail in a row, the diamond and the music setting, yet one notice is expected, and
  // without any wait.
  EXPECT_EQ(notices(), std::vector<std::string>{cannotSave()});
  // 7.5 seconds cover three tries at two-second intervals, all of them failing, so a notice per
  // try would show up here.
  wait(3 * kRetry);
  EXPECT_TRUE(notices().size() <= 1) << "told once";
  EXPECT_TRUE(ProgressStore::hasUnsavedChanges());
  disk.free();
  wait(kRetry);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ProgressStore::hasUnsavedChanges());
  ProgressStore::close();
  EXPECT_TRUE(ProgressStore::wasDiamondFound(0));
  EXPECT_FALSE(ProgressStore::isMusicOn());
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2, 2, 3}));
}

// --- A read-only file or folder -----------------------------------------------

// The rest of the process runs as an unprivileged user (it already does
// unless it is root).
bool dropRights() {
  // Without root there is nothing to give up, and setgroups would fail, so this counts as success.
  if (::geteuid() != 0) return true;
  // The user id goes last: once it is changed the process may no longer change its groups. The
  // chain stops at the first call that fails.
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// Says what went wrong and ends the child process of a death test.
[[noreturn]] void endChild(const std::string& failed) {
  std::fprintf(stderr, "%s\n", failed.empty() ? "all held" : failed.c_str());
  // _Exit runs no destructors and no exit handlers, so the child cannot clean up folders that the
  // parent still uses.
  std::_Exit(failed.empty() ? 0 : 1);
}

TEST_F(StoreFaultsTest, AReadOnlyFileOrFolderIsReadLeftAloneAndWrittenOnceTheRightsReturn) {
  struct Case {
    const char* name;
    bool folder;  // else the file
  };
  for (const Case c : {Case{"read-only file", false}, Case{"read-only folder", true}}) {
    SCOPED_TRACE(c.name);
    // The first round leaves diamond 7 and music off in the store. Without a fresh start the
    // second round could pass on those leftovers.
    ProgressStore::remove();
    storeEarlierProgress();
    // Only the owner or root may change a file's mode, so the child can bring the rights back
    // after dropping root only if it owns both.
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(storage.path().c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(::chown(file().c_str(), kNobody, kNobody), 0);
    }
    const fs::path locked = c.folder ? fs::path(storage.path()) : file();
    // Reading stays allowed in both cases, and the folder keeps its execute bits so that it can
    // still be entered. In the folder case the file's own mode is untouched, but nothing can be
    // created or renamed beside it.
    const mode_t closed = c.folder ? 0555 : 0444, open = c.folder ? 0755 : 0644;
    ASSERT_EQ(::chmod(locked.c_str(), closed), 0);

    // The block runs in a child process, so the dropped rights and the listener never reach the
    // other tests. Only the exit code and stderr come back, which is why it collects failures in a
    // string instead of using EXPECT.
    EXPECT_EXIT(
        {
          if (!dropRights()) endChild("cannot drop the rights");
          if (::access(locked.c_str(), W_OK) == 0) endChild("still writable after dropping the rights");
          int told = 0;
          ProgressStore::setSaveTroubleListener([&] { ++told; });
          std::string failed;
          const auto check = [&](bool holds, const char* what) {
            // Keeps the first failure only, since later ones may merely follow from it.
            if (!holds && failed.empty()) failed = what;
          };
          check(ProgressStore::tipCount() == 9 && ProgressStore::wasDiamondFound(3) &&
                    ProgressStore::isLevelFinished(1) && ProgressStore::getSavedReplay(2) == Bytes{1, 2},
                "the stored progress is not what the game plays on");
          check(told == 1, "the player is not told once");
          ProgressStore::markDiamondFound(7);
          ProgressStore::setTipCount(5);
          check(ProgressStore::hasUnsavedChanges(), "changes are not kept");
          check(told == 1, "the player is told twice");
          check(!fs::exists(locked / (c.folder ? "progress.db.broken-1" : "../progress.db.broken-1")),
                "the file was moved aside");
          ::chmod(locked.c_str(), open);  // the rights return
          ProgressStore::setMusicOn(false);
          check(!ProgressStore::hasUnsavedChanges(), "changes are not written once the rights return");
          ProgressStore::close();
          endChild(failed);
        },
        ::testing::ExitedWithCode(0), "all held");
    ::chmod(locked.c_str(), open);
    ProgressStore::close();
    // The parent shares just the files with the child, so these values prove what was really
    // written: diamond 7 and tip count 5 are the child's changes, while level 1 is from the
    // earlier run.
    EXPECT_TRUE(ProgressStore::wasDiamondFound(7));
    EXPECT_EQ(ProgressStore::tipCount(), 5);
    EXPECT_FALSE(ProgressStore::isMusicOn());
    EXPECT_TRUE(ProgressStore::isLevelFinished(1));
    EXPECT_FALSE(fs::exists(file("progress.db.broken-1")));
  }
}

// --- Another program ----------------------------------------------------------------

TEST_F(StoreFaultsTest, AnotherProgramsLockDelaysTheSavesButNeverTheGame) {
  start();
  launch(2);
  quorvel::testing::SqlFile other(file().string());
  // SQLite keeps this lock until the transaction ends, so the store cannot write before the
  // ROLLBACK below.
  ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
  ::testing::internal::CaptureStderr();
  tap(room()->main->safe);
  EXPECT_TRUE(ProgressStore::wasDiamondFound(0));
  EXPECT_EQ(room()->replay(), (Bytes{1, 2, 2, 3}));
  EXPECT_TRUE(ProgressStore::hasUnsavedChanges());
  // The notice is expected only after the lock has outlasted a retry; on a full disk it is
  // expected straight after the change.
  wait(kRetry);
  EXPECT_EQ(notices(), std::vector<std::string>{cannotSave()}) << "a lock that lasts is told";
  ASSERT_TRUE(other.run("ROLLBACK"));
  wait(kRetry);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ProgressStore::hasUnsavedChanges());
  // Read through the other program's own connection, so this sees what reached the file, not what
  // the store remembers.
  EXPECT_EQ(other.rows("SELECT id FROM diamond"), std::vector<std::string>{"0"});
  EXPECT_EQ(other.rows("SELECT hex(bytes) FROM replay WHERE level = 2"), std::vector<std::string>{"01020203"});
}

// Runs a program of the build with the shell, in English.
std::string programCommand(const char* program, const std::string& storage, const std::string& arguments = "") {
  // The second-game test looks for an English sentence, and an empty LC_ALL lets LANG decide. The
  // paths are quoted against spaces; the arguments are not, so the shell splits them into words.
  return "LANG=en_US.UTF-8 LANGUAGE=en LC_ALL= \"" + (fs::path(DRELMOOR_BUILD_DIR) / program).string() +
         "\" --storage \"" + storage + "\" " + arguments;
}

// Runs the command and gives its exit code and what it wrote.
std::pair<int, std::string> runCommand(const std::string& command) {
  std::string output;
  // With /dev/null as input a program that reads commands meets the end at once instead of
  // waiting. Errors are merged into the output so that failures can show them.
  FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (!pipe) return {-1, output};
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // A program ended by a signal has no exit code and gives -1, as does one that could not be
  // started.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(StoreFaults, ASecondGameOnTheSameStorageSaysThatTheGameIsRunningAndEnds) {
  // The log gets a folder of its own, so the storage folder holds nothing the game did not put
  // there.
  quorvel::testing::TempDirectory storage, logs;
  const fs::path log = fs::path(logs.path()) / "first.log";
  // The first game reads its commands from us and runs until we end them.
  FILE* first =
      ::popen((programCommand("drelmoor-script", storage.path()) + " >\"" + log.string() + "\" 2>&1").c_str(), "w");
  ASSERT_TRUE(first);
  bool held = false;
  // Waits at most 400 times 25 ms, ten seconds. Each probe is a temporary that is gone before the
  // sleep, so the test keeps no lock object between tries.
  for (int i = 0; i < 400 && !held; ++i) {
    held = runtime::FolderLock(storage.path()).heldElsewhere();
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_TRUE(held) << "the first game never held its storage folder: "
                    << [&] {
                         // Evaluated only when the assertion fails, to show what the first game
                         // printed before it gave up.
                         const auto text = runtime::Files::readText(log);
                         return text ? text.value() : std::string("(no output)");
                       }();
  std::fputs("start\nroom 2\n", first);
  // Output to a pipe is buffered, so without the flush the commands would stay in this process
  // while the first game sits idle.
  std::fflush(first);

  for (const auto& [program, arguments] : {std::pair{"drelmoor-script", ""}, {"drelmoor", "--headless --frames 2"}}) {
    SCOPED_TRACE(program);
    const auto [code, output] = runCommand(programCommand(program, storage.path(), arguments));
    EXPECT_EQ(code, 3) << output;
    EXPECT_NE(output.find("Drelmoor is already running."), std::string::npos) << output;
  }
  std::fputs("state\n", first);
  // pclose closes the game's input, which ends it, and waits for it. Zero means a normal exit, so
  // the refused games did not disturb the running one.
  EXPECT_EQ(::pclose(first), 0);

  // Once the first has ended, a game starts as usual, on what it stored.
  const auto [code, output] = runCommand(programCommand("drelmoor-script", storage.path()));
  // A lock that outlived the first game would give 3 here, as it did above.
  EXPECT_EQ(code, 0) << output;
  quorvel::testing::SqlFile stored((fs::path(storage.path()) / "progress.db").string());
  EXPECT_EQ(stored.rows("SELECT value FROM setting WHERE key = 'lastPlayedLevel'"), std::vector<std::string>{"2"});
}

// --- What the file holds --------------------------------------------------------------

TEST_F(StoreFaultsTest, LevelOneIsPlayableWhateverTheStoreSays) {
  ProgressStore::setTipCount(4);
  ProgressStore::close();
  // The temporary closes its connection at the end of the statement, before the game opens the
  // file.
  ASSERT_TRUE(quorvel::testing::SqlFile(file().string()).run("DELETE FROM level"));
  start();
  auto select = std::make_shared<view::level::LevelSelect>(*context, 1);
  select->addView(select);
  const auto& button = *select->buttons()[0];
  ASSERT_EQ(button.level(), 1);
  EXPECT_EQ(button.state(), view::level::LevelButton::STATE_AVAILABLE);
  const runtime::Rect bounds = button.view()->bounds(&host.stage());
  // The bounds are in stage coordinates, so the click lands on the centre of the button and takes
  // the same path as a player's.
  host.click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  wait(LAUNCH);
  ASSERT_TRUE(view::level::LevelSelect::currentRoom());
  EXPECT_EQ(view::level::LevelSelect::currentRoom()->roomNumber(), 1);
  EXPECT_EQ(ProgressStore::tipCount(), 4) << "the rest of the store is kept";
}

TEST_F(StoreFaultsTest, OnlyTheFifteenDiamondsCountOnTheMenu) {
  // The answer is not needed: the call makes the store create its file and tables, which the SQL
  // below writes to.
  ProgressStore::isSoundOn();
  ProgressStore::close();
  ASSERT_TRUE(quorvel::testing::SqlFile(file().string())
                  .run("INSERT INTO diamond VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9), (10), (11),"
                       " (99), (-1), (1000)"));
  const auto menu = launch(2);
  ASSERT_TRUE(menu);
  // Fifteen rows were inserted, but only 0 to 11 are real diamonds; counting rows would give
  // 15/15.
  EXPECT_EQ(menu->diamondsText()->text(), "12/15");
}

TEST_F(StoreFaultsTest, ALastPlayedLevelOutOfRangeOpensTheFirstPage) {
  ProgressStore::isSoundOn();
  ProgressStore::close();
  // The smallest 32-bit integer, where careless page arithmetic such as negating or subtracting
  // would overflow.
  ASSERT_TRUE(quorvel::testing::SqlFile(file().string())
                  .run("UPDATE setting SET value = -2147483648 WHERE key = 'lastPlayedLevel'"));
  start();
  // No level is passed, unlike in the level one test, so the page has to come from the stored
  // value.
  const view::level::LevelSelect select(*context);
  EXPECT_EQ(select.page(), 1);
}

}  // namespace
}  // namespace quorvel::viewFramework::progressStore
