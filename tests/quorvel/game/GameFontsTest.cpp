#include "quorvel/game/GameFonts.h"

#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace quorvel::game {
namespace {

TEST(GameFontsTest, AFeatureTextShrinksToFitAndStaysCentred) {
  runtime::Runtime runtime(960, 640);
  struct Case {
    const char* text;
    double width;
    bool shrunk;
  };
  for (const Case c : {Case{"Play", 400, false}, Case{"A very long button caption indeed", 120, true}}) {
    auto object = GameFonts::feature(c.text, c.width, 60, 28);
    auto& field = static_cast<runtime::TextField&>(*object);
    EXPECT_EQ(field.scaleX(), field.scaleY()) << c.text;
    EXPECT_EQ(field.scaleX() < 1, c.shrunk) << c.text;
    EXPECT_LE(field.width(), c.width + 1e-9) << c.text;
    EXPECT_NEAR(field.x() + field.width() / 2, c.width / 2, 1e-9) << c.text;
    EXPECT_NEAR(field.y() + field.height() / 2, 30, 1e-9) << c.text;
    EXPECT_EQ(field.defaultTextFormat().size, 28);
    EXPECT_EQ(field.filters().size(), 3u);
    EXPECT_FALSE(field.selectable());
  }
}

TEST(GameFontsTest, AHelpTextWrapsInItsBox) {
  runtime::Runtime runtime(960, 640);
  auto object = GameFonts::help("Tap the door to open it and leave the room.", 300, 200);
  auto& field = static_cast<runtime::TextField&>(*object);
  EXPECT_TRUE(field.wordWrap());
  EXPECT_EQ(field.fieldWidth(), 300);
  EXPECT_NEAR(field.y(), 100 - field.textHeight() / 2, 1e-9);
  EXPECT_EQ(field.defaultTextFormat().align, runtime::TextAlign::Center);
}

}  // namespace
}  // namespace quorvel::game
