/*
 * Checks the on-screen sound log: the newest messages are shown first and capped in number, while
 * the history keeps them all in order of arrival. Messages go in through add, and the tests read
 * back shownLines, history and the display children built for the lines. The second test puts the
 * log on the stage and moves the runtime's clock by hand to see the tag recover.
 */
#include "quorvel/escapes/SoundLogs.h"

#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace quorvel::escapes {
namespace {

TEST(SoundLogsTest, ShowsTheNewestFourteenAndKeepsEveryMessage) {
  runtime::Runtime runtime(960, 640);
  auto logs = SoundLogs::create();
  // Fifteen messages against room for fourteen: m1 drops off the shown lines but stays in the
  // history, and m15 alone is flagged as answered.
  for (int i = 1; i <= 15; ++i) logs->add("m" + std::to_string(i), i == 15);

  ASSERT_EQ(logs->shownLines().size(), 14u);
  EXPECT_EQ(logs->shownLines().front().message, "m15");
  EXPECT_EQ(logs->shownLines().back().message, "m2");
  ASSERT_EQ(logs->history().size(), 15u);
  EXPECT_EQ(logs->history().front(), "m1");
  EXPECT_FALSE(logs->mouseEnabled());

  // Stacked from the top, newest first; green where a sound answered.
  ASSERT_EQ(logs->numChildren(), 14);
  const auto text = [&](int line) {
    auto view = std::static_pointer_cast<runtime::DisplayObjectContainer>(logs->getChildAt(line));
    return std::static_pointer_cast<runtime::TextField>(view->getChildAt(1));
  };
  EXPECT_EQ(text(0)->text(), "m15");
  EXPECT_EQ(text(0)->defaultTextFormat().color, 0x44FF44u);
  EXPECT_EQ(text(1)->defaultTextFormat().color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(logs->getChildAt(0)->y(), 0);
  EXPECT_DOUBLE_EQ(logs->getChildAt(13)->y(), 13 * 30);
}

TEST(SoundLogsTest, TheCopyTagBlinksBack) {
  runtime::Runtime runtime(960, 640);
  auto logs = SoundLogs::create();
  runtime.stage().addChild(logs);
  logs->add("Room1Main.door.used.emptyHanded");
  auto line = std::static_pointer_cast<runtime::DisplayObjectContainer>(logs->getChildAt(0));
  auto tag = line->getChildAt(2);
  runtime.deliverMouseUp(*tag);
  EXPECT_DOUBLE_EQ(tag->alpha(), 0.5);
  runtime.advance(0.25);
  EXPECT_DOUBLE_EQ(tag->alpha(), 1);
}

}  // namespace
}  // namespace quorvel::escapes
