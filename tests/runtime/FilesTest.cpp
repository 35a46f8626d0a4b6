/*
 * Exercises file reading and writing on the real file system, inside temporary folders. A write
 * must either put the whole new content in place or leave things as they were, so the failure
 * tests check the old content and count the folder's entries to find leftovers. Results test as
 * true or false and carry a value or an error text with the file's path. The size limit, signal
 * handler and environment variable that some tests change belong to the whole process and are put
 * back.
 */
#include "runtime/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "Background.h"

namespace fs = std::filesystem;
using runtime::Bytes;
using runtime::Files;
using runtime::Result;
using testsupport::TemporaryFolder;

namespace {

// Reads through the standard library, so that a check does not lean on the code under test. A file
// that cannot be opened gives an empty string, just like an empty file.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Files, WritesTextAsItsExactBytesAndReadsItBack) {
  TemporaryFolder folder;
  auto file = folder.path / "a.txt";
  ASSERT_TRUE(Files::writeText(file, "abc"));
  auto bytes = Files::readBytes(file);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes.value(), (Bytes{0x61, 0x62, 0x63}));

  ASSERT_TRUE(Files::writeText(file, "Zwölf 十二"));
  EXPECT_EQ(Files::readText(file).value(), "Zwölf 十二");
}

TEST(Files, ReadTextDropsALeadingByteOrderMark) {
  TemporaryFolder folder;
  auto file = folder.path / "bom.yaml";
  // A hex escape runs on for as long as hex digits follow; the "k" ends the last one here. Text
  // starting with a letter from a to f would be swallowed by it.
  ASSERT_TRUE(Files::writeText(file, "\xEF\xBB\xBFkey: \"v\""));
  EXPECT_EQ(Files::readText(file).value(), "key: \"v\"");
}

