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

void put(Picture& p, int x, int y, Rgb c, std::uint8_t a = 255) {
  std::uint8_t* px = p.rgba.data() + (std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4;
  px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = a;
}

// Lays the colour over the pixel with the coverage a (0 to 255).
void blendOver(Picture& p, int x, int y, Rgb c, int a) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height || a <= 0) return;
  std::uint8_t* px = p.rgba.data() + (std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4;
  const std::uint8_t in[3] = {c.r, c.g, c.b};
  for (int k = 0; k < 3; ++k) px[k] = std::uint8_t((in[k] * a + px[k] * (255 - a)) / 255);
  px[3] = std::uint8_t(std::max<int>(px[3], a));
}

Picture blank(int width, int height) { return Picture(width, height); }

// A hue, saturation and value from the hash; HSV to RGB by the six sectors
// of the hue circle.
Rgb colourOf(const std::string& key, double brightness = 1) {
  const std::uint32_t hash = hashOf(key);
  const double h6 = (hash % 360u) / 60.0, f = h6 - std::floor(h6), s = 0.45 + ((hash >> 9) % 40u) / 100.0;
  const double v = (0.70 + ((hash >> 17) % 26u) / 100.0) * brightness;
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  const auto& c = table[int(h6) % 6];
  return {channel(c[0]), channel(c[1]), channel(c[2])};
}

Rgb scaled(Rgb c, double k) { return {channel(c.r / 255.0 * k), channel(c.g / 255.0 * k), channel(c.b / 255.0 * k)}; }

Rgb towardsWhite(Rgb c, double k) {
  auto lift = [k](std::uint8_t v) { return std::uint8_t(std::lround(v + (255 - v) * k)); };
  return {lift(c.r), lift(c.g), lift(c.b)};
}

