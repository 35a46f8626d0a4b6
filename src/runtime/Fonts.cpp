/*
 * Turns a typeface name and style into a font file path, and opens each pair of path and pixel
 * size once. The shared instance keeps two maps: one from file and size to font, the other from
 * font back to file and size, which lets a font be reopened at another scale. The fonts handed out
 * stay owned here and are closed before the library shuts down, so callers must not close them.
 */
#include "runtime/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "runtime/Trace.h"

namespace runtime {
namespace {

constexpr std::string_view kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr std::string_view kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

enum class Family { Sans, Serif, Mono, Cjk };

struct Alias {
  std::string_view name;  // lower case
  Family family;
};

constexpr std::array kAliases{
    Alias{"arial", Family::Sans},         Alias{"verdana", Family::Sans},
    Alias{"helvetica", Family::Sans},     Alias{"tahoma", Family::Sans},
    Alias{"trebuchet ms", Family::Sans},  Alias{"_sans", Family::Sans},
    Alias{"sans", Family::Sans},          Alias{"georgia", Family::Serif},
    Alias{"times new roman", Family::Serif}, Alias{"times", Family::Serif},
    Alias{"_serif", Family::Serif},       Alias{"serif", Family::Serif},
    Alias{"courier new", Family::Mono},   Alias{"courier", Family::Mono},
    Alias{"_typewriter", Family::Mono},   Alias{"monospace", Family::Mono},
    Alias{"楷体", Family::Cjk},           Alias{"宋体", Family::Cjk},
    Alias{"黑体", Family::Cjk},           Alias{"simsun", Family::Cjk},
    Alias{"simhei", Family::Cjk},         Alias{"kaiti", Family::Cjk},
    Alias{"microsoft yahei", Family::Cjk},
};

std::string lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: the UTF-8 bytes of a name like 楷体 can be negative as
  // plain char, which tolower does not accept.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

Fonts& Fonts::shared() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() {
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) trace(std::string("fonts: cannot start the font library: ") + TTF_GetError());
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

std::string Fonts::fileFor(std::string_view typeface, bool bold, bool italic) {
  std::string name = lower(typeface);
  Family family = Family::Sans;
  for (const Alias& alias : kAliases)
    if (alias.name == name) family = alias.family;
  // The CJK face has one file, so bold and italic make no difference to it.
  if (family == Family::Cjk) return std::string(kCjk);

  // "Georgia" in bold italic gives DejaVuSerif-BoldItalic.ttf, while "Arial" in italic gives
  // DejaVuSans-Oblique.ttf, as only the serif face names its slanted style Italic.
  std::string stem = family == Family::Serif ? "DejaVuSerif" : family == Family::Mono ? "DejaVuSansMono" : "DejaVuSans";
  std::string style;
  if (bold) style += "Bold";
  if (italic) style += family == Family::Serif ? "Italic" : "Oblique";
  return std::string(kDejaVu) + stem + (style.empty() ? "" : "-" + style) + ".ttf";
}

std::string Fonts::fallbackFile() { return std::string(kCjk); }

TTF_Font* Fonts::font(const std::string& file, int pixelSize) {
  // Clamped before the key is made, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto key = std::make_pair(file, pixelSize);
  auto found = open_.find(key);
  if (found != open_.end()) return found->second;
  TTF_Font* font = ready_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
  if (ready_ && !font) trace("fonts: cannot open " + file + ": " + TTF_GetError());
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    keys_.emplace(font, key);
  }
  // A failed open is stored as null too, so the file is neither tried nor traced again at that
  // size.
  open_.emplace(std::move(key), font);
  return font;
}

TTF_Font* Fonts::scaled(TTF_Font* font, double scale) {
  auto found = keys_.find(font);
  if (found == keys_.end()) return font;
  // A 12 pixel font at scale 1.5 is reopened at 18. If that cannot be opened, the caller keeps the
  // font it passed in.
  TTF_Font* other = this->font(found->second.first, int(std::lround(found->second.second * scale)));
  return other ? other : font;
}

}  // namespace runtime
