/*
 * Attaches a GameSkin to a small hand-built room and checks where it puts the parts and which
 * pictures it adds. Screen size and ad strip are read from the shared Configuration, so each test
 * sets the size before the skin works. The room is put together first, then the skin is attached,
 * and then the room goes on the stage. The layout is run over a table of screens, while the later
 * tests cover stretching, repeated application and the cues that pulse as the clock advances.
 */
#include "quorvel/game/GameSkin.h"

#include <gtest/gtest.h>

#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/HintMarker.h"
#include "quorvel/util/Transition.h"
#include "runtime/TextField.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::game {
namespace {

using core::Configuration;

// One row holds the input, which is the screen size and whether the ad strip is kept, followed by
// the expected layout. Crops are in the part's own unscaled units, the positions in screen pixels.
struct Screen {
  const char* name;
  int width, height;
  bool ads;
  double sceneScaleX, sceneScaleY;
  runtime::Rect sceneCrop;
  double backY;
  double actorX, actorY;
  runtime::Rect inventoryCrop;
  double inventoryX;
  int font2X;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Screen. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

// The five screens: the phone of the design, without the ad strip, a tablet,
// a wide phone and a very wide phone (stretched).
const Screen kScreens[] = {
    {"design", 960, 640, true, 1, 1, {88, 80, 860, 640}, 460, 336, 308, {-200, 80, 300, 640}, 660, 680},
    {"noAds", 960, 640, false, 1, 1, {88, 40, 860, 640}, 540, 336, 388, {-200, 40, 300, 640}, 660, 680},
    {"tablet", 2048, 1536, true, 2048.0 / 960, 2048.0 / 960, {88, 0, 860, 760}, 1152, 716.8, 827.7333,
     {-200, 0, 300, 760}, 1408, 1428},
    {"wide", 1136, 640, true, 560.0 / 540, 560.0 / 540, {18.5, 100, 999, 610}, 460, 512, 308,
     {-200, 80, 300, 640}, 836, 856},
    {"veryWide", 2436, 1125, true, (2436 - 100 * 1125.0 / 640) / 860, (1125 - 80 * 1125.0 / 640) / 540,
     {88, 100, 1239.8914, 610}, 808.59375, 1339.125, 541.40625, {-200, 80, 300, 640}, 1908.65625, 1928},
};

// The table holds rounded decimals such as 1239.8914, so an exact comparison would fail.
void expectRect(const runtime::Rect& actual, const runtime::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

class GameSkinTest : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    Configuration::get().screenWidth = GetParam().width;
    Configuration::get().screenHeight = GetParam().height;
    Configuration::get().reserveAdArea = GetParam().ads;
  }

  // A room's skinned parts, named as the room names them.
  std::shared_ptr<runtime::Sprite> part(const char* name, runtime::DisplayObjectContainer& parent) {
    auto sprite = runtime::Sprite::create();
    sprite->setName(name);
    parent.addChild(sprite);
    return sprite;
  }

