/*
 * Turns texts and caption keys into drawn lines. init ties font names to feature and help, which
 * return a text field fitted to the box they are given; caption instead draws the words into a
 * copy of a picture's pixels. All three look the words up at the moment of the call, so the
 * language has to be loaded first for them to come out translated, and finished texts do not
 * follow a later change of language.
 */
#include "quorvel/game/GameFonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quorvel/export/ExporterSupport.h"
#include "quorvel/language/Language.h"
#include "runtime/TextField.h"
#include "runtime/TextRasterizer.h"

namespace quorvel::game {

namespace {

constexpr std::uint32_t kFeatureColor = 0xE6A874;

// A text that is a line key of the active language is drawn translated.
std::string translated(const std::string& text) {
  const auto& language = language::Language::shared();
  return language.lineExists(text) ? language.getText(text) : text;
}

std::shared_ptr<runtime::TextField> field(const std::string& face, double size, std::uint32_t color) {
  auto text = runtime::TextField::create();
  text->setSelectable(false);
  runtime::TextFormat format;
  format.font = face;
  format.size = size;
  format.color = color;
  text->setDefaultTextFormat(format);
  return text;
}

}  // namespace

std::shared_ptr<runtime::DisplayObject> GameFonts::feature(const std::string& text, double width, double height,
                                                           double size) {
  auto field = game::field("Arial", size, kFeatureColor);
  field->setAutoSize(runtime::TextField::AutoSize::Left);
  field->setText(translated(text));

  runtime::GradientBevelFilter bevel;
  bevel.distance = 5;
  bevel.angle = 90;
  bevel.colors = {0xABFBBC, 0xABFBBC};
  bevel.alphas = {1, 1};
  bevel.ratios = {0, 255};
  bevel.blurX = bevel.blurY = 5;
  bevel.strength = 1;
  bevel.quality = 3;
  bevel.type = runtime::GradientBevelFilter::Type::Inner;
  runtime::GlowFilter glow;
  glow.color = 0xFFFFFF;
  glow.alpha = 1;
  glow.blurX = glow.blurY = 1;
  glow.strength = 1;
  glow.quality = 3;
  runtime::DropShadowFilter shadow;
  shadow.distance = 3;
  shadow.angle = 90;
  shadow.color = 0x000000;
  shadow.alpha = 0.25;
  shadow.blurX = shadow.blurY = 5;
  shadow.strength = 1.5;
  shadow.quality = 3;
  field->setFilters({bevel, glow, shadow});

  const double k = std::min(1.0, width / field->width());
  field->setScaleX(field->scaleX() * k);
  field->setScaleY(field->scaleY() * k);
  // Measured after the scaling, so the shrunk line is what gets centred.
  field->setPosition(width / 2 - field->width() / 2, height / 2 - field->height() / 2);
  return field;
}

std::shared_ptr<runtime::DisplayObject> GameFonts::help(const std::string& text, double width, double height) {
  auto field = game::field("Georgia", 30, 0x000000);
  runtime::TextFormat centred;
  centred.align = runtime::TextAlign::Center;
  // Merged so that font, size and colour stay, and set before the text.
  field->setDefaultTextFormat(field->defaultTextFormat().merged(centred));
  field->setWidth(width);
  field->setHeight(height);
  field->setWordWrap(true);
  field->setMultiline(true);
  field->setText(translated(text));

  runtime::GlowFilter glow;
  glow.color = 0xFFFFFF;
  glow.alpha = 0.5;
  glow.blurX = glow.blurY = 2;
  glow.strength = 2;
  glow.quality = 3;
  field->setFilters({glow});

  // The field is as wide as the box, so only y needs moving: 120 of text in 200 gives y = 40, and
  // text taller than the box gives a negative y.
  field->setY(height / 2 - field->textHeight() / 2);
  return field;
}

runtime::SharedPixels GameFonts::caption(const runtime::PixelData& picture,
                                         const util::packageFormats::SwfPackage::Caption& caption) {
  const auto& language = language::Language::shared();
  const std::string words = language.lineExists(caption.key) ? language.getText(caption.key) : caption.fallback;
  auto text = field("Arial", 1, caption.ink);
  text->setAutoSize(runtime::TextField::AutoSize::Left);
  text->setText(words);
  // Tries sizes downwards in steps of 1: a place 40 high starts at 28. When no size down to 8
  // fits, the last one tried stays and the overhang is clipped below.
  for (double size = std::max(8.0, caption.height * 0.7); size >= 8; size -= 1) {
    runtime::TextFormat format = text->defaultTextFormat();
    format.size = size;
    format.bold = true;
    text->setDefaultTextFormat(format);
    text->setTextFormat(format);
    if (text->textWidth() <= caption.width && text->textHeight() <= caption.height) break;
  }
  const runtime::TextRasterizer::Raster raster = runtime::TextRasterizer::draw(*text);
  // The given picture stays untouched; without ink the plain copy is returned.
  auto out = std::make_shared<runtime::PixelData>(picture);
  if (!raster.pixels) return out;
  // Centres the measured text, then steps back by the gutter around it: a place at x 100, 200
  // wide, with 150 of text gives 125 less the gutter.
  const double left = caption.x + caption.width / 2.0 - text->textWidth() / 2 - runtime::TextField::GUTTER;
  const double top = caption.y + caption.height / 2.0 - text->textHeight() / 2 - runtime::TextField::GUTTER;
  const int ox = int(std::lround(left + raster.originX)), oy = int(std::lround(top + raster.originY));
  const runtime::PixelData& ink = *raster.pixels;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const int px = ox + x, py = oy + y;
      const bool inPlace = px >= caption.x && py >= caption.y && px < caption.x + caption.width &&
                           py < caption.y + caption.height;
      if (!inPlace || px < 0 || py < 0 || px >= out->width || py >= out->height) continue;  // clipped to its place
      const std::uint8_t* from = ink.at(x, y);
      std::uint8_t* to = out->at(px, py);
      const int a = from[3];
      // Blends by the ink's alpha: 200 at alpha 128 over 100 gives 38300 / 255 = 150.
      for (int c = 0; c < 3; ++c) to[c] = std::uint8_t((from[c] * a + to[c] * (255 - a)) / 255);
      // The larger alpha wins, so ink also shows where the picture is transparent.
      to[3] = std::max(to[3], from[3]);
    }
  }
  return out;
}

void GameFonts::init() {
  using export_::ExporterSupport;
  const std::pair<const char*, double> features[] = {{"feature_big", 32}, {"feature", 28}, {"button_big", 40},
                                                     {"button", 28},      {"button_small", 22}, {"button_mini", 14}};
  for (const auto& [name, size] : features) {
    // The size is copied into the closure, which outlives this loop.
    ExporterSupport::registerFont(name, [size = size](const std::string& text, double w, double h) {
      return feature(text, w, h, size);
    });
  }
  ExporterSupport::registerFont("help", &GameFonts::help);
}

}  // namespace quorvel::game
