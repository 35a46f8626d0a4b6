/*
 * Draws a text field into a straight-alpha image at a given scale, with room around the box for
 * its filters. draw() takes the lines in unscaled units, scales each position as it paints, puts
 * the border over the text and then runs the filters in list order, each on the output of the one
 * before. Text and border stay within the box, so the margin is filled by filters alone. spill()
 * gives the margin in field units for paintedBounds, without drawing.
 */
#include "runtime/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "runtime/Fonts.h"
#include "runtime/PixelFilters.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"
#include "runtime/TtfTextLayout.h"

namespace runtime {
namespace {

constexpr double kMostPixels = 4096.0 * 4096.0;

// Paints `coverage` (0..255) of a colour over straight-alpha pixels.
void paint(PixelData& p, int x, int y, std::uint32_t color, int coverage) {
  // Refusing zero coverage also keeps `a` above 0 for the division below.
  if (x < 0 || y < 0 || x >= p.width || y >= p.height || coverage <= 0) return;
  std::uint8_t* d = p.at(x, y);
  float sa = coverage / 255.0f, da = d[3] / 255.0f;
  // Straight alpha means that each colour is weighted by its alpha and divided by the result. Over
  // a fully transparent pixel `da` is 0, so the new colour arrives unmixed and alpha alone carries
  // the coverage.
  float a = sa + da * (1 - sa);
  auto mix = [&](int c, std::uint8_t dc) { return std::uint8_t(std::lround((c * sa + dc * da * (1 - sa)) / a)); };
  d[0] = mix(int((color >> 16) & 0xFF), d[0]);
  d[1] = mix(int((color >> 8) & 0xFF), d[1]);
  d[2] = mix(int(color & 0xFF), d[2]);
  d[3] = std::uint8_t(std::lround(a * 255));
}

// The right and bottom edges lie outside.
struct Clip {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return x >= left && y >= top && x < right && y < bottom; }
};

// piece.font must not be null, and the font and width must already be scaled. x and y are the top
// left of the rendered glyphs.
void drawPiece(PixelData& canvas, const TextLines::Piece& piece, int x, int y, const Clip& clip) {
  if (piece.utf8.empty()) return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  // The glyphs are rendered in white and only their alpha is used, as coverage. RGBA32 puts alpha
  // in the fourth byte on any byte order, and rows are stepped by pitch because they may be
  // padded.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return;
  for (int row = 0; row < rgba->h; ++row) {
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int col = 0; col < rgba->w; ++col)
      if (clip.holds(x + col, y + row)) paint(canvas, x + col, y + row, piece.color, src[col * 4 + 3]);
  }
  if (piece.underline) {
    // The underline is one pixel thick at any scale, just below the baseline.
    int baseline = y + TTF_FontAscent(piece.font) + 1;
    for (int col = 0; col < piece.width; ++col)
      if (clip.holds(x + col, baseline)) paint(canvas, x + col, baseline, piece.color, 255);
  }
  SDL_FreeSurface(rgba);
}

PixelFilters::Blur blurOf(double x, double y, int quality) { return {x, y, quality}; }

int marginOf(const std::vector<BitmapFilter>& filters, double scale) {
  int m = 0;
  for (const BitmapFilter& f : filters)
    std::visit([&](const auto& v) {
      using T = std::decay_t<decltype(v)>;
      double distance = 0;
      if constexpr (!std::is_same_v<T, GlowFilter>) distance = v.distance;
      // Margins add up, because each filter spreads what the one before has already spread. A glow
      // has no distance and counts with its blur alone.
      m += PixelFilters::margin(blurOf(v.blurX * scale, v.blurY * scale, v.quality), distance * scale);
    }, f);
  return m;
}

