#include "runtime/ScriptDriver.h"

#include <gtest/gtest.h>

#include <sstream>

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
  auto listener = button->addEventListener(runtime::MouseEvent::CLICK, [&](runtime::Event&) { ++clicks; });

  std::ostringstream out;
  ScriptDriver driver(host, out);
  EXPECT_TRUE(driver.runLine("click 15 15"));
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
    return args.empty() ? "room needs NUMBER" : "";
  });
  std::istringstream script("room 3 fast\r\n  room\nwait\n");
  EXPECT_EQ(driver.run(script), 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (ScriptDriver::Words{"3", "fast"}));
  EXPECT_EQ(out.str(), "error room needs NUMBER\nerror wait needs SECONDS, a number of 0 or more\n");
}