double luminance(Rgb c) {
  auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

bool isBreak(const std::string& label, std::size_t i) {
  const unsigned char before = label[i - 1], c = label[i];
  return (std::islower(before) && std::isupper(c)) || (std::isalpha(before) && std::isdigit(c));
}

// Where a label may break into two lines: at the blank nearest the middle,
// else before a capital that follows a small letter or before a digit run.
std::vector<std::string> splitInTwo(const std::string& label) {
  auto score = [&](std::size_t i) { return std::abs(double(i) - double(label.size()) / 2); };
  std::size_t best = 0;
  for (std::size_t i = 1; i < label.size(); ++i)
    if (label[i] == ' ' && (best == 0 || score(i) < score(best))) best = i;
  if (best != 0) return {label.substr(0, best), label.substr(best + 1)};
  for (std::size_t i = 1; i < label.size(); ++i)
    if (isBreak(label, i) && (best == 0 || score(i) < score(best))) best = i;
  if (best == 0) return {label};
  return {label.substr(0, best), label.substr(best)};
}

Box inset(Box b, int dx, int dy) { return {b.x + dx, b.y + dy, b.width - 2 * dx, b.height - 2 * dy}; }

bool contains(Box outer, Box inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

std::optional<Rgb> namedColour(const std::string& name) {
  static const std::pair<const char*, Rgb> palette[] = {
      {"red", {214, 40, 40}},     {"orange", {240, 140, 30}}, {"yellow", {245, 215, 40}}, {"green", {50, 170, 70}},
      {"blue", {40, 90, 210}},    {"purple", {140, 60, 180}}, {"pink", {240, 130, 180}},  {"brown", {130, 80, 40}},
      {"black", {25, 25, 25}},    {"white", {245, 245, 245}}, {"grey", {140, 140, 140}},  {"cyan", {40, 200, 220}},
      {"silver", {195, 200, 205}}, {"gold", {212, 175, 55}},
  };
  for (const auto& [key, rgb] : palette)
    if (name == key) return rgb;
  return std::nullopt;
}

Ink inkOn(Rgb fill, const std::string& blend) {
  constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
  if (blend == "multiply") return {black, white};
  if (blend == "add") return {white, black};
  return contrast(fill, black) >= contrast(fill, white) ? Ink{black, white} : Ink{white, {20, 20, 20}};
}

double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Painter::fillOf(const Asset& asset) {
  const Rgb base = namedColour(asset.colour).value_or(colourOf(asset.colourKey));
  // Multiplied over the scene, a light tint; added to it, a dim one: either
  // way what lies below still shows and the words read.
  if (asset.blend == "multiply") return asset.colour.empty() ? towardsWhite(base, 0.55) : base;
  if (asset.blend == "add") return scaled(base, 0.35);
  return base;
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

Painter::Fit Painter::fit(const std::string& label, Box box, int maxSize) {
  const std::vector<std::string> one{label}, two = splitInTwo(label);
  for (const auto* lines : {&one, &two}) {
    if (lines == &two && two.size() == 1) break;
    for (int size = maxSize; size >= minPointSize; --size) {
      const int lineHeight = TTF_FontHeight(font(size));
      if (lineHeight * int(lines->size()) > box.height) continue;
      const bool fits = std::all_of(lines->begin(), lines->end(),
                                    [&](const std::string& line) { return textWidth(line, size) <= box.width; });
      if (fits) return {*lines, size, box};
    }
  }
  return {{}, 0, box};
}

Painter::Fit Painter::bestFit(const std::string& label, const std::vector<Box>& boxes, int maxSize) {
  Fit best;
  for (const Box& box : boxes) {
    Fit f = fit(label, box, maxSize);
    // One line reads better than two at a size or two more; of equals, the
    // widest place, where the words stand most in the open.
    const int score = f.size - (f.lines.size() > 1 ? 2 : 0), bestScore = best.size - (best.lines.size() > 1 ? 2 : 0);
    if (f.size > 0 && (best.size == 0 || score > bestScore || (score == bestScore && f.box.width > best.box.width)))
      best = std::move(f);
  }
  if (best.size == 0) {
    // Fitting nowhere: the smallest size in the largest place, clipped
    // there, rather than no words at all.
    for (const Box& box : boxes)
      if (box.width >= 16 && box.height >= 10 && (best.size == 0 || box.width * box.height > best.box.width * best.box.height))
        best = {splitInTwo(label), minPointSize, box};
    if (best.size && best.lines.size() * TTF_FontHeight(font(minPointSize)) > std::size_t(best.box.height))
      best.lines = {label};
  }
  return best;
}

std::vector<Box> Painter::freeParts(Box area, const std::vector<Box>& covers) {
  // Maximal free rectangles: each cover splits every free rectangle that it
  // overlaps into the parts left, right, above and below it.
  std::vector<Box> free{area};
  for (const Box& cover : covers) {
    std::vector<Box> next;
    for (const Box& f : free) {
      if (!f.overlaps(cover)) {
        next.push_back(f);
        continue;
      }
      const Box parts[] = {{f.x, f.y, cover.x - f.x, f.height},
                           {cover.x + cover.width, f.y, f.x + f.width - cover.x - cover.width, f.height},
                           {f.x, f.y, f.width, cover.y - f.y},
                           {f.x, cover.y + cover.height, f.width, f.y + f.height - cover.y - cover.height}};
      for (const Box& part : parts)
        if (!part.empty()) next.push_back(part);
    }
    free.clear();
    for (std::size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      for (std::size_t j = 0; j < next.size() && !inside; ++j)
        inside = j != i && contains(next[j], next[i]) && (next[j] != next[i] || j < i);
      if (!inside) free.push_back(next[i]);
    }
  }
  return free;
}

void Painter::write(Picture& picture, const std::vector<std::string>& lines, int pointSize, int cx, int cy, Ink ink,
                    bool mirrored) {
  TTF_Font* f = font(pointSize);
  const int lineHeight = TTF_FontHeight(f);
  const int halo = pointSize >= 18 ? 2 : 1;
  int top = cy - lineHeight * int(lines.size()) / 2;
  for (const std::string& line : lines) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* text = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!text) continue;
    const int left = cx - text->w / 2;
    auto alpha = [&](int x, int y) -> int {
      if (x < 0 || y < 0 || x >= text->w || y >= text->h) return 0;
      return static_cast<const std::uint8_t*>(text->pixels)[std::size_t(y) * std::size_t(text->pitch) + x * 4 + 3];
    };
    // A mirrored picture is flipped back on screen: its words are written flipped.
    auto at = [&](int x) { return mirrored ? picture.width - 1 - (left + x) : left + x; };
    for (int y = -halo; y < text->h + halo; ++y) {
      for (int x = -halo; x < text->w + halo; ++x) {
        int around = 0;
        for (int dy = -halo; dy <= halo; ++dy)
          for (int dx = -halo; dx <= halo; ++dx) around = std::max(around, alpha(x + dx, y + dy));
        blendOver(picture, at(x), top + y, ink.halo, around * 3 / 4);
      }
    }
    for (int y = 0; y < text->h; ++y)
      for (int x = 0; x < text->w; ++x) blendOver(picture, at(x), top + y, ink.text, alpha(x, y));
    SDL_FreeSurface(text);
    top += lineHeight;
  }
}

void Painter::drawClue(Picture& picture, const std::vector<ClueLine>& clue, Box box, Ink ink, bool mirrored) {
  // Every line at one size: the largest at which the widest line fits. The
  // pieces stand apart, so that a code reads as its digits: 7 6 6 9.
  const int lineCount = int(clue.size());
  auto gapAt = [](int size) { return std::max(8, size / 2); };
  auto chipWidth = [&](const Chip& chip, int size) { return textWidth(chip.text, size) + (chip.colour.empty() ? 0 : size); };
  auto lineWidth = [&](const ClueLine& line, int size) {
    int w = 0;
    for (const Chip& chip : line) w += chipWidth(chip, size) + gapAt(size);
    return w - gapAt(size);
  };
  int size = std::clamp(box.height / std::max(lineCount, 1) * 2 / 3, minPointSize, 64);
  for (; size > minPointSize; --size) {
    const int height = (TTF_FontHeight(font(size)) + 8) * lineCount;
    const bool fits = std::all_of(clue.begin(), clue.end(), [&](const ClueLine& l) { return lineWidth(l, size) <= box.width; });
    if (fits && height <= box.height) break;
  }
  const int lineHeight = TTF_FontHeight(font(size)) + 8;
  int cy = box.y + box.height / 2 - lineHeight * lineCount / 2 + lineHeight / 2;
  for (const ClueLine& line : clue) {
    int x = box.x + box.width / 2 - lineWidth(line, size) / 2;
    for (const Chip& chip : line) {
      const int w = chipWidth(chip, size);
      Ink chipInk = ink;
      if (const auto swatch = namedColour(chip.colour)) {
        // A swatch of the colour, outlined so that it shows on any ground.
        const Box s{x, cy - lineHeight / 2 + 2, w, lineHeight - 4};
        for (int py = s.y; py < s.y + s.height; ++py)
          for (int px = s.x; px < s.x + s.width; ++px) {
            const bool edge = py < s.y + 2 || px < s.x + 2 || py >= s.y + s.height - 2 || px >= s.x + s.width - 2;
            blendOver(picture, mirrored ? picture.width - 1 - px : px, py, edge ? ink.text : *swatch, 255);
          }
        chipInk = inkOn(*swatch, "normal");
      }
      write(picture, {chip.text}, size, x + w / 2, cy, chipInk, mirrored);
      x += w + gapAt(size);
    }
    cy += lineHeight;
  }
}

Picture Painter::draw(const Asset& asset, Lettering* lettering) {
  return asset.backdrop ? backdrop(asset) : object(asset, lettering);
}

Picture Painter::object(const Asset& a, Lettering* lettering) {
  const int width = a.width, height = a.height;
  Picture p = blank(width, height);
  const Rgb fill = fillOf(a), edge = scaled(fill, 0.5);
  const int radius = a.dial > 0 ? std::min(width, height) / 2 : std::min(12, std::min(width, height) / 6);  // a dial is round
  const int border = std::min(width, height) >= 12 ? (a.frame ? 3 : 2) : 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Distance outside the rounded corner, if the pixel lies in a corner box.
      const int dx = std::max({radius - x, x - (width - 1 - radius), 0});
      const int dy = std::max({radius - y, y - (height - 1 - radius), 0});
      const double out = std::hypot(dx, dy) - radius;
      if (out > 0.5) continue;
      const bool onEdge = x < border || y < border || x >= width - border || y >= height - border || out > -border;
      if (a.frame && !onEdge) continue;
      put(p, x, y, onEdge ? (a.frame ? fill : edge) : fill);
    }
  }
  const Ink ink = inkOn(fill, a.blend);
  if (a.dial > 0) {
    // The numbers around the face, as the dial reads them at its top.
    const double pi = std::acos(-1.0), r = std::min(width, height) / 2.0 - 16;
    const int size = std::clamp(int(r / 4), 9, 20);
    for (int k = 1; k <= a.dial; ++k) {
      const double angle = 2 * pi * (k % a.dial) / a.dial;  // clockwise from the top
      write(p, {std::to_string(k)}, size, int(std::lround(width / 2.0 + r * std::sin(angle))),
            int(std::lround(height / 2.0 - r * std::cos(angle))), ink, a.mirrored);
    }
  }
  if (a.label.empty() && a.clue.empty()) return p;
  if (a.frame) {
    // Along the top edge: the middle stays see-through.
    if (width >= 16 && !a.caption.empty() && lettering) *lettering = {{0, border, width, 14}, fill};
    if (width >= 16 && a.caption.empty()) write(p, {a.label}, 9, width / 2, border + 7, {fill, {20, 20, 20}}, a.mirrored);
    return p;
  }
  Box whole = inset(a.view.empty() ? Box{0, 0, width, height} : a.view, border + 2, border);
  Box clueBox;
  if (!a.clue.empty()) {
    // The name in a band along the top, what it shows below.
    const int band = a.label.empty() ? 0 : std::clamp(height / 4, 12, 40);
    // The foot stays free for the words of a spot that the picture lies on.
    clueBox = {whole.x, whole.y + band, whole.width, whole.height - band - std::min(16, whole.height / 8)};
    whole.height = band;
    drawClue(p, a.clue, clueBox, ink, a.mirrored);
  }
  if (a.label.empty() || whole.empty()) return p;
  std::vector<Box> places;
  if (a.labelBox) {
    places = {*a.labelBox};
  } else if (a.clue.empty()) {
    places = freeParts(whole, a.covers);
  } else {
    places = {whole};
  }
  // A short word (a state's number or symbol) is what the picture shows: large.
  const bool face = a.label.size() <= 5;
  const Fit f = bestFit(a.label, places, face ? std::clamp(height / 2, 9, 48) : std::clamp(height / 3, 9, 26));
  if (f.size == 0) return p;
  if (lettering) *lettering = {f.box, ink.text};
  if (a.caption.empty()) write(p, f.lines, f.size, f.box.x + f.box.width / 2, f.box.y + f.box.height / 2, ink, a.mirrored);
  return p;
}

