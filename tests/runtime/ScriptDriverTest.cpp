/*
 * Feeds text commands to a ScriptDriver and checks their effect on a HeadlessHost together with
 * the error lines written to a stream. run() takes a whole script, carries on after a failed line
 * and returns the number of failures; runLine() takes one command and returns whether it worked.
 * Waiting moves the host's virtual clock in frames of a sixtieth of a second, so frame counts can
 * be compared exactly.
 */
#include "runtime/ScriptDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Background.h"

#include "runtime/HeadlessHost.h"
#include "runtime/MouseEvent.h"
#include "runtime/Sprite.h"
#include "runtime/Shape.h"

using runtime::HeadlessHost;
using runtime::ScriptDriver;

TEST(ScriptDriver, WaitsOnTheVirtualClockInWholeFrames) {
  HeadlessHost host(64, 48);
  std::ostringstream out;
  ScriptDriver driver(host, out);
  // 0.5 seconds are 30 frames. 0.01 is less than one frame of about 0.0167 seconds and is rounded
  // up to a whole one.
  std::istringstream script("wait 0.5\n\n# a comment\nwait 0\nwait 0.01\n");
  EXPECT_EQ(driver.run(script), 0);
  EXPECT_EQ(host.runtime().frameCount(), 31u);  // 30 frames, none, then one
  EXPECT_NEAR(host.runtime().now(), 31.0 / 60, 1e-9);
  EXPECT_EQ(out.str(), "");
}

TEST(ScriptDriver, ClickTapsWhatHitTestingFinds) {
  HeadlessHost host(64, 48);
  auto button = runtime::Sprite::create();
  auto face = runtime::Shape::create();
  face->drawRect({10, 10, 20, 20}, 0xFF0000, 0);  // invisible, still hit
  button->addChild(face);
  host.stage().addChild(button);
  int clicks = 0;
  // The listener sits on the parent while the hit lands on its child, so the click has to reach
  // the button through the face.
  auto listener = button->addEventListener(runtime::MouseEvent::CLICK, [&](runtime::Event&) { ++clicks; });

  std::ostringstream out;
  ScriptDriver driver(host, out);
  EXPECT_TRUE(driver.runLine("click 15 15"));
  // The face covers 10 to 30 both ways, so this click misses it. The line still succeeds, since a
  // click on nothing is no error.
  EXPECT_TRUE(driver.runLine("click 40 40"));
  EXPECT_EQ(clicks, 1);
}

TEST(ScriptDriver, GameCommandsJoinTheTableAndReportTheirErrors) {
  HeadlessHost host(64, 48);
  std::ostringstream out;
  ScriptDriver driver(host, out);
  std::vector<ScriptDriver::Words> seen;
  driver.add("room", [&](const ScriptDriver::Words& args) -> std::string {
    seen.push_back(args);
    // A handler reports failure through the text it returns; an empty string means success. The
    // driver adds "error " in front and a line break behind.
    return args.empty() ? "room needs NUMBER" : "";
  });
  // The carriage return must not end up in the last word, nor the leading spaces in the command.
  // The second and third lines fail, which makes the 2 that run() returns.
  std::istringstream script("room 3 fast\r\n  room\nwait\n");
  EXPECT_EQ(driver.run(script), 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (ScriptDriver::Words{"3", "fast"}));
  EXPECT_EQ(out.str(), "error room needs NUMBER\nerror wait needs SECONDS, a number of 0 or more\n");
}

TEST(ScriptDriver, AWaitItCannotCarryOutIsRefusedWithAnError) {
  HeadlessHost host(64, 48);
  std::ostringstream out;
  ScriptDriver driver(host, out);
  const char* bad = "error wait needs SECONDS, a number of 0 or more";
  struct Case {
    const char* line;
    // A std::string, so that the line break can be added with + when the case is compared.
    std::string error;
  } cases[] = {
      {"wait inf", "error wait inf is longer than the longest wait, 3600 seconds"},
      {"wait infinity", "error wait infinity is longer than the longest wait, 3600 seconds"},
      {"wait 1e308", "error wait 1e308 is longer than the longest wait, 3600 seconds"},
      {"wait 3600.5", "error wait 3600.5 is longer than the longest wait, 3600 seconds"},
      {"wait 1e400", bad},  // beyond a double
      {"wait nan", bad},
      {"wait -inf", bad},
      {"wait -0.5", bad},
      {"wait 1 2", bad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Empties the stream, or the errors of earlier cases would pile up in front of this one.
    out.str("");
    EXPECT_FALSE(driver.runLine(c.line));
    EXPECT_EQ(out.str(), c.error + "\n");
  }
  // Refused waits must not move the clock at all, not even up to the longest wait.
  EXPECT_EQ(host.runtime().frameCount(), 0u);
  host.wait(1e308);  // the host itself never waits beyond the longest wait
  EXPECT_EQ(host.runtime().frameCount(), std::uint64_t(HeadlessHost::MAX_WAIT * 60));
}

TEST(ScriptDriver, ScreenshotsReplaceRegularFilesOnly) {
  testsupport::TemporaryFolder folder, outside;
  const auto target = outside.path / "kept.png";
  // The temporary stream closes at the end of the statement, so the four bytes are on disk before
  // the link is made.
  std::ofstream(target) << "kept";
  std::filesystem::create_symlink(target, folder.path / "link.png");
  std::filesystem::create_symlink("/dev/null", folder.path / "null.png");
  HeadlessHost host(8, 8);
  std::ostringstream out;
  ScriptDriver driver(host, out);
  for (const char* name : {"link.png", "null.png"}) {
    SCOPED_TRACE(name);
    out.str("");
    EXPECT_FALSE(driver.runLine("screenshot " + (folder.path / name).string()));
    EXPECT_NE(out.str().find("not a regular file"), std::string::npos) << out.str();
  }
  // The link must still be a link and its target still four bytes long: the shot neither replaced
  // the one nor wrote through to the other.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path / "link.png"));
  EXPECT_EQ(std::filesystem::file_size(target), 4u);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(driver.runLine("screenshot " + (folder.path / "shot.png").string()));
  EXPECT_TRUE(driver.runLine("screenshot " + (folder.path / "shot.png").string())) << "a shot replaces a shot";
}
