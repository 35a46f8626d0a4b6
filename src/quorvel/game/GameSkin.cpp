/*
 * Lays out the room's screen: the constructor registers hooks by object name, and each hook
 * places, scales or decorates the object it is handed. Sizes start from a 960 by 640 design, which
 * calculateGeneralScale brings to the screen; the ad strip is then taken off the height, and the
 * fit and crop functions work from what is left. A hook can run again on the same object, so
 * pictures are replaced by name and frame listeners are added only on first attaching. The banner
 * query and one button position live in the session, not in the skin.
 */
#include "quorvel/game/GameSkin.h"

#include <algorithm>
#include <cmath>

#include "quorvel/core/Configuration.h"
#include "quorvel/core/Session.h"
#include "quorvel/export/IFlippable.h"
#include "quorvel/game/SkinPictures.h"
#include "quorvel/language/Language.h"
#include "runtime/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace quorvel::game {

using core::Configuration;
using runtime::DisplayObject;
using runtime::DisplayObjectContainer;

namespace {

constexpr double kContentWidth = 1036;  // fixed: the content area's design size
constexpr double kContentHeight = 720;

// Kept in the session: font2X is 0 until the buttonAnswers hook has run, and an empty bannerShown
// counts as a shown banner.
struct SkinState {
  std::int32_t font2X = 0;
  std::function<bool()> bannerShown;
};

// This edition keeps room for the banner unless the publisher says otherwise.
bool bannerShown() {
  const auto& asked = core::Session::get<SkinState>().bannerShown;
  return asked ? asked() : true;
}

double screenWidth() { return Configuration::get().screenWidth; }
double screenHeight() { return Configuration::get().screenHeight; }

// Swings between 0.5 and 1, a period every 2π / 5 seconds.
double pulse() { return 0.75 + 0.25 * std::sin(5 * runtime::Runtime::instance().now()); }

DisplayObjectContainer& container(const std::shared_ptr<DisplayObject>& object) {
  return static_cast<DisplayObjectContainer&>(*object);
}

// The room's menu buttons along the top edge.
GameSkin::Hook overlayButton(double (*x)(double s)) {
  // x is called when the hook runs, not when it is registered, so it sees the current screen size.
  return [x](const std::shared_ptr<DisplayObject>& button) {
    const double s = GameSkin::calculateGeneralScale();
    button->setButtonMode(true);
    button->setPosition(x(s), 0);
    button->setScale(s);
  };
}

}  // namespace

std::int32_t GameSkin::_game_font2_X() { return core::Session::get<SkinState>().font2X; }

void GameSkin::setBannerQuery(std::function<bool()> query) {
  core::Session::get<SkinState>().bannerShown = std::move(query);
}

// The smaller ratio keeps the whole design on screen: 1920 by 1080 gives min(2, 1.6875) = 1.6875.
double GameSkin::calculateGeneralScale() { return std::min(screenWidth() / 960, screenHeight() / 640); }

double GameSkin::adsSizeNoScale() { return Configuration::get().reserveAdArea ? 80 : 0; }

double GameSkin::calculateAdsSize() { return adsSizeNoScale() * calculateGeneralScale(); }

double GameSkin::fullScreenWithAdsOffset(double z) {
  if (!Configuration::get().reserveAdArea) return 0;
  // z is the scale of the content. The bracket is the content height that does not fit, half of it
  // lying above the visible part; the offset is the ad size less that half. At 960 by 640 with the
  // ad area, z = 0.875 shows 560 / 0.875 = 640 of the 720, so the offset is 80 - 40 = 40.
  return adsSizeNoScale() - (kContentHeight - availableHeight() / z) * 0.5;
}

double GameSkin::availableHeight() { return screenHeight() - calculateAdsSize(); }

