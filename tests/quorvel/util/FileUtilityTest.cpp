// The game's file access: exact bytes written, errors surfaced, and both
// background reads reporting to their caller whatever happens.
#include "quorvel/util/FileUtility.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../runtime/Background.h"
#include "runtime/Files.h"
#include "runtime/Pictures.h"

using quorvel::util::FileUtility;
using testsupport::drainUntil;
using testsupport::TemporaryFolder;

TEST(FileUtility, WritesTextAsItsBytesAndReadsItBack) {
  TemporaryFolder folder;
  const std::string file = (folder.path / "abc.txt").string();
  FileUtility::writeTextToFile("abc", file);
  // Read back with a plain binary stream first, so that a fault shared by FileUtility's own writer
  // and reader can't hide.
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(bytes, "abc");
  EXPECT_EQ(FileUtility::readTextFromFile(file), "abc");

  const std::uint8_t raw[] = {0, 1, 255};
  FileUtility::writeBytesToFile(raw, file);
  // Three bytes show that the zero didn't end the write, that 255 wasn't recoded as two bytes, and
  // that the earlier "abc" was replaced; appending would give 6.
  EXPECT_EQ(std::filesystem::file_size(file), 3u);
}

TEST(FileUtility, SynchronousFailuresReachTheCaller) {
  TemporaryFolder folder;
  EXPECT_THROW(FileUtility::readTextFromFile((folder.path / "missing.txt").string()), FileUtility::Error);
  // The parent folders are missing: writing doesn't create them but raises the same error type as
  // a failed read.
  EXPECT_THROW(FileUtility::writeTextToFile("x", (folder.path / "no" / "such" / "folder.txt").string()),
               FileUtility::Error);
}

TEST(FileUtility, BackgroundReadsReportSuccessAndFailureOnce) {
  TemporaryFolder folder;
  const std::string present = (folder.path / "data.bin").string();
  const std::uint8_t raw[] = {7, 8, 9};
  FileUtility::writeBytesToFile(raw, present);

  struct Case {
    std::string path;
    bool ok;
  };
  for (const Case& c : {Case{present, true}, Case{(folder.path / "missing.bin").string(), false}}) {
    SCOPED_TRACE(c.path);
    int calls = 0;
    FileUtility::Bytes got;
    std::string error;
    // The callback writes to locals of this loop pass, so the read has to report before the pass
    // ends.
    FileUtility::readBytesFromFile(c.path, [&](const FileUtility::Bytes& bytes, const std::string& e) {
      ++calls, got = bytes, error = e;
    });
    ASSERT_TRUE(drainUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    // An empty error text is the only sign of success; a failed read hands over an error text and
    // no bytes.
    EXPECT_EQ(error.empty(), c.ok);
    const FileUtility::Bytes expected = c.ok ? FileUtility::Bytes{7, 8, 9} : FileUtility::Bytes{};
    EXPECT_EQ(got, expected);
  }
}

TEST(FileUtility, APictureReadGivesAPictureOrAnError) {
  TemporaryFolder folder;
  runtime::PixelData pixels(3, 2);
  const std::string png = (folder.path / "p.png").string(), broken = (folder.path / "broken.png").string();
  auto encoded = runtime::Pictures::encodePng(pixels);
  ASSERT_TRUE(encoded);
  FileUtility::writeBytesToFile(encoded.value(), png);
  // This file exists and can be read, so the failure has to come from decoding it, not from
  // opening it.
  FileUtility::writeTextToFile("not a picture", broken);

  for (const auto& [path, ok] : {std::pair{png, true}, std::pair{broken, false}}) {
    SCOPED_TRACE(path);
    bool done = false;
    std::shared_ptr<runtime::Bitmap> picture;
    std::string error;
    FileUtility::readBitmapFromFile(path, [&](std::shared_ptr<runtime::Bitmap> p, const std::string& e) {
      done = true, picture = std::move(p), error = e;
    });
    ASSERT_TRUE(drainUntil([&] { return done; }));
    // Exactly one of the two arrives: a picture with an empty error, or a null picture with an
    // error text.
    EXPECT_EQ(bool(picture), ok);
    EXPECT_EQ(error.empty(), ok);
    if (ok) {
      EXPECT_EQ(picture->width(), 3);
    }
  }
}
