/*
 * Keeps a text, the format runs that cover it and a box whose size may follow the text. Setters
 * that alter the layout make their change inside changing() and finish with changedText(), which
 * refits the box when auto size is on. Measuring goes to the current TextLayout through a small
 * cache in each field. The runs stay in order and without gaps: setText starts with a single run,
 * and setTextFormat only splits runs.
 */
#include "runtime/TextField.h"

#include <algorithm>

#include "runtime/TextLayout.h"
#include "runtime/TextRasterizer.h"

namespace runtime {

std::shared_ptr<TextField> TextField::createLabel(const TextFormat& format, AutoSize autoSize) {
  auto field = create();
  // The format goes in before the auto size, because a layout that asks formatAt about the still
  // empty text gets the default format.
  field->setDefaultTextFormat(format);
  field->setAutoSize(autoSize);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  return field;
}

// Every field gets a value here, and merged() never unsets one, so each run copied from the
// default format is complete too.
TextField::TextField() : DisplayObject(Kind::TextField) {
  defaultFormat_.font = "Times New Roman";
  defaultFormat_.size = 12;
  defaultFormat_.color = 0x000000;
  defaultFormat_.align = TextAlign::Left;
  defaultFormat_.bold = false;
  defaultFormat_.italic = false;
  defaultFormat_.underline = false;
  defaultFormat_.leading = 0;
  defaultFormat_.letterSpacing = 0;
}

void TextField::setText(std::string text) {
  changing([&] {
    text_ = std::move(text);
    runs_.clear();
    // An empty text has no runs at all; formatAt then falls back to the default format.
    if (!text_.empty()) runs_.push_back({0, text_.size(), defaultFormat_});
    changedText();
  });
}

// Existing text keeps its look, since the runs hold their own copies of the format.
void TextField::setDefaultTextFormat(const TextFormat& f) { defaultFormat_ = defaultFormat_.merged(f); }

void TextField::setTextFormat(const TextFormat& f, std::size_t begin, std::size_t end) {
  end = std::min(end, text_.size());
  if (begin >= end) return;
  std::vector<Run> out;
  for (const Run& r : runs_) {
    // Up to three pieces: before, inside and after [begin, end).
    std::size_t cut1 = std::clamp(begin, r.begin, r.end), cut2 = std::clamp(end, r.begin, r.end);
    // A run [0, 10) with the range [3, 6) gives cuts 3 and 6, hence [0, 3), [3, 6) and [6, 10).
    // For a run outside the range both cuts fall on the same end, so it comes through whole as one
    // piece. Neighbours with equal formats are not joined.
    if (r.begin < cut1) out.push_back({r.begin, cut1, r.format});
    if (cut1 < cut2) out.push_back({cut1, cut2, r.format.merged(f)});
    if (cut2 < r.end) out.push_back({cut2, r.end, r.format});
  }
  changing([&] {
    runs_ = std::move(out);
    changedText();
  });
}

TextFormat TextField::formatAt(std::size_t index) const {
  for (const Run& r : runs_)
    if (index >= r.begin && index < r.end) return r.format;
  // An index at or past the end of the text takes the format of the last run.
  return runs_.empty() ? defaultFormat_ : runs_.back().format;
}

void TextField::setWordWrap(bool v) {
  if (v != wordWrap_) changing([&] { wordWrap_ = v, changedText(); });
}
void TextField::setMultiline(bool v) {
  if (v != multiline_) changing([&] { multiline_ = v, changedText(); });
}
void TextField::setAutoSize(AutoSize a) {
  if (a != autoSize_) changing([&] { autoSize_ = a, changedText(); });
}
void TextField::setBorder(bool v) {
  // The border is painted inside the box, so no size changes and nothing is measured again.
  if (v != border_) border_ = v, invalidate();
}
void TextField::setBorderColor(std::uint32_t c) {
  if (c != borderColor_) borderColor_ = c, invalidate();
}
void TextField::setFilters(std::vector<BitmapFilter> filters) {
  // Filters change paintedBounds but not the box or the line breaks, so changedText isn't needed.
  changing([&] { filters_ = std::move(filters); });
}

Rect TextField::paintedBounds() const {
  const double m = TextRasterizer::spill(filters_);
  return {-m, -m, width_ + 2 * m, height_ + 2 * m};
}

double TextField::textWidth() const { return measured().width; }
double TextField::textHeight() const { return measured().height; }

void TextField::setWidth(double w) {
  // With auto size on and wrapping off, changedText replaces this width at once by that of the
  // text.
  if (w != width_) changing([&] { width_ = std::max(0.0, w), changedText(); });
}
void TextField::setHeight(double h) {
  // Without changedText a height set here lasts, even with auto size on, until the next change
  // that refits the box.
  if (h != height_) changing([&] { height_ = std::max(0.0, h); });
}

bool TextField::Measured::sameAs(const Measured& other) const {
  return text == other.text && wordWrap == other.wordWrap && multiline == other.multiline && width == other.width &&
         layout == other.layout &&
         std::equal(runs.begin(), runs.end(), other.runs.begin(), other.runs.end(), [](const Run& a, const Run& b) {
           return a.begin == b.begin && a.end == b.end && a.format == b.format;
         });
}

TextMetrics TextField::measured() const {
  constexpr std::size_t kKept = 8;
  const TextLayout& layout = TextLayout::current();
  // Only a wrapping field's width changes where its lines break.
  Measured key{text_, runs_, wordWrap_, multiline_, wordWrap_ ? width_ : 0.0, &layout, 0, 0};
  const auto found = std::find_if(measured_.begin(), measured_.end(), [&key](const Measured& e) { return e.sameAs(key); });
  if (found != measured_.end()) return {found->textWidth, found->textHeight};
  const TextMetrics m = layout.measure(*this);
  key.textWidth = m.width, key.textHeight = m.height;
  // The entry stored first goes first; a hit does not move an entry back in the queue.
  if (measured_.size() == kKept) measured_.erase(measured_.begin());
  measured_.push_back(std::move(key));
  return m;
}

// Callers run this inside changing(), after storing the new value that the measurement reads.
void TextField::changedText() {
  if (autoSize_ != AutoSize::None) {
    const TextMetrics m = measured();
    height_ = m.height + 2 * GUTTER;
    if (!wordWrap_) {  // a wrapping field keeps its width and grows down
      // From a width of 100 to a text 56 wide, `grown` is 60 and `shift` 40. Center moves x by 20,
      // and Right by 40, which keeps the right edge of an unscaled field in place.
      double grown = m.width + 2 * GUTTER, shift = width_ - grown;
      width_ = grown;
      if (autoSize_ == AutoSize::Center) setX(x() + shift / 2);
      if (autoSize_ == AutoSize::Right) setX(x() + shift);
    }
  }
}

}  // namespace runtime
