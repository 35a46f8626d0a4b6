/*
 * Builds small zip files and checks which pictures a SwfPackage hands out, when its completion is
 * called and what stays in memory. The fixture's load() starts a read and returns the package at
 * once; completions land in `results` when nextTurn.settle() runs, so the tests look at the state
 * on both sides of that call. Files kept in memory go into the static SwfPackage::repository()
 * under their path, which outlives a single test, so tests that keep a file erase its entry at the
 * end. Failures are judged by the completion's flag, by missing pictures and by the lines traced
 * to stderr.
 */
#include "quorvel/util/packageFormats/SwfPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>

#include "../../../runtime/HostilePictures.h"
#include "PackageFixtures.h"
#include "runtime/BackgroundWorker.h"
#include "runtime/Runtime.h"

using quorvel::util::packageFormats::SwfPackage;

namespace {

// gtest makes a new fixture for each test, so the directory, the queue of deferred turns and the
// results start empty.
struct SwfPackageTest : ::testing::Test {
  fixtures::TempDir dir;
  fixtures::NextTurn nextTurn;
  std::vector<bool> results;

  // The completion writes into the fixture's own `results`, in the order in which the packages
  // finish. The package comes back as a shared_ptr so that a test can destroy it early with
  // reset().
  std::shared_ptr<SwfPackage> load(const std::string& path, bool keepInMemory = false, bool traceLoads = false) {
    auto package = std::make_shared<SwfPackage>(SwfPackage::Options{nextTurn.defer(), keepInMemory, traceLoads});
    package->load(path, [this](bool ready) { results.push_back(ready); });
    return package;
  }
};

TEST_F(SwfPackageTest, PicturesByAssetNamePngBeforeJpg) {
  const auto path = dir / "Room7.zip";
  // The blue .jpg stands first in the archive and the red .png second, so the .png must win by its
  // kind and not by coming first.
  fixtures::writeZip(path, {{"Room7Main_door.jpg", fixtures::encodePicture(3, 2, {0, 0, 255, 255}, true)},
                            {"Room7Main_door.png", fixtures::encodePicture(3, 2, {255, 0, 0, 255})},
                            {"Room7Main_key.jpg", fixtures::encodePicture(5, 4, {0, 255, 0, 255}, true)},
                            {"notes.txt", {'h', 'i'}}});
  auto package = load(path);
  EXPECT_TRUE(results.empty()) << "completes on the next turn, never inside load";
  nextTurn.settle();
  ASSERT_EQ(results, std::vector<bool>{true});

  // Pictures are asked for by entry name without the extension. An unknown name gives null, and so
  // does notes, whose entry is no picture.
  auto door = package->pixels("Room7Main_door");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->width, 3);
  EXPECT_EQ(door->at(1, 1)[0], 255) << "the .png picture wins";
  auto key = package->pixels("Room7Main_key");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->width, 5);
  EXPECT_EQ(key->height, 4);
  EXPECT_FALSE(package->pixels("Room7Main_nothing"));
  EXPECT_FALSE(package->pixels("notes"));
}

TEST_F(SwfPackageTest, FileKeptInMemoryIsReadOnce) {
  const auto path = dir / "Room1.zip";
  fixtures::writeZip(path, {{"Room1Main_door.png", fixtures::encodePicture(2, 2, {1, 2, 3, 255})}});
  auto first = load(path, true);
  nextTurn.settle();
  // With the file gone from the disk, the second load can succeed only from the copy kept in
  // memory.
  std::filesystem::remove(path);

  auto second = load(path, true);
  EXPECT_EQ(results.size(), 1u) << "a kept file completes only after load has returned";
  nextTurn.settle();
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_TRUE(second->pixels("Room1Main_door"));

  first->dispose();
  EXPECT_TRUE(first->pixels("Room1Main_door")) << "a kept package stays usable after dispose";
  // The entry would otherwise stay in the static repository after the directory is gone.
  SwfPackage::repository().erase(path);
}