  // The stage stays 960 by 640 for every row. Only Configuration changes, so the expected
  // positions come from there and not from the stage's size.
  runtime::Runtime runtime_{960, 640};
};

TEST_P(GameSkinTest, LaysOutTheRoomForTheScreen) {
  const Screen& screen = GetParam();
  auto room = runtime::Sprite::create();
  room->setName("#room");
  auto stack = part("#sceneStack", *room);
  auto back = part("#back", *room);
  auto inventory = part("#inventory", *room);
  auto actor = escapes::Actor::create();
  room->addChild(actor);
  auto level = part("LevelNumberView", *room);
  auto overlay = part("OverlayView", *room);
  auto answers = part("buttonAnswers", *overlay);

  GameSkin skin;
  // The skin is attached while the room is still off the stage, so it is in place when the next
  // line adds the room.
  skin.attach(room);
  runtime_.stage().addChild(room);

  EXPECT_NEAR(stack->scaleX(), screen.sceneScaleX, 1e-4);
  EXPECT_NEAR(stack->scaleY(), screen.sceneScaleY, 1e-4);
  // Asserted because the crop may be absent, and the next line dereferences it.
  ASSERT_TRUE(stack->crop());
  expectRect(*stack->crop(), screen.sceneCrop);
  EXPECT_NEAR(back->y(), screen.backY, 1e-3);
  EXPECT_TRUE(back->getChildByName("BackButtonBitmap"));
  EXPECT_NEAR(actor->x(), screen.actorX, 1e-3);
  EXPECT_NEAR(actor->y(), screen.actorY, 1e-3);
  ASSERT_TRUE(inventory->crop());
  expectRect(*inventory->crop(), screen.inventoryCrop);
  EXPECT_NEAR(inventory->x(), screen.inventoryX, 1e-3);
  // This is the inventory's x plus 20, cut to a whole number: 660 gives 680, and 1908.65625 on the
  // very wide screen gives 1928.
  EXPECT_EQ(GameSkin::_game_font2_X(), screen.font2X);
  EXPECT_TRUE(answers->buttonMode());
  // The smaller ratio keeps the parts undistorted. On the tablet the ratios are 2.1333 and 2.4, so
  // s is 2.1333 and the level number stands at 2048 - 213.33 = 1834.67.
  const double s = std::min(screen.width / 960.0, screen.height / 640.0);
  EXPECT_NEAR(level->x(), screen.width - 100 * s, 1e-3);
  EXPECT_NEAR(level->scaleY(), s, 1e-9);
  EXPECT_NEAR(actor->scaleX(), s, 1e-9);
  EXPECT_NEAR(back->scaleX(), s, 1e-9);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, GameSkinTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

TEST(GameSkinStretch, OnlyAnAspectOfTwoOrMoreOrExactlyOneHalfStretches) {
  struct Case {
    int width, height;
    bool stretched;
  };
  for (const Case c : {Case{1, 2, true}, Case{2, 5, false}, Case{2000, 1000, true}, Case{1999, 1000, false}}) {
    Configuration::get().screenWidth = c.width;
    Configuration::get().screenHeight = c.height;
    const GameSkin::Fit fit = GameSkin::sceneStackFit();
    EXPECT_EQ(std::abs(fit.scaleX - fit.scaleY) > 1e-9, c.stretched) << c.width << "x" << c.height;
  }
}

TEST(GameSkinHooks, ApplyingAgainReplacesThePictures) {
  runtime::Runtime runtime(960, 640);
  Configuration::get().screenWidth = 960;
  Configuration::get().screenHeight = 640;
  auto room = runtime::Sprite::create();
  room->setName("#room");
  auto actor = escapes::Actor::create();
  room->addChild(actor);
  GameSkin skin;
  skin.attach(room);
  runtime.stage().addChild(room);
  // With the first adding, this refresh and the second adding, the skin has several chances to add
  // its pictures, yet one of each may remain.
  skin.refresh();
  runtime.stage().addChild(room);  // added anew: hooked again

  int backgrounds = 0;
  for (const auto& child : actor->background()->children()) backgrounds += child->name() == "DialogBackgroundBitmap";
  EXPECT_EQ(backgrounds, 1);
  // Index 0 is the bottom of the display order, so the picture lies behind the text and the other
  // children.
  EXPECT_EQ(actor->background()->getChildIndex(actor->background()->getChildByName("DialogBackgroundBitmap").get()), 0);
  EXPECT_EQ(actor->portrait()->numChildren(), 1);

  // The finger follows the continue cue's visibility and pulses.
  auto finger = actor->background()->getChildByName("FingerBitmap");
  ASSERT_TRUE(finger);
  actor->setTapToContinue(false);
  // The finger is brought into line with the cue as time advances, so the clock must move before
  // its visibility is read.
  runtime.advance(0.1);
  EXPECT_FALSE(finger->visible());
  actor->setTapToContinue(true);
  runtime.advance(0.1);
  EXPECT_TRUE(finger->visible());
  // The opacity swings between 0.5 and 1 and depends on the runtime's clock, not on when the cue
  // appeared. At a time of 0.2 it is 0.75 + 0.25 * sin(1), about 0.96.
  EXPECT_NEAR(finger->alpha(), 0.75 + 0.25 * std::sin(5 * runtime.now()), 1e-9);
}

TEST(GameSkinHooks, TheMarkerPulsesOnlyWhileShownAndTheDialogueTextIsSet) {
  runtime::Runtime runtime(960, 640);
  Configuration::get().screenWidth = 960;
  Configuration::get().screenHeight = 640;
  auto room = runtime::Sprite::create();
  room->setName("#room");
  auto target = runtime::Sprite::create();
  room->addChild(target);
  auto actor = escapes::Actor::create();
  room->addChild(actor);
  auto marker = escapes::HintMarker::create(target);
  GameSkin skin;
  skin.attach(room);
  runtime.stage().addChild(room);

  auto focus = marker->getChildByName("FocusPointBitmap");
  ASSERT_TRUE(focus);
  EXPECT_DOUBLE_EQ(focus->x(), -focus->width() / 2);
  // 0.3 lies outside the pulse's range of 0.5 to 1, so a pulse that ran on the hidden marker would
  // be noticed.
  marker->setAlpha(0.3);
  runtime.advance(0.1);
  EXPECT_DOUBLE_EQ(marker->alpha(), 0.3);  // hidden: left alone
  // With animation off the marker is fully shown when the call returns, so no fade is left to set
  // the same alpha as the pulse. The switch is shared, so it is turned on again right after.
  util::Transition::setEnabled(false);
  marker->setEnabled(true);
  util::Transition::setEnabled(true);
  runtime.advance(0.1);
  EXPECT_NEAR(marker->alpha(), 0.75 + 0.25 * std::sin(5 * runtime.now()), 1e-9);

  // No line has been spoken yet, so the font, wrapping and placing seen here are in force before
  // the first dialogue.
  const auto& text = *actor->dialogText();
  EXPECT_EQ(text.defaultTextFormat().font, "Georgia");
  EXPECT_TRUE(text.wordWrap());
  EXPECT_DOUBLE_EQ(text.x(), 40);
  EXPECT_DOUBLE_EQ(text.fieldWidth(), 400);
}

}  // namespace
}  // namespace quorvel::game
