/*
 * Walks from the bonus screen to the diamond door and back by tapping buttons, and reads the stack
 * of shown screens after the steps.
 */
#include "quorvel/view/Bonus.h"

#include <gtest/gtest.h>

#include "quorvel/scenes/BonusScreen.h"
#include "quorvel/scenes/DiamondDoorScreen.h"
#include "support/MenuFixture.h"

namespace quorvel::view {
namespace {

class BonusTest : public testing::MenuFixture {};

TEST_F(BonusTest, LeadsToTheSecretRoomDoorAndBackDownAgain) {
  startPastNotice();
  auto bonus = std::make_shared<Bonus>(*context);
  bonus->addView(bonus);
  const auto screen = bonus->screen();
  // From here on the shown view has to keep the Bonus alive, or its buttons would do nothing.
  bonus.reset();

  tap(screen->secretButton);
  EXPECT_EQ(shown(), (std::vector<std::string>{"CoverScreen", "BonusScreen", "DiamondDoorScreen"}));
  tap(top<scenes::DiamondDoorScreen>()->backButton);
  EXPECT_EQ(shown(), (std::vector<std::string>{"CoverScreen", "BonusScreen"}));
  tap(screen->secretButton);
  tap(top<scenes::DiamondDoorScreen>()->backButton);
  tap(screen->backButton);
  EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
}

}  // namespace
}  // namespace quorvel::view
