#include "quorvel/game/GameFonts.h"

#include <algorithm>
#include <utility>

#include "quorvel/export/ExporterSupport.h"
#include "quorvel/language/Language.h"
#include "runtime/TextField.h"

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
  field->setPosition(width / 2 - field->width() / 2, height / 2 - field->height() / 2);
  return field;
}

std::shared_ptr<runtime::DisplayObject> GameFonts::help(const std::string& text, double width, double height) {
  auto field = game::field("Georgia", 30, 0x000000);
  runtime::TextFormat centred;
  centred.align = runtime::TextAlign::Center;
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

  field->setY(height / 2 - field->textHeight() / 2);
  return field;
}

void GameFonts::init() {
  using export_::ExporterSupport;
  const std::pair<const char*, double> features[] = {{"feature_big", 32}, {"feature", 28}, {"button_big", 40},
                                                     {"button", 28},      {"button_small", 22}, {"button_mini", 14}};
  for (const auto& [name, size] : features) {
    ExporterSupport::registerFont(name, [size](const std::string& text, double w, double h) {
      return feature(text, w, h, size);
    });
  }
  ExporterSupport::registerFont("help", &GameFonts::help);
}

}  // namespace quorvel::game