GameSkin::Fit GameSkin::sceneStackFit() {
  const double s = calculateGeneralScale();
  const double w = screenWidth() - 100 * s;
  const double h = availableHeight();
  const double sceneWidth = Configuration::get().sceneWidth;
  const double sceneHeight = Configuration::get().sceneHeight;
  double a, b;
  // a becomes the smaller scale, at which the whole scene fits, and b the larger. An 860 by 560
  // area and an 860 by 640 scene give a = 0.875 and b = 1.
  if (w / h < sceneWidth / sceneHeight) {
    a = w / sceneWidth;
    b = h / sceneHeight;
  } else {
    a = h / sceneHeight;
    b = w / sceneWidth;
  }
  const double aspect = screenWidth() / screenHeight();
  const bool stretched = aspect >= 2 || aspect == 0.5;
  const double off = fullScreenWithAdsOffset(a);
  const double cropX = (kContentWidth - w / (stretched ? b : a)) / 2;
  // The crop is in content units, hence the division by the scale. At 960 by 640 without an ad
  // area, an 860 by 640 scene has a = 1 and is cropped to x 88, y 40, 860 wide and 640 high.
  return {stretched ? b : a, a,
          {cropX, (kContentHeight - h / a) / 2 - off, w / a, h / a + adsSizeNoScale() + off}};
}

runtime::Rect GameSkin::inventoryCrop() {
  const double s = calculateGeneralScale();
  const double h = availableHeight();
  const double off = fullScreenWithAdsOffset(s);
  return {-200, (kContentHeight - h / s) / 2 - off, 300, h / s + adsSizeNoScale() + off};
}

void GameSkin::attachPicture(DisplayObjectContainer& target, const std::string& name,
                             const std::shared_ptr<DisplayObject>& picture, int index) {
  // A hook that runs again replaces its own picture instead of stacking a second one; a negative
  // index appends.
  if (auto old = target.getChildByName(name)) target.removeChild(old);
  picture->setName(name);
  if (index < 0) {
    target.addChild(picture);
  } else {
    target.addChildAt(picture, index);
  }
}

