/*
 * Turns styled UTF-8 spans into positioned lines with the metrics of SDL_ttf fonts. layOut drives
 * a Builder in a fixed order: collect() decodes all spans into one flat glyph list, paragraph()
 * fills lines between break characters, and addLine() turns a glyph range into measured pieces.
 * The y positions and total size are worked out last, from the finished lines. Ranges are
 * half-open indexes into the glyph list, and the font pointers come from Fonts and are not closed
 * here.
 */
#include "runtime/TextLines.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "runtime/Fonts.h"

namespace runtime {
namespace {

// `style` is an index into the spans. `font` stays null when the span's own font is missing and
// the fallback can't draw the character.
struct Glyph {
  char32_t code;
  std::size_t style;
  TTF_Font* font;
};

// U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Decodes UTF-8; a malformed sequence becomes U+FFFD.
std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char b = s[i];
    // -1 marks a byte that can't start a character, such as a stray continuation byte.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // The last byte of the sequence must lie within the string before the loop reads it.
    bool ok = extra >= 0 && i + std::size_t(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char n = s[i + std::size_t(k)];
      ok = (n & 0xC0) == 0x80;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok || c > 0x10FFFF) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a good character after a broken start survives: C3 41 gives
      // U+FFFD and then "A".
      ++i;
    } else {
      out.push_back(c);
      i += std::size_t(extra) + 1;
    }
  }
  return out;
}

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }
bool isBreak(char32_t c) { return c == '\n' || c == '\r'; }

class Builder {
 public:
  explicit Builder(const std::vector<TextLines::Span>& spans) : spans_(spans) {}

  // Glyphs of all spans with the font that draws each.
  void collect() {
    for (std::size_t s = 0; s < spans_.size(); ++s) {
      TTF_Font* primary = fontOf(s);
      for (char32_t c : decode(spans_[s].utf8)) {
        TTF_Font* font = primary;
        // Break characters are never drawn, so they need no fallback. If the fallback lacks the
        // character too, the span's own font stays.
        if (!isBreak(c) && (!font || !TTF_GlyphIsProvided32(font, c))) {
          TTF_Font* fallback = Fonts::shared().fallback(spans_[s].style.size);
          if (fallback && TTF_GlyphIsProvided32(fallback, c)) font = fallback;
        }
        // A tab is measured and drawn as a single space.
        glyphs_.push_back({c == '\t' ? U' ' : c, s, font});
      }
    }
  }

  TTF_Font* fontOf(std::size_t span) const {
    const TextLines::Style& st = spans_[span].style;
    return Fonts::shared().font(Fonts::fileFor(st.typeface, st.bold, st.italic), st.size);
  }

  // Glyphs [a, b) as runs of one font, colour and underline.
  std::vector<TextLines::Piece> pieces(std::size_t a, std::size_t b) const {
    std::vector<TextLines::Piece> out;
    int x = 0;
    for (std::size_t i = a; i < b;) {
      const Glyph& g = glyphs_[i];
      const TextLines::Style& st = spans_[g.style].style;
      TextLines::Piece piece{g.font, {}, st.color, st.underline, x, 0};
      std::size_t j = i;
      for (; j < b; ++j) {
        const Glyph& h = glyphs_[j];
        const TextLines::Style& hs = spans_[h.style].style;
        // Size, bold and italic are not compared here, because they act through the choice of
        // font.
        if (h.font != g.font || hs.color != st.color || hs.underline != st.underline) break;
        appendUtf8(piece.utf8, h.code);
      }
      int w = 0, h = 0;
      // The piece is measured as one string, so kerning between its glyphs counts. A piece without
      // a font keeps width 0 and takes no room.
      if (piece.font) TTF_SizeUTF8(piece.font, piece.utf8.c_str(), &w, &h);
      piece.width = w;
      x += w;
      out.push_back(std::move(piece));
      i = j;
    }
    return out;
  }

  // Going through pieces() makes the wrapping decision use the same measurements as the finished
  // line.
  int width(std::size_t a, std::size_t b) const {
    int w = 0;
    for (const auto& p : pieces(a, b)) w += p.width;
    return w;
  }

  std::size_t trimmedEnd(std::size_t a, std::size_t b) const {
    while (b > a && isSpace(glyphs_[b - 1].code)) --b;
    return b;
  }

