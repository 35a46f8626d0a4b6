/*
 * Checks the three kinds of text that GameFonts makes: a one-line text scaled down to fit, a
 * wrapped help text, and a caption drawn into a copy of a picture. The first two are measured as
 * text fields inside their boxes. The caption is judged by its pixels, drawn under different
 * active languages and compared with each other and with the source picture.
 */
#include "quorvel/game/GameFonts.h"

#include <gtest/gtest.h>

#include "quorvel/language/Language.h"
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
  // The short caption must keep scale 1 in 400, and the long one must shrink to 120. Both are
  // centred in the box, at x 200 and 60, and at y 30 in the height of 60.
  for (const Case c : {Case{"Play", 400, false}, Case{"A very long button caption indeed", 120, true}}) {
    auto object = GameFonts::feature(c.text, c.width, 60, 28);
    auto& field = static_cast<runtime::TextField&>(*object);
    EXPECT_EQ(field.scaleX(), field.scaleY()) << c.text;
    EXPECT_EQ(field.scaleX() < 1, c.shrunk) << c.text;
    EXPECT_LE(field.width(), c.width + 1e-9) << c.text;
    EXPECT_NEAR(field.x() + field.width() / 2, c.width / 2, 1e-9) << c.text;
    EXPECT_NEAR(field.y() + field.height() / 2, 30, 1e-9) << c.text;
    // The font size stays 28 even for the shrunk text, so the fitting is done by the field's
    // scale, equally on both axes.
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
  // The text block, not the field's top edge, is centred in the height of 200, so the field starts
  // half the text's height above 100.
  EXPECT_NEAR(field.y(), 100 - field.textHeight() / 2, 1e-9);
  EXPECT_EQ(field.defaultTextFormat().align, runtime::TextAlign::Center);
}

// A menu picture's caption, written on as the package loads: in the active
// language's line for its key, its own words where the language has none,
// inside its place only.
TEST(GameFontsTest, ACaptionIsWrittenInTheActiveLanguageInsideItsPlace) {
  runtime::Runtime runtime(960, 640);
  auto& language = language::Language::shared();
  // The language object is shared by the whole process, so the active language is remembered here
  // and put back once the pictures are drawn.
  const auto before = language.activeLanguage();
  language.addLanguage("CaptionTestA", "mBack: \"Back\"\n");
  language.addLanguage("CaptionTestB", "mBack: \"Назад\"\n");
  runtime::PixelData picture(120, 60);
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) picture.rgba[i] = 200, picture.rgba[i + 3] = 255;
  const util::packageFormats::SwfPackage::Caption back{"mBack", "Back", 10, 10, 100, 40, 0x000000};
  // The language has to be active before the caption is drawn, as that is when its line is looked
  // up.
  auto inOther = [&](const std::string& name, const util::packageFormats::SwfPackage::Caption& caption) {
    language.setActiveLanguage(name);
    return GameFonts::caption(picture, caption);
  };
  const auto first = inOther("CaptionTestA", back), second = inOther("CaptionTestB", back);
  const auto fallback = inOther("CaptionTestA", {"mNoSuchLine", "Back", 10, 10, 100, 40, 0x000000});
  if (before) language.setActiveLanguage(*before);

  EXPECT_NE(first->rgba, picture.rgba) << "the words are written";
  EXPECT_NE(first->rgba, second->rgba) << "each language its own words";
  EXPECT_EQ(first->rgba, fallback->rgba) << "no line: the picture's own words";
  // The place starts at (10, 10) and measures 100 by 40, so it covers x 10 to 109 and y 10 to 49.
  // Every pixel beyond must match the source in all four channels.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (x < 10 || y < 10 || x >= 110 || y >= 50)
        EXPECT_EQ(std::vector<std::uint8_t>(second->at(x, y), second->at(x, y) + 4),
                  std::vector<std::uint8_t>(picture.at(x, y), picture.at(x, y) + 4))
            << "ink outside the place at " << x << "," << y;
}

}  // namespace
}  // namespace quorvel::game
