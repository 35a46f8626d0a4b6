/*
 * Holds the program-wide layout that measures text fields and, while none is installed, supplies
 * an estimate that needs no fonts. The estimate walks the UTF-8 text once, adds up character
 * widths from the font size and, for a wrapping field, breaks lines greedily between words.
 */
#include "runtime/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "runtime/TextField.h"

namespace runtime {

namespace {

// Advance of one character in ems: wide for CJK and full-width forms.
double advance(std::uint32_t cp) { return cp >= 0x2E80 ? 1.0 : cp == ' ' ? 0.3 : 0.55; }

// Needs i < s.size() and moves i by at least one byte, so a caller's loop ends. The mask keeps the
// lead byte's payload: two extra bytes give 0x3F >> 2 = 0x0F.
std::uint32_t decode(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  std::uint32_t cp = extra ? b & (0x3F >> extra) : b;
  for (; extra && i < s.size(); --extra) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

// Without fonts: every character a fixed share of the font size.
class EstimatedLayout : public TextLayout {
 public:
  TextMetrics measure(const TextField& f) const override {
    // The format of the first character stands for the whole text.
    TextFormat fmt = f.formatAt(0);
    double size = fmt.size.value_or(12);
    double lineHeight = size * 1.2 + fmt.leading.value_or(0);
    // -1 means no wrapping, because 0 is a possible width for a very narrow box.
    double wrapAt = f.wordWrap() ? std::max(0.0, f.fieldWidth() - 2 * TextField::GUTTER) : -1;
    std::string_view text = f.text();
    if (text.empty()) return {};
    double widest = 0, line = 0, word = 0;
    int lines = 1;
    auto breakLine = [&] {
      widest = std::max(widest, line);
      line = 0, ++lines;
    };
    for (std::size_t i = 0; i < text.size();) {
      std::uint32_t cp = decode(text, i);
      if (cp == '\n' || cp == '\r') {
        line += word, word = 0;
        breakLine();
        continue;
      }
      double w = advance(cp) * size;
      if (cp == ' ') {
        line += word + w, word = 0;
      } else {
        word += w;
        // The current word is not yet part of `line`, so it moves to the new line whole. At size
        // 10 and wrapAt 30, "ab " fills 14 and "cde" brings it to 30.5, which breaks before "cde".
        // The test line > 0 keeps a long first word from leaving an empty line above it.
        if (wrapAt >= 0 && line > 0 && line + word > wrapAt) breakLine();
      }
    }
    line += word;
    widest = std::max(widest, line);
    return {widest, lines * lineHeight};
  }
};

std::shared_ptr<const TextLayout>& installed() {
  static std::shared_ptr<const TextLayout> layout;
  return layout;
}

}  // namespace

const TextLayout& TextLayout::current() {
  static const EstimatedLayout estimate;
  const auto& l = installed();
  // The reference does not own the layout; a later install() may destroy it.
  return l ? *l : estimate;
}

void TextLayout::install(std::shared_ptr<const TextLayout> layout) { installed() = std::move(layout); }

}  // namespace runtime
