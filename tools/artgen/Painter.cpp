#include "Painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

constexpr int minPointSize = 8;

std::uint32_t hashOf(const std::string& text) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

std::uint8_t channel(double v) { return std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

void put(Picture& p, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  std::uint8_t* px = p.rgba.data() + (std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4;
  px[0] = r, px[1] = g, px[2] = b, px[3] = a;
}

Picture blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, 0)};
}

// Where a label may break into two lines: after "_", before a capital that
// follows a small letter, before a digit run; the break nearest the middle.
std::vector<std::string> splitInTwo(const std::string& label) {
  std::size_t best = 0;
  auto score = [&](std::size_t i) { return std::abs(double(i) - double(label.size()) / 2); };
  for (std::size_t i = 1; i < label.size(); ++i) {
    const unsigned char before = label[i - 1], c = label[i];
    const bool breaks = before == '_' || (std::islower(before) && std::isupper(c)) ||
                        (std::isalpha(before) && std::isdigit(c));
    if (breaks && (best == 0 || score(i) < score(best))) best = i;
  }
  if (best == 0) return {label};
  return {label.substr(0, best), label.substr(best)};
}

}  // namespace

// A hue, saturation and value from the hash; HSV to RGB by the six sectors
// of the hue circle.
Painter::Rgb Painter::colourOf(const std::string& key, double brightness) {
  const std::uint32_t hash = hashOf(key);
  const double h6 = (hash % 360u) / 60.0, f = h6 - std::floor(h6), s = 0.45 + ((hash >> 9) % 40u) / 100.0;
  const double v = (0.70 + ((hash >> 17) % 26u) / 100.0) * brightness;
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  const auto& c = table[int(h6) % 6];
  return {channel(c[0]), channel(c[1]), channel(c[2])};
}

void Painter::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

Painter::Painter(const std::string& fontFile) : fontFile_(fontFile) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("can't start the font library: ") + TTF_GetError());
  if (!font(minPointSize)) {
    const std::string error = TTF_GetError();
    fonts_.clear();
    TTF_Quit();
    throw std::runtime_error("can't open the font " + fontFile + ": " + error);
  }
}

Painter::~Painter() {
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* Painter::font(int pointSize) {
  auto& slot = fonts_[pointSize];
  if (!slot) slot.reset(TTF_OpenFont(fontFile_.c_str(), pointSize));
  return slot.get();
}

int Painter::textWidth(const std::string& text, int pointSize) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(font(pointSize), text.c_str(), &w, &h) == 0 ? w : 1 << 20;
}

std::pair<std::vector<std::string>, int> Painter::fit(const std::string& label, int boxWidth, int boxHeight,
                                                      int maxSize) {
  const std::vector<std::string> one{label}, two = splitInTwo(label);
  for (const auto* lines : {&one, &two}) {
    for (int size = maxSize; size >= minPointSize; --size) {
      const int lineHeight = TTF_FontLineSkip(font(size));
      if (lineHeight * int(lines->size()) > boxHeight) continue;
      const bool fits = std::all_of(lines->begin(), lines->end(),
                                    [&](const std::string& line) { return textWidth(line, size) <= boxWidth; });
      if (fits) return {*lines, size};
    }
  }
  return {two, minPointSize};
}

void Painter::write(Picture& picture, const std::vector<std::string>& lines, int pointSize, int cx, int cy,
                    Rgb colour) {
  TTF_Font* f = font(pointSize);
  const int lineHeight = TTF_FontLineSkip(f);
  int top = cy - lineHeight * int(lines.size()) / 2;
  for (const std::string& line : lines) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    SDL_Surface* text = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!text) continue;
    const int left = cx - text->w / 2;
    for (int y = 0; y < text->h; ++y) {
      const int py = top + y;
      if (py < 0 || py >= picture.height) continue;
      const auto* row = static_cast<const std::uint8_t*>(text->pixels) + std::size_t(y) * std::size_t(text->pitch);
      for (int x = 0; x < text->w; ++x) {
        const int px = left + x;
        const std::uint8_t a = row[x * 4 + 3];
        if (px < 0 || px >= picture.width || a == 0) continue;
        std::uint8_t* under = picture.rgba.data() + (std::size_t(py) * std::size_t(picture.width) + std::size_t(px)) * 4;
        for (int c = 0; c < 3; ++c) under[c] = std::uint8_t((row[x * 4 + c] * a + under[c] * (255 - a)) / 255);
        under[3] = std::max(under[3], a);
      }
    }
    SDL_FreeSurface(text);
    top += lineHeight;
  }
}