// The file is read on the worker after load has returned, and the main
// thread takes the pictures only when it drains its queue.
TEST_F(SwfPackageTest, TheFileIsReadInTheBackgroundAndOnlyThePicturesComeBack) {
  const auto path = dir / "Room8.zip";
  fixtures::writeZip(path, {{"Room8Main_old.png", fixtures::encodePicture(2, 2, {1, 1, 1, 255})}});
  // This job holds the worker until the gate opens, so the read that load() queues has to wait
  // behind it. The test relies on the worker running its jobs one after another.
  std::promise<void> open;
  runtime::BackgroundWorker::shared().run([gate = open.get_future().share()] { gate.wait(); });
  auto package = load(path);
  // The file is replaced while the read is still waiting. Finding the new picture and not the old
  // one shows that load() itself had read nothing.
  fixtures::writeZip(path, {{"Room8Main_new.png", fixtures::encodePicture(3, 3, {2, 2, 2, 255})}});
  open.set_value();
  // Waits until the worker's outcome is queued for the main thread, without running it. The state
  // between decoding and taking can be checked only here.
  runtime::MainThreadQueue::shared().waitForAnnounced();
  EXPECT_TRUE(results.empty()) << "read and decoded, not yet taken";
  EXPECT_FALSE(package->pixels("Room8Main_new"));
  nextTurn.settle();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(package->pixels("Room8Main_new"));
  EXPECT_FALSE(package->pixels("Room8Main_old"));
}

TEST_F(SwfPackageTest, PackagesKeepingAFileBeingReadShareTheRead) {
  const auto path = dir / "Menu.zip";
  fixtures::writeZip(path, {{"Screen_button.png", fixtures::encodePicture(2, 2, {3, 3, 3, 255})}});
  ::testing::internal::CaptureStderr();
  // All three ask for the file before the first read has been taken, so the later two join that
  // read instead of finding a finished entry.
  auto first = load(path, true, true);
  auto second = load(path, true, true);
  auto gone = load(path, true, true);
  // A package destroyed while it waits gets no completion, hence two results for three loads, and
  // it must not upset the others.
  gone.reset();
  nextTurn.settle();
  const std::string traced = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(traced, "Loaded " + path + "\n") << "one read, traced by the package that made it";
  // This compares pointers: both packages hand out the same decoded pixels, not equal copies.
  EXPECT_EQ(first->pixels("Screen_button"), second->pixels("Screen_button"));
  SwfPackage::repository().erase(path);

  results.clear();
  const auto missing = dir / "missing.zip";
  // Both packages wait for one read that fails, and each must still hear of it exactly once.
  auto a = load(missing, true), b = load(missing, true);
  nextTurn.settle();
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_FALSE(SwfPackage::repository().contains(missing)) << "a failed read is not kept";
}

TEST_F(SwfPackageTest, DisposeReleasesTheFileButNotPicturesInUse) {
  const auto path = dir / "Room2.zip";
  fixtures::writeZip(path, {{"Room2Main_fire.png", fixtures::encodePicture(2, 2, {9, 9, 9, 255})}});
  auto package = load(path);
  nextTurn.settle();
  // A picture on screen is a shared owner of its pixels, which is what `shown` stands for here.
  runtime::SharedPixels shown = package->pixels("Room2Main_fire");
  package->dispose();
  EXPECT_FALSE(package->pixels("Room2Main_fire"));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->at(0, 0)[0], 9) << "a picture on screen keeps its pixels";
}

TEST_F(SwfPackageTest, NoCompletionAfterDisposeOrDestruction) {
  const auto path = dir / "Room3.zip";
  fixtures::writeZip(path, {{"Room3Main_a.png", fixtures::encodePicture(1, 1, {0, 0, 0, 255})}});
  // Two ways to give up a pending load: this package is disposed but stays alive, the next one is
  // destroyed right after load() returns. Neither may call back when the queue runs.
  auto disposed = load(path);
  disposed->dispose();
  load(path).reset();
  nextTurn.settle();
  EXPECT_TRUE(results.empty());
}

