/*
 * Checks a level tile on its own, built from a null pointer and never added to a stage here. The
 * tests drive it through setLevel and setState and read the outcome from the enabled flags of its
 * document: the numbered icons, the lock and the finished mark.
 */
#include "quorvel/view/level/LevelButton.h"

#include <gtest/gtest.h>

#include "quorvel/scenes/LevelButtonView.h"

namespace quorvel::view::level {
namespace {

// Turns the zero-based index into a level number, so an enabled icon at index 5 gives 6. Returning
// a list lets a test notice an earlier icon that was left on.
std::vector<int> shownIcons(const LevelButton& button) {
  std::vector<int> levels;
  const auto& icons = button.document()->icons_levelCollection;
  for (std::size_t i = 0; i < icons.size(); ++i)
    if (icons[i]->enabled()) levels.push_back(int(i) + 1);
  return levels;
}

TEST(LevelButton, OnlyTheIconOfItsLevelShows) {
  LevelButton button(nullptr);
  EXPECT_EQ(button.level(), -1);
  EXPECT_TRUE(shownIcons(button).empty());
  button.setLevel(3);
  button.setLevel(6);
  EXPECT_EQ(shownIcons(button), std::vector<int>{6});
  button.setLevel(20);  // no icon of its own
  EXPECT_TRUE(shownIcons(button).empty());
  button.setLevel(1);
  EXPECT_EQ(shownIcons(button), std::vector<int>{1});
}

// The lock and the finished mark for each state and level, also when the
// level changes under an unchanged state (a page move).
TEST(LevelButton, MarksFollowTheStateAndTheLevel) {
  struct Case {
    int level;
    const char* state;
    bool lock, finished;
  };
  LevelButton button(nullptr);
  // One button runs through all cases, so their order matters: disabled 16, 19, 16 makes the lock
  // go on, off and on again while the state string stays the same.
  for (const Case& c : {Case{16, LevelButton::STATE_DISABLED, true, false},
                        Case{19, LevelButton::STATE_DISABLED, false, false},
                        Case{16, LevelButton::STATE_DISABLED, true, false},
                        Case{16, LevelButton::STATE_FINISHED, false, true},
                        Case{19, LevelButton::STATE_FINISHED, false, true},
                        Case{2, LevelButton::STATE_AVAILABLE, false, false}}) {
    button.setLevel(c.level);
    button.setState(c.state);
    EXPECT_EQ(button.document()->lock->enabled(), c.lock) << c.level << " " << c.state;
    EXPECT_EQ(button.document()->finished->enabled(), c.finished) << c.level << " " << c.state;
  }
}

TEST(LevelButton, TheTileTakesTapsAsOne) {
  LevelButton button(nullptr);
  EXPECT_FALSE(button.view()->mouseChildren());
  button.setVideo(true);
  EXPECT_TRUE(button.video());
}

}  // namespace
}  // namespace quorvel::view::level
