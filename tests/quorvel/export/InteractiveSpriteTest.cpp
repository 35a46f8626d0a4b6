/*
 * Drives single objects through showing and hiding and checks opacity, visibility, tapping and
 * followers. A change goes either through setEnabled, which fades, or through changeEnabledState
 * with false as its second argument, which acts at once. After a fade the tests advance the
 * runtime's clock before reading the end state, since the object stays visible while it fades out.
 * Rotation, disposal and the text field's change event are checked on their own.
 */
#include "quorvel/export/InteractiveSprite.h"

#include <gtest/gtest.h>

#include "quorvel/export/ExporterTextField.h"
#include "quorvel/util/Transition.h"
#include "runtime/Runtime.h"

using quorvel::export_::ExporterTextField;
using quorvel::export_::InteractiveSprite;

namespace {

struct InteractiveSpriteTest : ::testing::Test {
  runtime::Runtime runtime{960, 640};

  // tappable sets both mouseEnabled and buttonMode, after the start state, so even an object that
  // starts hidden has the tap flags asked for here.
  static std::shared_ptr<InteractiveSprite> object(bool shown, bool tappable, double startAlpha = 1) {
    auto o = InteractiveSprite::create();
    o->setStartAlpha(startAlpha);
    o->setEnabledStartState(shown);
    o->setMouseEnabled(tappable);
    o->setButtonMode(tappable);
    return o;
  }
};

TEST_F(InteractiveSpriteTest, FadesFromZeroOrStartAlphaWhateverTheOpacityWas) {
  auto o = object(false, true, 0.8);
  // 0.3 is neither end of the fade. The show must drop it to 0 at once and finish on the
  // startAlpha of 0.8; the hide below likewise jumps from 0.1 up to 0.8 before it falls to 0.
  o->setAlpha(0.3);
  o->setEnabled(true);
  EXPECT_TRUE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
  runtime.advance(0.6);
  EXPECT_DOUBLE_EQ(o->alpha(), 0.8);

  o->setAlpha(0.1);
  o->setEnabled(false);
  EXPECT_DOUBLE_EQ(o->alpha(), 0.8) << "a hide fades from startAlpha";
  EXPECT_TRUE(o->visible());
  runtime.advance(0.6);
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
  EXPECT_FALSE(o->visible());
}

TEST_F(InteractiveSpriteTest, ANewChangeEndsTheRunningFadeFirst) {
  auto o = object(false, true);
  o->setEnabled(true);
  // Short of the 0.6 that the other tests allow for a whole fade, so the show is still running
  // when the hide arrives.
  runtime.advance(0.1);
  o->setEnabled(false);
  runtime.advance(0.6);
  EXPECT_FALSE(o->visible()) << "the stopped show's completion saw the object hidden";
}

// The clock is not advanced, so the final values, 0 after the hide and 0.5 after the show, must be
// in place when setEnabled returns.
TEST_F(InteractiveSpriteTest, WithAnimationOffTheFadeEndsInsideTheCall) {
  quorvel::util::Transition::setEnabled(false);
  auto o = object(true, true, 0.5);
  o->setEnabled(false);
  EXPECT_FALSE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
  o->setEnabled(true);
  EXPECT_TRUE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0.5);
}

// Unlike a faded hide, which ends at opacity 0, an instant hide changes only visibility: alpha
// reads 0.7 in both directions.
TEST_F(InteractiveSpriteTest, InstantChangeLeavesStartAlpha) {
  for (bool start : {true, false}) {
    auto o = object(start, true, 0.7);
    o->changeEnabledState(!start, false);
    EXPECT_EQ(o->visible(), !start);
    EXPECT_DOUBLE_EQ(o->alpha(), 0.7);
  }
}

// Showing an object gives taps back only if it took them before. The untappable one started with
// mouseEnabled false and must not gain it by being shown.
TEST_F(InteractiveSpriteTest, TapsFollowTheShownStateOnlyForTappableObjects) {
  auto tappable = object(true, true), untappable = object(false, false);
  tappable->changeEnabledState(false, false);
  EXPECT_FALSE(tappable->mouseEnabled());
  tappable->changeEnabledState(true, false);
  EXPECT_TRUE(tappable->mouseEnabled());
  untappable->changeEnabledState(true, false);
  EXPECT_FALSE(untappable->mouseEnabled());
}

// Each link here has one leading back, so a follower that passed its change on would send it round
// the three objects again.
TEST_F(InteractiveSpriteTest, FollowersMirrorAndStopSpreading) {
  auto a = object(true, false), b = object(true, false), c = object(true, false);
  // Linked as the room links three scenes' shared objects: every pair.
  a->followersInternal() = {b, c};
  b->followersInternal() = {a, c};
  c->followersInternal() = {a, b};
  a->changeEnabledState(false, false);
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(c->visible());

  b->changeEnabledState(true, false);  // so a and c differ from ...
  a->changeEnabledState(true, false);  // ... an object already shown: followers still brought along
  EXPECT_TRUE(c->enabled());

  c->changeEnabledState(false, false);
  a->setEnabled(false);  // already hidden: nothing changes on a, b is brought to it
  EXPECT_FALSE(b->enabled());
  // enabled() is read straight after the call, but visible() only after the clock has moved,
  // because a fading object stays visible until its fade ends.
  runtime.advance(0.6);
  EXPECT_FALSE(b->visible());
}

TEST_F(InteractiveSpriteTest, RotationReadsBackAsWritten) {
  auto o = object(true, true);
  // 450 is a full turn plus 90, and must not come back reduced to 90.
  o->setRotation(450);
  EXPECT_EQ(o->rotation(), 450);
}

TEST_F(InteractiveSpriteTest, DisposeDropsChildrenAndFollowers) {
  auto o = object(true, true), other = object(true, true);
  // One child and one follower are added first, so the empty results below come from dispose and
  // not from a new object.
  o->addChild(InteractiveSprite::create());
  o->followersInternal().push_back(other);
  o->dispose();
  EXPECT_EQ(o->numChildren(), 0);
  EXPECT_TRUE(o->followersInternal().empty());
}

TEST_F(InteractiveSpriteTest, TextChangeFiresOnlyForANewText) {
  auto text = ExporterTextField::create();
  int changes = 0;
  auto listener = text->addEventListener(ExporterTextField::CHANGE, [&](runtime::Event&) { ++changes; });
  // A new field already holds the empty text, so this is no change. Of the two equal texts that
  // follow only the first counts, which makes one event in all.
  text->setText("");
  EXPECT_EQ(changes, 0);
  text->setText("mBack");
  text->setText("mBack");
  EXPECT_EQ(changes, 1);
}

}  // namespace
