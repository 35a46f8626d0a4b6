/*
 * Tests the options screen, opened from the cover or from the menu of a running room. One
 * parameterised test serves the sound, music and animation switches: a Switch holds the control,
 * the marks and the store functions, and a ToggleCase picks the switch, the way in and the value
 * stored beforehand. The switch is tapped twice, and after each tap the store, the marks and the
 * setting behind it must agree. The other tests leave the screen by its main menu and back
 * buttons.
 */
#include "quorvel/view/options/Options.h"

#include <gtest/gtest.h>

#include "../support/InGameFixture.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/scenes/CoverScreen.h"
#include "quorvel/scenes/OptionsScreen.h"
#include "quorvel/util/Duration.h"

namespace quorvel::view::options {
namespace {

using core::Configuration;
using ProgressStore = viewFramework::progressStore::ProgressStore;

// One switch of the screen: its control, marks and where it takes effect.
struct Switch {
  const char* name;
  // A pointer to a member, not to a sprite, so the same table works for whichever screen instance
  // a test opens.
  std::shared_ptr<export_::InteractiveSprite> scenes::OptionsScreen::*control;
  std::shared_ptr<export_::InteractiveSprite> scenes::OptionsScreen::*onMark;
  std::shared_ptr<export_::InteractiveSprite> scenes::OptionsScreen::*offMark;
  bool (*stored)();
  void (*store)(bool);
};

// The three switches are told apart by address, in the cases and in the test body, so they must
// stay single objects and not be copied.
const Switch kSound{"sound", &scenes::OptionsScreen::openSound, &scenes::OptionsScreen::openSound_background,
                    &scenes::OptionsScreen::closeSound_background, ProgressStore::isSoundOn, ProgressStore::setSoundOn};
const Switch kMusic{"music", &scenes::OptionsScreen::openMusic, &scenes::OptionsScreen::openMusic_background,
                    &scenes::OptionsScreen::closeMusicMusic_background, ProgressStore::isMusicOn, ProgressStore::setMusicOn};
const Switch kAnimation{"animation", &scenes::OptionsScreen::openAnimation,
                        &scenes::OptionsScreen::openAnimation_background,
                        &scenes::OptionsScreen::closeAnimation_background, ProgressStore::isAnimationOn,
                        ProgressStore::setAnimationOn};

struct ToggleCase {
  const Switch* control;
  bool fromRoom;  // the in-game options, else the cover's
  bool storedBefore;
};

void PrintTo(const ToggleCase& c, std::ostream* out) {
  *out << c.control->name << " from the " << (c.fromRoom ? "room" : "cover") << ", stored "
       << (c.storedBefore ? "on" : "off");
}

class OptionsToggle : public testing::InGameFixture, public ::testing::WithParamInterface<ToggleCase> {
 protected:
  // Opens the options from the cover or from a running room.
  std::shared_ptr<scenes::OptionsScreen> open(bool fromRoom) {
    ProgressStore::setHasRated(true);
    if (fromRoom) {
      launch(2);
      tap(overlay().buttonMenu);
    } else {
      startPastNotice();
      tap(top<scenes::CoverScreen>()->optionsButton);
    }
    // Empty when no options screen is on top, so callers assert the result before using it.
    return top<scenes::OptionsScreen>();
  }
  // What the switch shows and does, as the case expects it for `on`.
  void expectSwitch(const scenes::OptionsScreen& screen, const Switch& s, bool on) {
    EXPECT_EQ(s.stored(), on);
    // The marks are opposites: one of the two is visible at any time, never both or neither.
    EXPECT_EQ((screen.*s.onMark)->visible(), on);
    EXPECT_EQ((screen.*s.offMark)->visible(), !on);
  }
};

TEST_P(OptionsToggle, StoresShowsAndApplies) {
  const ToggleCase c = GetParam();
  const Switch& s = *c.control;
  // Stored before the screen opens, so the first check shows whether the screen takes its marks
  // from the store.
  s.store(c.storedBefore);
  auto screen = open(c.fromRoom);
  ASSERT_TRUE(screen);
  expectSwitch(*screen, s, c.storedBefore);

  // Flips the switch and then flips it back: stored on gives off, then on. Both directions are
  // covered whatever the case starts with.
  for (bool on : {!c.storedBefore, c.storedBefore}) {
    tap(screen.get()->*s.control);
    expectSwitch(*screen, s, on);
    if (&s == &kSound) {
      EXPECT_EQ(sound.groupVolume(Configuration::get().soundGroup), on ? 1 : 0);
    }
    if (&s == &kMusic) {
      EXPECT_EQ(sound.groupVolume(Configuration::get().musicGroup), on ? 1 : 0);
    }
    if (&s == &kAnimation) {
      EXPECT_EQ(Configuration::get().expensiveAnimation, on);
      // Switching the animation off must also bring the zoom time down to zero or below, not just
      // clear the flag.
      EXPECT_EQ(util::Duration::sceneZoom() > 0, on);
    }
  }
  // The other switches are untouched.
  for (const Switch* other : {&kSound, &kMusic, &kAnimation}) {
    // Nothing in this test stores a value for the other two, so they must still be on, as they are
    // without a stored choice.
    if (other != &s) {
      EXPECT_TRUE(other->stored()) << other->name;
    }
  }
}

// Each switch is opened from both places and begins once on and once off, which takes six cases
// instead of all twelve combinations.
INSTANTIATE_TEST_SUITE_P(Switches, OptionsToggle,
                         ::testing::Values(ToggleCase{&kSound, false, true}, ToggleCase{&kSound, true, false},
                                           ToggleCase{&kMusic, false, false}, ToggleCase{&kMusic, true, true},
                                           ToggleCase{&kAnimation, false, true},
                                           ToggleCase{&kAnimation, true, false}),
                         [](const auto& info) {
                           // Builds names such as soundFromCoverOn, which GoogleTest needs to be
                           // unique within the suite.
                           return std::string(info.param.control->name) + (info.param.fromRoom ? "FromRoom" : "FromCover") +
                                  (info.param.storedBefore ? "On" : "Off");
                         });

// Derived to reuse open(). Its tests are plain TEST_F and have no parameter, so they must not call
// GetParam().
class OptionsTest : public OptionsToggle {};

TEST_F(OptionsTest, MainMenuFromARoomLeavesOnlyANewCover) {
  auto screen = open(true);
  ASSERT_TRUE(screen);
  tap(screen->mainMenuButton);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
  EXPECT_TRUE(room()) << "the room stays current until the next launch";
}

TEST_F(OptionsTest, BackShowsWhatLayBelowAndFeedbackIsHidden) {
  auto screen = open(false);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->feedback->visible());
  tap(screen->backButton);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
}

}  // namespace
}  // namespace quorvel::view::options