Picture Painter::object(int width, int height, const std::string& label, const std::string& colourKey, bool frame) {
  Picture p = blank(width, height);
  const Rgb fill = colourOf(colourKey), edge = colourOf(colourKey, 0.5);
  const int radius = std::min(12, std::min(width, height) / 6);
  const int border = std::min(width, height) >= 12 ? (frame ? 3 : 2) : 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Distance outside the rounded corner, if the pixel lies in a corner box.
      const int dx = std::max({radius - x, x - (width - 1 - radius), 0});
      const int dy = std::max({radius - y, y - (height - 1 - radius), 0});
      const double out = std::hypot(dx, dy) - radius;
      if (out > 0.5) continue;
      const bool onEdge = x < border || y < border || x >= width - border || y >= height - border || out > -border;
      if (frame && !onEdge) continue;
      const Rgb c = onEdge ? (frame ? fill : edge) : fill;
      put(p, x, y, c.r, c.g, c.b, 255);
    }
  }
  const bool dark = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b < 140;
  if (frame) {
    if (width >= 16) write(p, {label}, 9, width / 2, border + 7, fill);
  } else if (width >= 16 && height >= 10) {
    const auto [lines, size] = fit(label, width - 2 * border - 4, height - 2 * border, std::clamp(height / 3, 9, 20));
    write(p, lines, size, width / 2, height / 2, dark ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
  }
  return p;
}

std::vector<Spot> Painter::places(const std::vector<Spot>& spots) {
  std::vector<Spot> places;
  for (const Spot& spot : spots) {
    const auto same = std::find_if(places.begin(), places.end(), [&](const Spot& o) {
      return o.x == spot.x && o.y == spot.y && o.width == spot.width && o.height == spot.height;
    });
    if (same == places.end()) places.push_back(spot);
    else same->label += " / " + spot.label;
  }
  return places;
}

Picture Painter::backdrop(int width, int height, const std::string& label, const std::string& colourKey,
                          const std::vector<Spot>& spots) {
  Picture p = blank(width, height);
  const std::uint32_t h = hashOf(colourKey);
  // A dim, slightly tinted ground, with a grid every 20 and a stronger one
  // every 100 units, so that positions in the scene read at a glance.
  const int r = 60 + int(h % 40u), g = 60 + int((h >> 8) % 40u), b = 60 + int((h >> 16) % 40u);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int lift = (x % 100 == 0 || y % 100 == 0) ? 40 : (x % 20 == 0 || y % 20 == 0) ? 14 : 0;
      const bool edge = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
      if (edge)
        put(p, x, y, 20, 20, 20, 255);
      else
        put(p, x, y, std::uint8_t(r + lift), std::uint8_t(g + lift), std::uint8_t(b + lift), 255);
    }
  }
  // The scene's name across the middle, faint, under everything else.
  const auto [lines, size] = fit(label, std::max(width - 40, 1), std::max(height / 3, 1), 72);
  write(p, lines, size, width / 2, height / 2,
        {std::uint8_t(std::min(r + 70, 255)), std::uint8_t(std::min(g + 70, 255)), std::uint8_t(std::min(b + 70, 255))});
  for (const Spot& spot : spots) {
    // A tinted field with a bright outline, dashed for a spot hidden at the start.
    const Rgb c = colourOf(spot.label);
    const int left = std::max(spot.x, 0), top = std::max(spot.y, 0);
    const int right = std::min(spot.x + spot.width, width), bottom = std::min(spot.y + spot.height, height);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        std::uint8_t* px = p.rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
        const bool edge =
            x - spot.x < 3 || y - spot.y < 3 || spot.x + spot.width - x <= 3 || spot.y + spot.height - y <= 3;
        const bool gap = spot.dashed && ((x - spot.x) / 8 + (y - spot.y) / 8) % 2 == 1;
        if (edge && !gap) {
          put(p, x, y, c.r, c.g, c.b, 255);
        } else {
          px[0] = std::uint8_t((px[0] * 2 + c.r) / 3), px[1] = std::uint8_t((px[1] * 2 + c.g) / 3);
          px[2] = std::uint8_t((px[2] * 2 + c.b) / 3);
        }
      }
    }
  }
  for (const Spot& place : places(spots)) {
    if (place.width < 16 || place.height < 10) continue;
    const auto [spotLines, spotSize] =
        fit(place.label, place.width - 10, place.height - 6, std::clamp(place.height / 3, 9, 20));
    write(p, spotLines, spotSize, place.x + place.width / 2, place.y + place.height / 2, {255, 255, 255});
  }
  return p;
}

}  // namespace artgen
