#include "quorvel/Main.h"

#include <gtest/gtest.h>

#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"
#include "view/support/MenuFixture.h"

namespace quorvel {
namespace {

class MainTest : public view::testing::MenuFixture {
 protected:
  MainTest() { escapes::Room::setSoundLibrary(&sound); }
  ~MainTest() override {
    if (main) host.stage().removeChild(main);
    escapes::Room::setSoundLibrary(nullptr);
  }

  runtime::Sound sound;
  std::shared_ptr<Main> main = Main::create();
};

// The window's focus, as the runtime reports it, reaches the SDK facade.
TEST_F(MainTest, TheGameIsSilentWhileItLacksThePlayer) {
  host.stage().addChild(main);
  wait(runtime::HeadlessHost::FRAME);
  ASSERT_TRUE(main->viewContext()->ready());
  const double music = sound.groupVolume("Music");

  host.runtime().setActive(false);
  EXPECT_EQ(sound.globalVolume(), 0);
  host.runtime().setActive(true);
  EXPECT_EQ(sound.globalVolume(), 1);
  EXPECT_EQ(sound.groupVolume("Music"), music);

  host.stage().removeChild(main);
  main.reset();
  host.runtime().setActive(false);
  EXPECT_EQ(sound.globalVolume(), 1) << "a game that has ended hears nothing";
}

}  // namespace
}  // namespace quorvel