// The filter's distances and blurs in pixels of the raster.
PixelData applyFilter(const PixelData& in, const BitmapFilter& filter, double scale) {
  if (auto* bevel = std::get_if<GradientBevelFilter>(&filter)) {
    PixelFilters::GradientBevel f;
    f.distance = bevel->distance * scale;
    f.angleDegrees = bevel->angle;
    // The first and last entries of the lists are passed on; an empty list leaves the defaults of
    // GradientBevel. Lengths are scaled, while angle, strength and quality are not.
    if (!bevel->colors.empty()) {
      f.color0 = bevel->colors.front();
      f.color1 = bevel->colors.back();
    }
    if (!bevel->alphas.empty()) {
      f.alpha0 = bevel->alphas.front();
      f.alpha1 = bevel->alphas.back();
    }
    f.blur = blurOf(bevel->blurX * scale, bevel->blurY * scale, bevel->quality);
    f.strength = bevel->strength;
    return PixelFilters::gradientBevel(in, f);
  }
  if (auto* glow = std::get_if<GlowFilter>(&filter))
    return PixelFilters::glow(
        in, {glow->color, glow->alpha, blurOf(glow->blurX * scale, glow->blurY * scale, glow->quality), glow->strength});
  const auto& shadow = std::get<DropShadowFilter>(filter);
  return PixelFilters::dropShadow(in, {shadow.distance * scale, shadow.angle, shadow.color, shadow.alpha,
                                       blurOf(shadow.blurX * scale, shadow.blurY * scale, shadow.quality),
                                       shadow.strength});
}

}  // namespace

// The margin in raster pixels is rounded up per filter: at the smallest
// drawing scale (a half) that adds up to two units a filter.
double TextRasterizer::spill(const std::vector<BitmapFilter>& filters) {
  if (filters.empty()) return 0;
  // Two filters with margins that total 9 at scale 1 give 9 + 4 * 2 = 17.
  return double(marginOf(filters, 1)) + 4 * double(filters.size());
}

TextRasterizer::Raster TextRasterizer::draw(const TextField& field, double scale) {
  // Rounded up, so a partly covered last row or column still gets its pixels.
  int w = int(std::ceil(field.fieldWidth() * scale)), h = int(std::ceil(field.fieldHeight() * scale));
  TextLines lines = TtfTextLayout::linesOf(field);
  if (w <= 0 || h <= 0 || (lines.lines().empty() && !field.border())) return {};
  // Multiplied as double, since w * h could overflow an int. The margin is not counted here.
  if (double(w) * h > kMostPixels) {
    trace("text: a field of " + std::to_string(w) + " by " + std::to_string(h) + " pixels is too large to draw");
    return {};
  }
  int m = marginOf(field.filters(), scale);
  PixelData canvas(w + 2 * m, h + 2 * m);
  Clip box{m, m, m + w, m + h};

  const double gutter = TextField::GUTTER;
  const double boxWidth = field.fieldWidth();
  for (const TextLines::Line& line : lines.lines()) {
    // Alignment works in field units. In a box 100 wide, a line of 56 leaves 40 free, so it starts
    // at 22 when centred and at 42 when right-aligned, ending at 98, inside the gutter.
    double free = boxWidth - 2 * gutter - line.width;
    double left = gutter + (line.align == TextLines::Align::Center ? std::floor(free / 2)
                            : line.align == TextLines::Align::Right ? free
                                                                    : 0);
    // Rounded once for the line, so pieces in different fonts share a baseline; each piece then
    // starts its own ascent above it.
    int baseline = m + int(std::lround((gutter + line.y + line.ascent) * scale));
    for (TextLines::Piece piece : line.pieces) {
      if (!piece.font) continue;
      // `piece` is a copy, so the laid-out line keeps its unscaled font and width.
      piece.font = Fonts::shared().scaled(piece.font, scale);
      piece.width = int(std::lround(piece.width * scale));
      int x = m + int(std::lround((left + piece.x) * scale));
      drawPiece(canvas, piece, x, baseline - TTF_FontAscent(piece.font), box);
    }
  }
  if (field.border()) {
    // At least one pixel, so that the border doesn't vanish at small scales.
    int t = std::max(1, int(std::lround(scale)));
    for (int y = m; y < m + h; ++y)
      for (int x = m; x < m + w; ++x)
        if (x < m + t || y < m + t || x >= m + w - t || y >= m + h - t) paint(canvas, x, y, field.borderColor(), 255);
  }
  for (const BitmapFilter& filter : field.filters()) canvas = applyFilter(canvas, filter, scale);
  // The offsets go back to field units: a margin of 6 pixels at scale 2 puts the image at -3, -3
  // from the field's origin.
  return {std::make_shared<const PixelData>(std::move(canvas)), -m / scale, -m / scale, scale};
}

}  // namespace runtime
