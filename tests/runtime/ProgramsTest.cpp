// The programs as built, run the way a player or CI would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../quorvel/support/TempDirectory.h"
#include "runtime/Files.h"
#include "runtime/Pictures.h"

namespace fs = std::filesystem;

TEST(Programs, HeadlessGameWritesTheStageAsA960By640Png) {
  fs::path out = fs::path(DRELMOOR_BUILD_DIR) / "headless-test.png";
  fs::remove(out);
  quorvel::testing::TempDirectory storage;  // the game's store, not the user's
  std::string command = "\"" + (fs::path(DRELMOOR_BUILD_DIR) / "drelmoor").string() + "\" --storage \"" +
                        storage.path() + "\" --headless --frames 10 --screenshot \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto bytes = runtime::Files::readBytes(out);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  auto picture = runtime::Pictures::decode(bytes.value());
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture.value()->width, 960);
  EXPECT_EQ(picture.value()->height, 640);
  fs::remove(out);
}

TEST(Programs, BadArgumentsAreRefused) {
  for (const char* args : {"--frames", "--headless --frames ten", "--bogus"}) {
    std::string command = "\"" + (fs::path(DRELMOOR_BUILD_DIR) / "drelmoor").string() + "\" " + args + " 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0) << args;
  }
}