std::vector<Spot> Painter::places(const std::vector<Spot>& spots) {
  std::vector<Spot> places;
  for (const Spot& spot : spots) {
    const auto same = std::find_if(places.begin(), places.end(), [&](const Spot& o) {
      return o.x == spot.x && o.y == spot.y && o.width == spot.width && o.height == spot.height;
    });
    if (same == places.end()) places.push_back(spot);
    else if (same->label != spot.label) same->label += " / " + spot.label;
  }
  return places;
}

Picture Painter::backdrop(const Asset& a) {
  const int width = a.width, height = a.height;
  Picture p = blank(width, height);
  const std::uint32_t h = hashOf(a.colourKey);
  // A dim, slightly tinted ground, with a grid every 20 and a stronger one
  // every 100 units, so that positions in the scene read at a glance.
  const int r = 60 + int(h % 40u), g = 60 + int((h >> 8) % 40u), b = 60 + int((h >> 16) % 40u);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int lift = (x % 100 == 0 || y % 100 == 0) ? 40 : (x % 20 == 0 || y % 20 == 0) ? 14 : 0;
      const bool edge = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
      put(p, x, y, edge ? Rgb{20, 20, 20} : Rgb{std::uint8_t(r + lift), std::uint8_t(g + lift), std::uint8_t(b + lift)});
    }
  }
  // Under a picture that darkens what lies below (multiplied), the ground
  // is light, so that the picture and its black words read.
  for (const Box& light : a.lightGround)
    for (int y = std::max(light.y, 4); y < std::min(light.y + light.height, height - 4); ++y)
      for (int x = std::max(light.x, 4); x < std::min(light.x + light.width, width - 4); ++x) put(p, x, y, {228, 226, 218});
  // Words already written, which later words keep clear of.
  std::vector<Box> taken;
  for (const Spot& spot : a.spots) {
    // A tinted field with a bright outline, dashed for a spot hidden at the start.
    const Rgb c = namedColour(spot.colour).value_or(colourOf(spot.label));
    const int left = std::max(spot.x, 0), top = std::max(spot.y, 0);
    const int right = std::min(spot.x + spot.width, width), bottom = std::min(spot.y + spot.height, height);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        std::uint8_t* px = p.rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
        const bool edge =
            x - spot.x < 3 || y - spot.y < 3 || spot.x + spot.width - x <= 3 || spot.y + spot.height - y <= 3;
        const bool gap = spot.dashed && ((x - spot.x) / 8 + (y - spot.y) / 8) % 2 == 1;
        if (edge && !gap) {
          put(p, x, y, c);
        } else {
          px[0] = std::uint8_t((px[0] * 2 + c.r) / 3), px[1] = std::uint8_t((px[1] * 2 + c.g) / 3);
          px[2] = std::uint8_t((px[2] * 2 + c.b) / 3);
        }
      }
    }
  }
  if (!a.clue.empty()) {
    // A light note on the ground, with the clue on it: where the data says,
    // else in the largest part of the view that nothing of the scene covers.
    Box n = a.clueBox;
    if (n.empty()) {
      std::vector<Box> covers = a.covers;
      for (const Spot& spot : a.spots) covers.push_back({spot.x, spot.y, spot.width, spot.height});
      const Box view = a.width > 980 ? Box{190, 90, 740, 450} : Box{20, 20, a.width - 40, a.height - 40};
      for (const Box& f : freeParts(view, covers))
        if (f.width * f.height > n.width * n.height) n = f;
      const int w = std::min(n.width - 20, 360), h = std::min(n.height - 20, 150);
      n = {n.x + (n.width - w) / 2, n.y + (n.height - h) / 2, w, h};
    }
    for (int y = std::max(n.y, 0); y < std::min(n.y + n.height, height); ++y)
      for (int x = std::max(n.x, 0); x < std::min(n.x + n.width, width); ++x) {
        const bool edge = x - n.x < 3 || y - n.y < 3 || n.x + n.width - x <= 3 || n.y + n.height - y <= 3;
        put(p, x, y, edge ? Rgb{90, 70, 40} : Rgb{240, 232, 205});
      }
    drawClue(p, a.clue, inset(n, 10, 6), {{20, 20, 20}, {240, 232, 205}}, a.mirrored);
    taken.push_back(n);
  }
  constexpr Ink onGround{{255, 255, 255}, {20, 20, 20}};
  for (const Spot& place : places(a.spots)) {
    if (place.width < 16 || place.height < 10) continue;
    std::vector<Box> covers = taken;
    const Box spotBox{place.x, place.y, place.width, place.height};
    for (const Box& c : place.covers)
      if (!contains(c, spotBox)) covers.push_back(c);
    // Under a see-through picture in its place (the rubbing over the pencil's
    // spot), the words keep to the foot of the spot, clear of the picture's.
    const std::vector<Box> spaces = place.underSeeThrough ? std::vector<Box>{{place.x + 5, place.y + place.height - 17, place.width - 10, 15}}
                                                          : freeParts(inset(spotBox, 5, 3), covers);
    const Fit f = bestFit(place.label, spaces, std::clamp(place.height / 3, 9, 20));
    if (f.size == 0) continue;
    write(p, f.lines, f.size, f.box.x + f.box.width / 2, f.box.y + f.box.height / 2, onGround, a.mirrored);
    taken.push_back(f.box);
  }
  if (!a.label.empty() && !a.nameArea.empty()) {
    // The place's name where nothing of the scene lies, small and faint.
    std::vector<Box> covers = a.covers;
    covers.insert(covers.end(), taken.begin(), taken.end());
    for (const Spot& spot : a.spots) covers.push_back({spot.x, spot.y, spot.width, spot.height});
    const Fit f = bestFit(a.label, freeParts(a.nameArea, covers), a.width > 980 ? 26 : 72);
    if (f.size > 0) {
      // A room's place name faint, a screen's title bright.
      const Rgb faint{std::uint8_t(std::min(r + 90, 255)), std::uint8_t(std::min(g + 90, 255)),
                      std::uint8_t(std::min(b + 90, 255))};
      const Rgb ink = a.width > 980 ? faint : Rgb{245, 228, 170};
      write(p, f.lines, f.size, f.box.x + f.box.width / 2, f.box.y + f.box.height / 2, {ink, {20, 20, 20}}, a.mirrored);
    }
  }
  return p;
}

}  // namespace artgen
