/*
 * Builds a translucent band with a wrapped line of text, centres it on the screen and schedules
 * its removal. The text is laid out first because its height decides the band's. The result goes
 * into the overlay layer, outside the root container's scale, so it scales itself.
 */
#include "quorvel/viewFramework/Notice.h"

#include "quorvel/core/Configuration.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/language/Language.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"

namespace quorvel::viewFramework {

namespace {

constexpr double kWidth = 760;    // design units, within the 960 of the game
constexpr double kPadding = 16;

}  // namespace

std::shared_ptr<runtime::Sprite> Notice::show(ViewContext& context, const std::string& key) {
  const auto& configuration = core::Configuration::get();
  const std::string text = language::Language::shared().getText(key);
  runtime::trace("Notice: " + text);

  auto field = runtime::TextField::create();
  runtime::TextFormat format;
  format.size = 22;
  format.color = 0xFFFFFF;
  format.align = runtime::TextAlign::Center;
  field->setDefaultTextFormat(format);
  field->setWordWrap(true);
  // The text wraps at 760 - 2 * 16 = 728 units, and a long line grows downwards.
  field->setWidth(kWidth - 2 * kPadding);
  field->setAutoSize(runtime::TextField::AutoSize::Center);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  field->setText(text);
  field->setPosition(kPadding, kPadding);

  auto band = runtime::Shape::create();
  // Read after the text is set, so the band fits its lines: a field 60 high gives a band of 92.
  band->drawRect({0, 0, kWidth, field->height() + 2 * kPadding}, 0x000000, 0.75);

  auto notice = runtime::Sprite::create();
  notice->setName(NAME);
  notice->setMouseEnabled(false);
  notice->setMouseChildren(false);
  notice->addChild(band);
  notice->addChild(field);
  const double scale = game::GameSkin::calculateGeneralScale();
  notice->setScale(scale);
  // Centred in screen pixels: on a screen 1920 wide at scale 2 the band is 1520 wide and starts at
  // x 200.
  notice->setPosition(configuration.screenWidth / 2.0 - kWidth * scale / 2,
                      configuration.screenHeight / 2.0 - band->height() * scale / 2);
  context.overlayLayer()->addChild(notice);

  // The callback holds only a weak pointer and checks the parent, so a notice already removed or
  // destroyed is left alone.
  runtime::Runtime::instance().scheduler().after(SECONDS, notice, [weak = std::weak_ptr(notice)] {
    if (const auto shown = weak.lock(); shown && shown->parent()) shown->parent()->removeChild(shown);
  });
  return notice;
}

}  // namespace quorvel::viewFramework
