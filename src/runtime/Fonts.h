#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct _TTF_Font;

namespace runtime {

// Typeface names to installed font files, and the open fonts, one per file
// and pixel size, for the whole run. Names the game uses ("Georgia",
// "Arial", "_sans", "楷体"...) map to DejaVu or, for CJK, WenQuanYi; an
// unknown name gets DejaVu Sans. DejaVu covers Latin, Greek and Cyrillic;
// the CJK font is the fallback for any glyph the chosen font lacks.
class Fonts {
 public:
  static Fonts& shared();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font file for a typeface name (case-insensitive) and style.
  static std::string fileFor(std::string_view typeface, bool bold, bool italic);
  static std::string fallbackFile();

  // The open font of that file at that pixel size, or null (traced once)
  // when the file cannot be opened.
  _TTF_Font* font(const std::string& file, int pixelSize);
  _TTF_Font* fallback(int pixelSize) { return font(fallbackFile(), pixelSize); }
  // The same face as an open font at its size times `scale`; the font itself
  // when it is not one of these.
  _TTF_Font* scaled(_TTF_Font* font, double scale);

 private:
  Fonts();
  std::map<std::pair<std::string, int>, _TTF_Font*> open_;
  std::map<_TTF_Font*, std::pair<std::string, int>> keys_;
  bool ready_ = false;
};

}  // namespace runtime