  // paragraphStyle is the index of the span that sets the alignment and leading, and the font of
  // an empty line.
  void addLine(std::size_t a, std::size_t b, std::size_t paragraphStyle) {
    TextLines::Line line;
    line.align = spans_[paragraphStyle].style.align;
    std::size_t end = trimmedEnd(a, b);
    line.pieces = pieces(a, end);
    for (const auto& p : line.pieces) line.width += p.width;
    int ascent = 0, descent = 0;
    auto measure = [&](TTF_Font* f) {
      if (!f) return;
      ascent = std::max(ascent, TTF_FontAscent(f));
      // SDL_ttf gives the descent as a negative number, hence the sign change.
      descent = std::max(descent, -TTF_FontDescent(f));
    };
    for (std::size_t i = a; i < end; ++i) measure(glyphs_[i].font);
    // A blank line has no glyphs to measure and takes its height from the paragraph's font.
    if (a == end) measure(fontOf(paragraphStyle));
    line.ascent = ascent;
    line.height = ascent + descent;
    line.leading = spans_[paragraphStyle].style.leading;
    lines_.push_back(std::move(line));
  }

  // Greedy filling of one paragraph, glyphs [a, b), no line breaks inside.
  void paragraph(std::size_t a, std::size_t b, std::size_t style, int wrap) {
    // An empty paragraph still adds a line, so blank lines keep their height.
    if (wrap <= 0 || a == b) {
      addLine(a, b, style);
      return;
    }
    std::size_t lineStart = a;
    std::size_t i = a;
    while (i < b) {
      // The next token: a word with its trailing spaces, or one CJK glyph.
      std::size_t j = i;
      if (isCjk(glyphs_[j].code)) {
        ++j;
      } else {
        while (j < b && !isSpace(glyphs_[j].code) && !isCjk(glyphs_[j].code)) ++j;
      }
      while (j < b && isSpace(glyphs_[j].code)) ++j;
      if (j == i) j = i + 1;

      // Trailing spaces may hang over the edge without forcing a break. At wrap 50, two words of
      // 30 with a space of 5 fit as 30 and then fail as 65, so the line closes before the second
      // word.
      if (width(lineStart, trimmedEnd(lineStart, j)) <= wrap) {
        i = j;
        continue;
      }
      if (lineStart < i) {  // the token starts the next line
        addLine(lineStart, i, style);
        // i stays put, so the next pass tests the same token alone on the new line.
        lineStart = i;
        continue;
      }
      // A token wider than the whole line: break it between glyphs.
      std::size_t k = i + 1;
      while (k < j && width(lineStart, k + 1) <= wrap) ++k;
      // k is at least i + 1, so a glyph wider than the wrap width still gets a line and the loop
      // moves on.
      addLine(lineStart, k, style);
      lineStart = i = k;
    }
    if (lineStart < b) addLine(lineStart, b, style);
  }

  // A reference, so the spans must outlive the builder.
  const std::vector<TextLines::Span>& spans_;
  std::vector<Glyph> glyphs_;
  std::vector<TextLines::Line> lines_;
};

}  // namespace

TextLines TextLines::layOut(const std::vector<Span>& spans, int wrapWidth) {
  TextLines result;
  Builder builder(spans);
  builder.collect();
  const auto& glyphs = builder.glyphs_;
  if (glyphs.empty()) return result;

  std::size_t start = 0;
  // i also takes the value glyphs.size(), which closes the last paragraph. "a\n" therefore gives
  // two lines, the second one blank.
  for (std::size_t i = 0; i <= glyphs.size(); ++i) {
    if (i < glyphs.size() && !isBreak(glyphs[i].code)) continue;
    // For a blank paragraph `start` is the break character itself or, after a final break, past
    // the end, where the last glyph's span is used.
    std::size_t style = start < glyphs.size() ? glyphs[start].style : glyphs.empty() ? 0 : glyphs.back().style;
    builder.paragraph(start, i, style, wrapWidth);
    // "\r\n" counts as one break.
    if (i < glyphs.size() && glyphs[i].code == '\r' && i + 1 < glyphs.size() && glyphs[i + 1].code == '\n') ++i;
    start = i + 1;
  }

  int y = 0;
  for (std::size_t i = 0; i < builder.lines_.size(); ++i) {
    Line& line = builder.lines_[i];
    if (i > 0) y += builder.lines_[i - 1].leading;
    line.y = y;
    y += line.height;
    result.width_ = std::max(result.width_, line.width);
  }
  result.height_ = y;
  result.lines_ = std::move(builder.lines_);
  return result;
}

}  // namespace runtime
