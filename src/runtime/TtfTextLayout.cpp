/*
 * Turns a field's formatted runs into styled spans and lays them out as lines. Measuring goes
 * through the same linesOf that gives the lines to draw, so both agree on the breaks.
 */
#include "runtime/TtfTextLayout.h"

#include <cmath>

#include "runtime/TextField.h"

namespace runtime {
namespace {

TextLines::Style styleOf(const TextFormat& f) {
  TextLines::Style s;
  s.typeface = f.font.value_or("_sans");
  s.size = int(std::lround(f.size.value_or(12)));
  s.color = f.color.value_or(0);
  s.bold = f.bold.value_or(false);
  s.italic = f.italic.value_or(false);
  s.underline = f.underline.value_or(false);
  s.leading = int(std::lround(f.leading.value_or(0)));
  TextAlign a = f.align.value_or(TextAlign::Left);
  s.align = a == TextAlign::Center ? TextLines::Align::Center
            : a == TextAlign::Right ? TextLines::Align::Right
                                    : TextLines::Align::Left;
  return s;
}

}  // namespace

TextLines TtfTextLayout::linesOf(const TextField& field) {
  std::vector<TextLines::Span> spans;
  const std::string& text = field.text();
  for (const TextField::Run& run : field.runs()) {
    // A begin past the text would make substr throw; an end past it is cut to the text's length.
    if (run.begin >= run.end || run.begin >= text.size()) continue;
    spans.push_back({text.substr(run.begin, run.end - run.begin), styleOf(run.format)});
  }
  // A wrap of 0 stands for no wrapping, so a wrapping field too narrow for its gutters gets 1
  // instead. A width of 100 with gutters of 2 wraps at 96.
  int wrap = field.wordWrap() ? int(std::floor(field.fieldWidth() - 2 * TextField::GUTTER)) : 0;
  if (field.wordWrap() && wrap < 1) wrap = 1;
  return TextLines::layOut(spans, wrap);
}

TextMetrics TtfTextLayout::measure(const TextField& field) const {
  TextLines lines = linesOf(field);
  return {double(lines.width()), double(lines.height())};
}

void TtfTextLayout::installShared() { TextLayout::install(std::make_shared<TtfTextLayout>()); }

}  // namespace runtime