TEST(Files, ReplacingAFileLeavesNoTemporaryFileAndKeepsItsMode) {
  TemporaryFolder folder;
  auto file = folder.path / "save.json";
  // The old content is longer than the new, so a tail left over from it would show.
  ASSERT_TRUE(Files::writeText(file, "a much longer old content"));
  // A replacement file would start with a default mode of its own; these permissions have to be
  // carried over to it.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Files::writeText(file, "new"));
  EXPECT_EQ(contentOf(file), "new");
  EXPECT_EQ(folder.entries(), 1u);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(Files, AWriteCutShortKeepsTheOldContentAndCleansUp) {
  TemporaryFolder folder;
  auto file = folder.path / "progress.db";
  ASSERT_TRUE(Files::writeText(file, "old"));

  // Let the disk "fill up" after 10 bytes.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, since an unprivileged process cannot raise a lowered hard
  // limit again.
  small.rlim_cur = 10;
  setrlimit(RLIMIT_FSIZE, &small);
  auto result = Files::writeText(file, std::string(1000, 'x'));
  // Limit and handler are restored before the first assertion, which may leave the test early and
  // would otherwise pass them on to the tests after it.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_FALSE(result);
  EXPECT_NE(result.error().find(file.string()), std::string::npos) << result.error();
  EXPECT_EQ(contentOf(file), "old");
  EXPECT_EQ(folder.entries(), 1u);
}

TEST(Files, AFailedRenameKeepsWhatWasThereAndCleansUp) {
  TemporaryFolder folder;
  auto target = folder.path / "taken";
  fs::create_directory(target);
  std::ofstream(target / "inside") << "kept";
  // A folder with content already has this name. It must stay as it is, and the one entry counted
  // below is that folder.
  EXPECT_FALSE(Files::writeText(target, "text"));
  EXPECT_EQ(contentOf(target / "inside"), "kept");
  EXPECT_EQ(folder.entries(), 1u);
}

TEST(Files, OnlyRegularFilesAreReplaced) {
  TemporaryFolder folder, outside;
  const fs::path target = outside.path / "target.txt";
  std::ofstream(target) << "outside";
  fs::create_symlink(target, folder.path / "link");
  fs::create_symlink("/dev/null", folder.path / "null");
  // A write that followed this link would create "gone"; the check further down shows that it does
  // not exist.
  fs::create_symlink(folder.path / "gone", folder.path / "dangling");
  // Opening a pipe for writing normally waits for a reader, and there is none. The kind of file
  // must be found out before such an open, or the test would hang.
  ASSERT_EQ(::mkfifo((folder.path / "pipe").c_str(), 0600), 0);
  fs::create_directory(folder.path / "folder");
  for (const char* name : {"link", "null", "dangling", "pipe", "folder"}) {
    SCOPED_TRACE(name);
    const auto written = Files::writeText(folder.path / name, "shot");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("not a regular file"), std::string::npos) << written.error();
  }
  EXPECT_TRUE(fs::is_symlink(folder.path / "link"));
  EXPECT_EQ(contentOf(target), "outside");
  EXPECT_TRUE(fs::is_symlink(folder.path / "null"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_FALSE(fs::exists(folder.path / "gone"));
  EXPECT_TRUE(fs::is_fifo(folder.path / "pipe"));
  EXPECT_TRUE(fs::is_empty(folder.path / "folder"));
  EXPECT_EQ(folder.entries(), 5u) << "no temporary file was left";

  // The refusals leave the two ordinary cases open: a name not yet taken, and an existing regular
  // file.
  EXPECT_TRUE(Files::writeText(folder.path / "new.txt", "a"));
  EXPECT_TRUE(Files::writeText(folder.path / "new.txt", "b"));
  EXPECT_EQ(contentOf(folder.path / "new.txt"), "b");
}

TEST(Files, FailuresComeBackAsErrorsNamingTheFile) {
  TemporaryFolder folder;
  struct Case {
    const char* what;
    fs::path file;
  } cases[] = {
      {"missing file", folder.path / "missing.yaml"},
      {"a folder", folder.path},
      {"missing folder", folder.path / "no" / "such.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = Files::readBytes(c.file);
    ASSERT_FALSE(bytes);
    EXPECT_NE(bytes.error().find(c.file.string()), std::string::npos) << bytes.error();
    EXPECT_FALSE(Files::readText(c.file));
  }
  // Missing parent folders are not created on the way; the write just fails.
  EXPECT_FALSE(Files::writeText(folder.path / "no" / "such.txt", "x"));
  EXPECT_FALSE(fs::exists(folder.path / "no"));
}

TEST(Files, BackgroundReadsCompleteOnceOnTheMainThread) {
  TemporaryFolder folder;
  ASSERT_TRUE(Files::writeText(folder.path / "room.bin", "bytes"));
  struct Outcome {
    int calls = 0;
    bool ok = false;
    std::string error;
    std::thread::id thread;
  } found, missing;
  // The callback keeps a reference to its outcome, so both outcomes must live until the callbacks
  // have run.
  auto recordInto = [](Outcome& outcome) {
    return [&outcome](Result<Bytes> result) {
      ++outcome.calls;
      outcome.ok = result.ok();
      outcome.error = result ? "" : result.error();
      outcome.thread = std::this_thread::get_id();
    };
  };
  Files::readBytesInBackground(folder.path / "room.bin", recordInto(found));
  Files::readBytesInBackground(folder.path / "gone.bin", recordInto(missing));
  // The callbacks wait until this thread drains the main thread queue, so none can have run yet,
  // however fast the reads are. This is also why they can write plain fields without a lock.
  EXPECT_EQ(found.calls + missing.calls, 0);  // never inside the call

  ASSERT_TRUE(testsupport::drainUntil([&] { return found.calls && missing.calls; }));
  // Further drains give a wrongly repeated completion the chance to show up in the counts.
  for (int i = 0; i < 20; ++i) runtime::MainThreadQueue::shared().drain();
  EXPECT_EQ(found.calls, 1);
  EXPECT_TRUE(found.ok);
  EXPECT_EQ(missing.calls, 1);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("gone.bin"), std::string::npos);
  EXPECT_EQ(found.thread, std::this_thread::get_id());
  EXPECT_EQ(missing.thread, std::this_thread::get_id());
}

TEST(Files, StorageDirectoryFollowsTheOverrideElseTheDataHome) {
  TemporaryFolder folder;
  Files::setStorageDirectory(folder.path / "custom");
  EXPECT_EQ(Files::storageDirectory(), folder.path / "custom");
  EXPECT_TRUE(fs::is_directory(folder.path / "custom"));

  // An empty path takes the override away, so that the environment decides again.
  Files::setStorageDirectory({});
  const char* saved = getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may no longer be valid after setenv.
  std::string old = saved ? saved : "";
  setenv("XDG_DATA_HOME", (folder.path / "data").c_str(), 1);
  EXPECT_EQ(Files::storageDirectory(), folder.path / "data" / "drelmoor");
  // The folder is created on request and open to its owner only.
  EXPECT_EQ(fs::status(folder.path / "data" / "drelmoor").permissions(), fs::perms::owner_all);
  if (saved) setenv("XDG_DATA_HOME", old.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

TEST(Files, InstallDirectoryHoldsTheRunningProgram) {
  // The name must match the test executable's, so renaming that program means changing it here.
  EXPECT_TRUE(fs::exists(Files::installDirectory() / "quorvel_tests"));
}
