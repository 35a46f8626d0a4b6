/*
 * Lays out short texts with real fonts and checks where lines break, how they stack and which font
 * draws each piece. Most widths are measured from the layout itself and not written down, so those
 * checks don't depend on the exact metrics of a font. The layOut helper sets one run in Arial, and
 * textOf joins the pieces of a line again so that its words can be compared however they were
 * split.
 */
#include "runtime/TextLines.h"

#include <gtest/gtest.h>

#include "runtime/Fonts.h"

using runtime::Fonts;
using runtime::TextLines;

namespace {

TextLines layOut(const std::string& text, int wrap, int size = 20) {
  TextLines::Style style;
  style.typeface = "Arial";
  style.size = size;
  return TextLines::layOut({{text, style}}, wrap);
}

std::string textOf(const TextLines::Line& line) {
  std::string s;
  for (const auto& p : line.pieces) s += p.utf8;
  return s;
}

}  // namespace

TEST(TextLines, BreaksAtLineBreaksAndWrapsWords) {
  struct Case {
    const char* text;
    int wrap;
    std::vector<std::string> lines;
  };
  // Wrap limits are built from this measured width. If it were 60, the limit word * 2 + word / 2
  // would be 150: two words and a space fit, while three words need more than 180.
  int word = layOut("mmmm", 0).width();
  const Case cases[] = {
      {"one line", 0, {"one line"}},
      {"a\nb\r\nc\rd", 0, {"a", "b", "c", "d"}},
      {"end\n", 0, {"end", ""}},
      {"mmmm mmmm mmmm", word * 2 + word / 2, {"mmmm mmmm", "mmmm"}},
      {"mmmm mmmm mmmm", word, {"mmmm", "mmmm", "mmmm"}},
      {"mmmmmmmm", word, {"mmmm", "mmmm"}},  // a word wider than the line
  };
  for (const Case& c : cases) {
    TextLines lines = layOut(c.text, c.wrap);
    // The loop below indexes both lists, so a wrong count has to end the test here.
    ASSERT_EQ(lines.lines().size(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(textOf(lines.lines()[i]), c.lines[i]) << c.text;
      // A wrap of 0 means no limit, so there is no width to hold the line to.
      if (c.wrap > 0) {
        EXPECT_LE(lines.lines()[i].width, c.wrap) << c.text;
      }
    }
  }
}

TEST(TextLines, MeasuresLinesStackedWithLeading) {
  TextLines one = layOut("Hello", 0);
  ASSERT_EQ(one.lines().size(), 1u);
  EXPECT_GT(one.width(), 30);
  EXPECT_GE(one.height(), 20);
  EXPECT_LT(one.height(), 30);

  TextLines::Style spaced;
  spaced.size = 20;
  spaced.leading = 5;
  TextLines two = TextLines::layOut({{"a\nb", spaced}}, 0);
  ASSERT_EQ(two.lines().size(), 2u);
  // Leading lies between lines only. It moves the second line down by 5 and counts once, not
  // twice, in the total height.
  EXPECT_EQ(two.lines()[1].y, two.lines()[0].height + 5);
  EXPECT_EQ(two.height(), 2 * one.height() + 5);

  TextLines empty = layOut("", 0);
  EXPECT_TRUE(empty.lines().empty());
  EXPECT_EQ(empty.width(), 0);
  EXPECT_EQ(empty.height(), 0);
}

TEST(TextLines, CjkGlyphsFallBackAndWrapBetweenCharacters) {
  TextLines mixed = layOut("Привет 你好", 0);
  ASSERT_EQ(mixed.lines().size(), 1u);
  const auto& pieces = mixed.lines()[0].pieces;
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].font, Fonts::shared().font(Fonts::fileFor("Arial", false, false), 20));
  EXPECT_EQ(pieces[1].font, Fonts::shared().fallback(20));
  EXPECT_EQ(pieces[1].utf8, "你好");
  // The space after the first word belongs to the first piece, so the second begins right where
  // that one ends.
  EXPECT_EQ(pieces[1].x, pieces[0].width);

  int glyph = layOut("你", 0).width();
  // There is no space in this text, so the break can only fall between two characters.
  TextLines wrapped = layOut("你好你好", glyph * 2);
  ASSERT_EQ(wrapped.lines().size(), 2u);
  EXPECT_EQ(textOf(wrapped.lines()[0]), "你好");
}

TEST(TextLines, StylesMakeSeparatePiecesAndBrokenUtf8IsReplaced) {
  TextLines::Style red, blue;
  red.color = 0xFF0000;
  blue.color = 0x0000FF;
  // The byte 0xFF can't occur in valid UTF-8 and comes out as U+FFFD, which is EF BF BD. The two
  // blue runs join, so three runs give two pieces.
  TextLines lines = TextLines::layOut({{"red ", red}, {"blue", blue}, {"\xff!", blue}}, 0);
  ASSERT_EQ(lines.lines().size(), 1u);
  const auto& pieces = lines.lines()[0].pieces;
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].color, 0xFF0000u);
  EXPECT_EQ(pieces[1].utf8, "blue\xEF\xBF\xBD!");
}