TEST_F(SwfPackageTest, BrokenFilesReportFailureOnce) {
  const auto valid = fixtures::encodePicture(4, 4, {5, 5, 5, 255});
  fixtures::writeZip(dir / "valid.zip", {{"a.png", valid}});
  const auto zipBytes = fixtures::readFile(dir / "valid.zip");
  struct Case {
    const char* name;
    fixtures::Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"wrong magic", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
      {"truncated", fixtures::Bytes(zipBytes.begin(), zipBytes.begin() + long(zipBytes.size() / 2))},
      {"picture bytes", valid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    const auto path = dir / (std::string(c.name) + ".zip");
    fixtures::writeFile(path, c.bytes);
    auto package = load(path);
    nextTurn.settle();
    // A second turn gives a repeated completion the chance to show up; `results` must still hold a
    // single false.
    nextTurn.settle();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(package->pixels("a"));
  }
  results.clear();
  auto missing = load(dir / "missing.zip");
  nextTurn.settle();
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(SwfPackageTest, BrokenPictureEntryIsLeftOut) {
  const auto path = dir / "Room4.zip";
  auto good = fixtures::encodePicture(2, 2, {1, 1, 1, 255});
  // Twenty bytes of a PNG are its 8-byte signature, the 8-byte header of the first chunk and the 4
  // bytes of the width, so the data ends before the height. One bad entry must not fail the whole
  // package.
  fixtures::writeZip(path, {{"Room4Main_broken.png", fixtures::Bytes(good.begin(), good.begin() + 20)},
                            {"Room4Main_empty.jpg", {}},
                            {"Room4Main_good.png", good}});
  auto package = load(path);
  nextTurn.settle();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(package->pixels("Room4Main_broken"));
  EXPECT_FALSE(package->pixels("Room4Main_empty"));
  EXPECT_TRUE(package->pixels("Room4Main_good"));
}

TEST_F(SwfPackageTest, HostilePicturesAreLeftOutWithOneTraceEach) {
  const auto path = dir / "Room6.zip";
  const auto good = fixtures::encodePicture(2, 2, {1, 1, 1, 255});
  // A picture of 200000 by 200000 would need 160 GB at four bytes a pixel, so the claimed size has
  // to be refused before memory is taken for it. The flat one claims a width of 0.
  fixtures::writeZip(path, {{"Room6Main_other.png", testsupport::otherFormatOfHugeSize()},
                            {"Room6Main_huge.png", testsupport::pngClaiming(200000, 200000)},
                            {"Room6Main_cut.png", testsupport::pngCutInsideText()},
                            {"Room6Main_flat.png", testsupport::pngClaiming(0, 4)},
                            {"Room6Main_good.png", good}});
  ::testing::internal::CaptureStderr();
  auto package = load(path);
  nextTurn.settle();
  const std::string traces = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(package->pixels("Room6Main_good"));
  for (const char* name : {"Room6Main_other", "Room6Main_huge", "Room6Main_cut", "Room6Main_flat"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(package->pixels(name));
    // The trace names the entry with its extension, while pixels() is asked without it.
    const std::string line = "can't read " + std::string(name) + ".png: can't decode picture: ";
    const auto first = traces.find(line);
    EXPECT_NE(first, std::string::npos) << traces;
    EXPECT_EQ(traces.find(line, first + 1), std::string::npos) << "traced once";
  }
  // Four lines for four bad pictures: the good one adds none, and no failure is traced under
  // another wording.
  EXPECT_EQ(std::count(traces.begin(), traces.end(), '\n'), 4) << traces;
}

}  // namespace

namespace {

// With no defer function given, the completion goes through the Runtime, which therefore has to
// exist before the package loads. It must not come inside load(), but with the next frame. Since
// `ready` is added as 0 or 1, a failed load would leave the count at 0.
TEST(SwfPackageRuntimeTest, CompletesOnTheRuntimesNextTurnByDefault) {
  runtime::Runtime runtime{960, 640};
  fixtures::TempDir dir;
  const auto path = dir / "Room5.zip";
  fixtures::writeZip(path, {{"Room5Main_a.png", fixtures::encodePicture(1, 1, {0, 0, 0, 255})}});
  SwfPackage package({.defer = nullptr, .keepInMemory = false, .traceLoads = false});
  int completions = 0;
  package.load(path, [&](bool ready) { completions += ready; });
  EXPECT_EQ(completions, 0);
  runtime.runFrame();
  EXPECT_EQ(completions, 1);
  // A bitmap made by the package comes with its pixels set and smoothing switched on.
  auto picture = package.createBitmap("Room5Main_a");
  ASSERT_TRUE(picture->pixels());
  EXPECT_TRUE(picture->smoothing());
}

}  // namespace
