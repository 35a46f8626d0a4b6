#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct _TTF_Font;

namespace runtime {

// Styled text broken into lines with SDL_ttf metrics: the common ground of
// measuring (textWidth, textHeight, auto size) and drawing a text field.
// Positions are in pixels from the top left of the text, before the field's
// 2-pixel gutter and alignment are applied.
class TextLines {
 public:
  enum class Align { Left, Center, Right };

  struct Style {
    std::string typeface = "_sans";
    int size = 12;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int leading = 0;            // extra pixels below each line but the last
    Align align = Align::Left;  // of the paragraph that starts in this style
  };
  struct Span {
    std::string utf8;
    Style style;
  };

  // One run of glyphs of one font and colour on a line.
  struct Piece {
    _TTF_Font* font = nullptr;
    std::string utf8;
    std::uint32_t color = 0;
    bool underline = false;
    int x = 0;
    int width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    Align align = Align::Left;
    int width = 0;  // without trailing spaces
    int y = 0;
    int ascent = 0;
    int height = 0;
    int leading = 0;
  };

  // wrapWidth <= 0 breaks lines only at line breaks ("\n", "\r").
  static TextLines layOut(const std::vector<Span>& spans, int wrapWidth);

  const std::vector<Line>& lines() const { return lines_; }
  int width() const { return width_; }    // the widest line
  int height() const { return height_; }  // all lines

 private:
  std::vector<Line> lines_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace runtime
