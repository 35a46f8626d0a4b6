#include <gtest/gtest.h>

#include <memory>

#include "runtime/TextField.h"
#include "runtime/TextLayout.h"

using namespace runtime;

namespace {

// Ten pixels a byte, one line of twenty pixels per line break plus one.
class FixedLayout : public TextLayout {
 public:
  TextMetrics measure(const TextField& f) const override {
    double lines = 1;
    for (char c : f.text()) lines += c == '\n';
    // The size counts bytes, not characters, so these tests keep to plain ASCII text.
    return {10.0 * double(f.text().size()), 20 * lines};
  }
};

class TextFieldTest : public testing::Test {
 protected:
  void SetUp() override { TextLayout::install(std::make_shared<FixedLayout>()); }
  void TearDown() override { TextLayout::install(nullptr); }
};

TEST_F(TextFieldTest, AutoSizeFollowsTheTextFromItsAnchor) {
  struct Case {
    TextField::AutoSize mode;
    // The field is the text plus 4 pixels, so 200 becomes 204 and it grows by 104. Centred, half
    // of that goes to the left, 52; right-aligned, all of it does.
    double width, x;  // once 200 pixels of text fill a 100-pixel field at x 10
  } cases[] = {{TextField::AutoSize::None, 100, 10},
               {TextField::AutoSize::Left, 204, 10},
               {TextField::AutoSize::Center, 204, 10 - 52},
               {TextField::AutoSize::Right, 204, 10 - 104}};
  for (const Case& c : cases) {
    auto t = TextField::create();
    t->setX(10);
    t->setText("twenty chars of text");
    t->setAutoSize(c.mode);
    EXPECT_EQ(t->textWidth(), 200);
    EXPECT_EQ(t->fieldWidth(), c.width);
    EXPECT_EQ(t->fieldHeight(), c.mode == TextField::AutoSize::None ? 100 : 24);
    EXPECT_EQ(t->x(), c.x);
  }
}

TEST_F(TextFieldTest, WrappingFieldKeepsItsWidthAndGrowsDown) {
  auto t = TextField::create();
  t->setWordWrap(true);
  t->setWidth(50);
  t->setAutoSize(TextField::AutoSize::Left);
  t->setText("a\nb\nc");
  EXPECT_EQ(t->fieldWidth(), 50);
  // Three lines of 20 pixels and the 4 extra make 64.
  EXPECT_EQ(t->fieldHeight(), 64);
  EXPECT_EQ(t->width(), 50);
}

// Ten pixels a byte at size 10, in proportion to the size; a wrapping
// field is as wide as its box. Counts what it lays out.
class CountingLayout : public TextLayout {
 public:
  // Mutable because measure() is const and still has to count.
  mutable int measured = 0;
  TextMetrics measure(const TextField& f) const override {
    ++measured;
    // Only the first run's size is looked at, so a test that changes the size must format the
    // whole text.
    const double size = f.runs().empty() ? 10 : f.runs().front().format.size.value_or(10);
    return {f.wordWrap() ? f.fieldWidth() : size * double(f.text().size()), 2 * size};
  }
};

TEST(TextFieldMeasure, ATextShownAgainKeepsItsSizeAndAnyChangeIsMeasuredAgain) {
  auto layout = std::make_shared<CountingLayout>();
  TextLayout::install(layout);
  auto t = TextField::create();
  TextFormat small;
  small.size = 10;
  t->setDefaultTextFormat(small);
  t->setAutoSize(TextField::AutoSize::Left);
  for (const char* text : {"ab", "abcd", "ab", "abcd"}) t->setText(text);
  EXPECT_EQ(layout->measured, 3);  // the empty text, then each text once
  EXPECT_EQ(t->fieldWidth(), 44);
  EXPECT_EQ(t->textWidth(), 40);
  EXPECT_EQ(layout->measured, 3);

  TextFormat big;
  big.size = 20;
  t->setTextFormat(big, 0, 4);
  // Four letters at size 20 make 80, and two times 20 plus 4 gives the height of 44 below.
  EXPECT_EQ(t->textWidth(), 80);
  EXPECT_EQ(t->fieldHeight(), 44);

  t->setWordWrap(true);
  t->setWidth(50);
  EXPECT_EQ(t->textWidth(), 50);
  t->setWidth(70);
  EXPECT_EQ(t->textWidth(), 70);
  // Four more than before, one for each change since: the format, the wrapping and the two widths.
  EXPECT_EQ(layout->measured, 7);
  // This test does not use the fixture, so it has to take its layout out itself.
  TextLayout::install(nullptr);
}

TEST_F(TextFieldTest, FormatsApplyToRanges) {
  auto t = TextField::create();
  TextFormat base;
  base.font = "Georgia";
  base.size = 20;
  t->setDefaultTextFormat(base);
  t->setText("hello world");
  TextFormat red;
  red.color = 0xFF0000;
  // The end lies beyond the text and is cut to its length, 11.
  t->setTextFormat(red, 6, 99);
  ASSERT_EQ(t->runs().size(), 2u);
  EXPECT_EQ(t->formatAt(0).color, 0x000000u);
  EXPECT_EQ(t->formatAt(6).color, 0xFF0000u);
  EXPECT_EQ(t->formatAt(6).font, "Georgia");  // untouched fields stay
  EXPECT_EQ(t->runs()[1].end, 11u);
  TextFormat bold;
  bold.bold = true;
  t->setTextFormat(bold, 2, 8);
  // Bold from 2 to 8 crosses the colour border at 6 and leaves the runs 0-2, 2-6, 6-8 and 8-11.
  EXPECT_EQ(t->runs().size(), 4u);
  EXPECT_EQ(t->formatAt(7).bold, true);
  EXPECT_EQ(t->formatAt(7).color, 0xFF0000u);
  t->setText("new");  // new text takes the default format
  EXPECT_EQ(t->runs().size(), 1u);
  EXPECT_EQ(t->formatAt(0).color, 0x000000u);
}

TEST(TextFieldEstimate, WrapsLongTextIntoMoreLines) {
  auto t = TextField::create();
  t->setText("several words that cannot fit on one narrow line");
  double oneLine = t->textHeight();
  t->setWordWrap(true);
  t->setWidth(60);
  EXPECT_GT(t->textHeight(), 3 * oneLine);
  EXPECT_LE(t->textWidth(), 60);
  t->setText("漢字");  // wide characters count as wide
  // Two characters wider than 20 pixels together means more than 10 for each on average.
  EXPECT_GT(t->textWidth(), 20);
}

}  // namespace