GameSkin::GameSkin() : finger_(runtime::Bitmap::create(SkinPictures::finger(), true)) {
  finger_->setScale(0.7);
  finger_->setName("FingerBitmap");

  registerHook("#marker", [](const std::shared_ptr<DisplayObject>& marker) {
    auto& target = container(marker);
    // Asked before the picture is attached, since afterwards the name is always found; it keeps a
    // second frame listener from being added.
    const bool first = !target.getChildByName("FocusPointBitmap");
    auto picture = runtime::Bitmap::create(SkinPictures::focusPoint(), true);
    attachPicture(target, "FocusPointBitmap", picture);
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    if (!first) return;
    const std::weak_ptr<DisplayObject> weak = marker;
    runtime::Runtime::instance().addEventListener(runtime::Event::ENTER_FRAME, marker, [weak](runtime::Event&) {
      auto shown = std::dynamic_pointer_cast<export_::IFlippable>(weak.lock());
      // An InteractiveSprite turns disabled as its fade-out starts, so the pulse stops then and
      // leaves the alpha to the fade.
      if (shown && shown->enabled()) weak.lock()->setAlpha(pulse());
    });
  });

  registerHook(".#sceneStack", [](const std::shared_ptr<DisplayObject>& stack) {
    const Fit fit = sceneStackFit();
    stack->setScaleX(fit.scaleX);
    stack->setScaleY(fit.scaleY);
    stack->setCrop(fit.crop);
  });

  registerHook(".#back", [](const std::shared_ptr<DisplayObject>& back) {
    const double s = calculateGeneralScale();
    attachPicture(container(back), "BackButtonBitmap", runtime::Bitmap::create(SkinPictures::backButton(), true));
    back->setButtonMode(true);
    // Keeps 100 design units above the bottom for the button: at 960 by 640 with the ad area, y is
    // 460 with the banner shown and 540 without it.
    back->setPosition(0, (bannerShown() ? availableHeight() : screenHeight()) - 100 * s);
    back->setScale(s);
  });

  registerHook(".#inventory", [](const std::shared_ptr<DisplayObject>& inventory) {
    const double s = calculateGeneralScale();
    inventory->setCrop(inventoryCrop());
    inventory->setX(screenWidth() - 300 * s);
    inventory->setScale(s);
  });

  registerHook(".#item", [](const std::shared_ptr<DisplayObject>& item) {
    item->setButtonMode(true);
    auto cell = runtime::Shape::create();
    const auto& configuration = Configuration::get();
    // Drawn at zero opacity, the rectangle gives the item its full cell size; index 0 puts it
    // under the other children.
    cell->drawRect({0, 0, double(configuration.itemWidth), double(configuration.itemHeight)}, 0x44FFFF, 0);
    attachPicture(container(item), "ItemCell", cell, 0);
  });

  registerHook(".LevelNumberView", [](const std::shared_ptr<DisplayObject>& view) {
    const double s = calculateGeneralScale();
    view->setX(screenWidth() - 100 * s);
    view->setScale(s);
  });

  registerHook(".#actor", [](const std::shared_ptr<DisplayObject>& actor) {
    const double s = calculateGeneralScale();
    const double bottom = bannerShown() ? availableHeight() : screenHeight();
    const auto& configuration = Configuration::get();
    // Puts the actor's bottom right corner at the screen's right edge and the usable bottom.
    actor->setPosition(screenWidth() - configuration.actorWidth * s, bottom - configuration.actorHeight * s);
    actor->setScale(s);
  });

  registerHook(".#actor.background", [](const std::shared_ptr<DisplayObject>& background) {
    auto picture = runtime::Bitmap::create(SkinPictures::dialogueBackground(), true);
    attachPicture(container(background), "DialogBackgroundBitmap", picture, 0);
    picture->setPosition(-100 * calculateGeneralScale(), Configuration::get().actorHeight - picture->height());
    background->setMouseEnabled(true);
  });

  registerHook(".#actor.portrait", [](const std::shared_ptr<DisplayObject>& portrait) {
    auto picture = runtime::Bitmap::create(SkinPictures::portrait(), true);
    attachPicture(container(portrait), "ActorPortraitBitmap", picture);
    const auto& configuration = Configuration::get();
    picture->setPosition(configuration.actorWidth - picture->width(), configuration.actorHeight - picture->height());
  });

  registerHook(".#actor.background.dialogText", [](const std::shared_ptr<DisplayObject>& object) {
    auto& text = static_cast<runtime::TextField&>(*object);
    text.setPosition(40, 35);
    text.setWidth(400);
    text.setHeight(90);
    text.setMultiline(true);
    text.setWordWrap(true);
    runtime::TextFormat format;
    format.font = "Georgia";
    format.size = language::Language::shared().recommendedFontSize();
    format.color = 0x000000;
    text.setDefaultTextFormat(format);
    text.setTextFormat(format);
  });

  registerHook(".#actor.background.dialogContinue", [finger = finger_](const std::shared_ptr<DisplayObject>& text) {
    auto* parent = text->parent();
    if (!parent) return;
    // Has to be read before attachPicture moves the finger here; later runs under the same parent
    // add no further listener.
    const bool first = finger->parent() != parent;
    attachPicture(*parent, "FingerBitmap", finger);
    finger->setPosition(350, 80);
    if (!first) return;
    // Weak, so that the frame listener keeps neither object alive.
    const std::weak_ptr<DisplayObject> weakText = text;
    const std::weak_ptr<DisplayObject> weakFinger = finger;
    runtime::Runtime::instance().addEventListener(runtime::Event::ENTER_FRAME, finger, [weakText, weakFinger](runtime::Event&) {
      auto finger = weakFinger.lock();
      auto text = weakText.lock();
      if (!finger || !text) return;
      finger->setAlpha(pulse());
      finger->setVisible(text->visible());
    });
  });

  registerHook(".#room.OverlayView.buttonDiamonds", overlayButton([](double s) { return 87 * s; }));
  registerHook(".#room.OverlayView.buttonMoreGames", overlayButton([](double s) { return 78 * s; }));
  registerHook(".#room.OverlayView.buttonMenu", overlayButton([](double s) { return screenWidth() - 185 * s; }));
  registerHook(".#room.OverlayView.buttonHelp", overlayButton([](double) { return 0.0; }));
  registerHook(".#room.OverlayView.buttonAnswers", [](const std::shared_ptr<DisplayObject>& button) {
    overlayButton([](double s) { return screenWidth() - 300 * s; })(button);
    // Read after the call above has placed the button: on 1920 by 1080, 1413.75 + 20 is cut to
    // 1433.
    core::Session::get<SkinState>().font2X = std::int32_t(button->x() + 20);
  });
}

}  // namespace quorvel::game
