#include <gtest/gtest.h>

#include "quorvel/view/InGameMenu.h"
#include "support/InGameFixture.h"

namespace quorvel::view {
namespace {

class DiamondAnimationTest : public testing::InGameFixture {
 protected:
  DiamondAnimationTest() {
    ProgressStore::setHasRated(true);
    menu = launch(2);
  }
  const std::vector<std::shared_ptr<export_::InteractiveSprite>>& shines() const {
    return overlay().buttonDiamonds_shines_shineCollection;
  }
  std::vector<runtime::Point> shinePlaces() const {
    std::vector<runtime::Point> places;
    for (const auto& shine : shines()) {
      places.push_back({shine->x(), shine->y()});
      const auto& picture = shine->children().front();
      places.push_back({picture->x(), picture->y()});
    }
    return places;
  }
  bool running() const { return overlay().buttonDiamonds_shines->visible(); }
  const export_::InteractiveSprite& flying() const { return *overlay().buttonDiamonds_flyingDiamond; }

  std::shared_ptr<InGameMenu> menu;
};

TEST_F(DiamondAnimationTest, TheDiamondFliesToTheCounterAndEverythingHidesAfterFourSeconds) {
  menu->diamondAnimation(500, 300);
  EXPECT_TRUE(running());
  EXPECT_TRUE(flying().visible());
  EXPECT_EQ(flying().alpha(), 1);
  wait(1.05);
  const auto& target = *overlay().buttonDiamonds_target;
  EXPECT_NEAR(flying().x(), target.x(), 0.5);
  EXPECT_NEAR(flying().y(), target.y(), 0.5);
  wait(0.6);
  EXPECT_NEAR(flying().alpha(), 0, 1e-6);
  EXPECT_TRUE(running());
  wait(2.5);
  EXPECT_FALSE(running());
  EXPECT_FALSE(flying().visible());
}

// Each run turns the shines about their own centres without moving them:
// the second run leaves them where the first did.
TEST_F(DiamondAnimationTest, TheShinesStayInPlaceRunAfterRun) {
  const auto picture = shines()[0]->children().front();
  ASSERT_GT(picture->width(), 0);
  menu->diamondAnimation(500, 300);
  const auto first = shinePlaces();
  wait(5);
  menu->diamondAnimation(500, 300);
  menu->diamondAnimation(400, 200);
  EXPECT_EQ(shinePlaces(), first);
  EXPECT_NEAR(first[1].x, -picture->width() / 2, 1e-9);
}

// A new run stops the running one; what the old run would have done at its
// end must not act on the new one.
TEST_F(DiamondAnimationTest, ARestartIsNotEndedByTheStoppedRun) {
  menu->diamondAnimation(500, 300);
  wait(0.5);  // the first diamond is in flight
  menu->diamondAnimation(100, 100);
  wait(0.3);
  EXPECT_EQ(flying().alpha(), 1) << "the stopped flight's fade-out started on the new diamond";
  wait(3.3);  // past the first run's end, not the second's
  EXPECT_TRUE(running());
  EXPECT_TRUE(flying().visible());
  wait(0.5);
  EXPECT_FALSE(running());
}

TEST_F(DiamondAnimationTest, AFoundDiamondWithAPlaceStartsItAndTheCounterAtOnce) {
  tap(room()->main->safe);
  EXPECT_EQ(menu->diamondsText()->text(), "1/15");
  EXPECT_TRUE(running());
}

}  // namespace
}  // namespace quorvel::view
