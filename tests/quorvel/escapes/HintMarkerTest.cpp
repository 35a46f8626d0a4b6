/*
 * Checks where HintMarker puts itself and that it never takes taps, then the plain flag
 * StateBoolean. The fixture builds sprites of known position and size, so the marker's expected
 * centre can be worked out by hand. The marker joins its target's parent as the topmost child, and
 * enabling it places it afresh.
 */
#include "quorvel/escapes/HintMarker.h"

#include <gtest/gtest.h>

#include "quorvel/escapes/StateBoolean.h"
#include "quorvel/util/Transition.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"

namespace quorvel::escapes {
namespace {

class HintMarkerTest : public testing::Test {
 protected:
  std::shared_ptr<export_::InteractiveSprite> object(double x, double y, double w, double h) {
    auto o = export_::InteractiveSprite::create();
    auto shape = runtime::Shape::create();
    // The drawn rectangle gives the sprite its extent; the centre is computed from it.
    shape->drawRect({0, 0, w, h}, 0, 0);
    o->addChild(shape);
    o->setPosition(x, y);
    return o;
  }

  runtime::Runtime runtime_{960, 640};
  std::shared_ptr<runtime::Sprite> scene_ = runtime::Sprite::create();
};

TEST_F(HintMarkerTest, StandsOnTopAtTheCentreOfTheTapRegion) {
  auto door = object(100, 50, 40, 20);
  auto area = object(10, 10, 100, 60);
  auto cover = object(0, 0, 5, 5);
  scene_->addChild(door);
  scene_->addChild(area);
  scene_->addChild(cover);
  door->setHitArea(area);

  auto marker = HintMarker::create(door);
  EXPECT_EQ(marker->name(), "#marker");
  EXPECT_EQ(marker->parent(), scene_.get());
  EXPECT_EQ(scene_->getChildIndex(marker.get()), scene_->numChildren() - 1);
  // The hit area counts, not the door: 10 + 100 / 2 = 60 and 10 + 60 / 2 = 40.
  EXPECT_DOUBLE_EQ(marker->x(), 60);
  EXPECT_DOUBLE_EQ(marker->y(), 40);
  EXPECT_FALSE(marker->enabled());
  EXPECT_FALSE(marker->visible());
  EXPECT_FALSE(marker->mouseEnabled());
  EXPECT_FALSE(marker->mouseChildren());

  // Its own setter places it again, on top.
  scene_->addChild(cover);
  // Without a hit area the door itself counts: 100 + 40 / 2 = 120 and 50 + 20 / 2 = 60. The marker
  // moves there when it is enabled.
  door->setHitArea(nullptr);
  marker->setEnabled(true);
  EXPECT_TRUE(marker->enabled());
  EXPECT_FALSE(marker->mouseEnabled());  // never takes taps, also while shown
  EXPECT_DOUBLE_EQ(marker->x(), 120);
  EXPECT_DOUBLE_EQ(marker->y(), 60);
  EXPECT_EQ(scene_->getChildIndex(marker.get()), scene_->numChildren() - 1);
}

TEST_F(HintMarkerTest, ATargetWithoutParentLeavesTheMarkerOutOfTheTree) {
  auto loose = object(0, 0, 10, 10);
  auto marker = HintMarker::create(loose);
  EXPECT_EQ(marker->parent(), nullptr);
}

TEST(StateBooleanTest, AFlagWithoutEffects) {
  StateBoolean off;
  StateBoolean on(true);
  EXPECT_FALSE(off.enabled());
  EXPECT_TRUE(on.enabled());
  // Set through the interface and read from the object, to show both reach the same flag.
  export_::IFlippable& flag = off;
  flag.setEnabled(true);
  EXPECT_TRUE(off.enabled());
}

}  // namespace
}  // namespace quorvel::escapes
