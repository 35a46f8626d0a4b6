/*
 * Checks that LevelNumber shows one picture for the level set and none for LEVEL_NONE, which is
 * also its state at the start. Each step sets a level and compares the names of the enabled
 * pictures with the expected list, so one left over from the level before fails too.
 */
#include "quorvel/escapes/LevelNumber.h"

#include <gtest/gtest.h>

#include "quorvel/scenes/LevelNumberView.h"
#include "quorvel/util/Transition.h"
#include "runtime/Runtime.h"

namespace quorvel::escapes {
namespace {

TEST(LevelNumberTest, ShowsExactlyThePictureOfTheLevel) {
  runtime::Runtime runtime(960, 640);
  LevelNumber number;
  const auto& view = *number.view();
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& object : view.allObjects) {
      // The background is no level picture and would otherwise turn up in the lists.
      if (object->enabled() && object != view.background) names.push_back(object->name());
    }
    return names;
  };
  EXPECT_EQ(number.level(), LevelNumber::LEVEL_NONE);
  EXPECT_TRUE(shown().empty());
  number.setLevel(5);
  EXPECT_EQ(shown(), std::vector<std::string>{"n5"});
  number.setLevel(666);
  EXPECT_EQ(shown(), std::vector<std::string>{"nSpecial"});
  number.setLevel(666);  // hidden and shown again: still shown
  EXPECT_EQ(shown(), std::vector<std::string>{"nSpecial"});
  number.setLevel(18);
  EXPECT_EQ(shown(), std::vector<std::string>{"n18"});
  number.setLevel(LevelNumber::LEVEL_NONE);
  EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace quorvel::escapes
