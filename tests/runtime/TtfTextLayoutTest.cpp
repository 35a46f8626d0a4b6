/*
 * Checks that text fields take their sizes from the TrueType layout once it is installed. Each
 * test compares a field with the lines that linesOf measures for it.
 */
#include "runtime/TtfTextLayout.h"

#include <gtest/gtest.h>

#include "runtime/TextField.h"

using namespace runtime;

namespace {

struct RealFonts : testing::Test {
  void SetUp() override { TtfTextLayout::installShared(); }
  // The installed layout outlives a single test, so it is taken out again for the tests that
  // follow.
  void TearDown() override { TextLayout::install(nullptr); }
};

TextFormat arial(double size) {
  TextFormat f;
  f.font = "Arial";
  f.size = size;
  return f;
}

}  // namespace

TEST_F(RealFonts, AutoSizedFieldsFollowTheMeasuredText) {
  auto field = TextField::create();
  field->setDefaultTextFormat(arial(28));
  field->setAutoSize(TextField::AutoSize::Left);
  field->setText("Options");
  TextLines lines = TtfTextLayout::linesOf(*field);
  EXPECT_EQ(field->textWidth(), lines.width());
  // The field is 4 larger than its text in each direction; the same 4 leaves 76 of the 80 in the
  // wrapping test.
  EXPECT_EQ(field->fieldWidth(), lines.width() + 4);
  EXPECT_EQ(field->fieldHeight(), lines.height() + 4);

  field->setTextFormat(arial(14), 0, 3);  // a smaller range makes it narrower
  // The lines were measured before the range changed, so they still hold the old width.
  EXPECT_LT(field->fieldWidth(), lines.width() + 4);
}

TEST_F(RealFonts, WrappingFieldsBreakInsideTheirGutter) {
  auto field = TextField::create();
  field->setDefaultTextFormat(arial(16));
  field->setWordWrap(true);
  field->setMultiline(true);
  field->setWidth(80);
  field->setText("several short words to wrap");
  TextLines lines = TtfTextLayout::linesOf(*field);
  EXPECT_GT(lines.lines().size(), 2u);
  for (const auto& line : lines.lines()) EXPECT_LE(line.width, 76);
  EXPECT_EQ(field->textHeight(), lines.height());
}
