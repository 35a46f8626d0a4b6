/*
 * Checks the animation lengths Duration gives under the switches held by Configuration and
 * Transition. A length whose switch is off reads as 0, so callers need no separate question. The
 * switches are shared state and are set before the lengths that depend on them are asked for.
 */
#include "quorvel/util/Duration.h"

#include <gtest/gtest.h>

using quorvel::core::Configuration;
using quorvel::util::Duration;
using quorvel::util::Transition;

namespace {

class DurationTest : public testing::Test {
 protected:
};

}  // namespace

TEST_F(DurationTest, DefaultsKeepOnlyExpensiveOff) {
  EXPECT_DOUBLE_EQ(Duration::itemPickup(), 0.5);
  EXPECT_DOUBLE_EQ(Duration::itemPickupBlink(), 0.4);
  EXPECT_DOUBLE_EQ(Duration::spriteFade(), 0.5);
  EXPECT_DOUBLE_EQ(Duration::memoryFlip(), 0.3);
  // Zero here means switched off by default: the next test gets 1 from the same call once
  // expensiveAnimation is set.
  EXPECT_DOUBLE_EQ(Duration::sceneZoom(), 0);
  EXPECT_DOUBLE_EQ(Duration::intro(), 0);
}

TEST_F(DurationTest, ExpensiveTierFollowsTheOption) {
  Configuration::get().expensiveAnimation = true;
  EXPECT_DOUBLE_EQ(Duration::sceneZoom(), 1);
  EXPECT_DOUBLE_EQ(Duration::sceneFade(), 2);
  EXPECT_DOUBLE_EQ(Duration::sceneZoomFade(), 0.5);
  EXPECT_DOUBLE_EQ(Duration::outro(), 1);
  Configuration::get().lowCostAnimation = false;
  EXPECT_DOUBLE_EQ(Duration::itemPickup(), 0);
  // Still 0.5 with low-cost animation off, so this length hangs on another switch than
  // itemPickup().
  EXPECT_DOUBLE_EQ(Duration::puzzleSwap(), 0.5);
}

TEST_F(DurationTest, EverythingIsZeroWhileAnimationIsOff) {
  // Turned on first, so that the zeros of the expensive lengths can only come from Transition.
  Configuration::get().expensiveAnimation = true;
  Transition::setEnabled(false);
  EXPECT_FALSE(Duration::essentialAnimationEnabled());
  EXPECT_FALSE(Duration::lowCostAnimationEnabled());
  EXPECT_FALSE(Duration::expensiveAnimationEnabled());
  for (double length : {Duration::sceneZoom(), Duration::sceneFade(), Duration::sceneZoomFade(),
                        Duration::sceneFadeBack(), Duration::outro(), Duration::intro(), Duration::itemPickup(),
                        Duration::itemPickupBlink(), Duration::itemRemove(), Duration::spriteFade(),
                        Duration::sequenceBlink(), Duration::memoryFlip(), Duration::levelButtonMove(),
                        Duration::consoleBlink(), Duration::puzzleRotation(), Duration::puzzleSwap()})
    EXPECT_EQ(length, 0);
}
