/*
 * Builds the title screen and connects its buttons to the views they open or, for the bag, to the
 * SDK's gift exchange. The first Cover of a run also waits until it is on the stage, then fades in
 * and opens GameAdvice above itself. Whether that has happened is kept in the session and not in
 * the Cover, so later instances skip it until setFirstCover(true) is called.
 */
#include "quorvel/view/Cover.h"

#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/newCapability/GameAdvice.h"
#include "com/zub/sdk/newCapability/Shop.h"
#include "quorvel/core/Session.h"
#include "quorvel/moreGames/GameIconManager.h"
#include "quorvel/moreGames/GameIconManagerEvent.h"
#include "quorvel/scenes/CoverScreen.h"
#include "quorvel/util/Transition.h"
#include "quorvel/view/level/LevelSelect.h"
#include "quorvel/view/options/MenuOptions.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/TextField.h"

namespace quorvel::view {

namespace {

// The edition's health-gaming notice, shown on every cover.
constexpr const char* kHealthNotice =
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。";

// Starts as true, so a session that has not stored this yet counts as a fresh run.
struct Start {
  bool firstCover = true;
};

}  // namespace

bool Cover::firstCover() { return core::Session::get<Start>().firstCover; }

void Cover::setFirstCover(bool first) { core::Session::get<Start>().firstCover = first; }

Cover::Cover(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::CoverScreen::create(context.screenPackage())) {
  _view = screen_;
  addNotice();
  // The page is read from the store at the tap, not when the cover is built.
  onTap(screen_->playButton, [this] {
    addView(std::make_shared<level::LevelSelect>(viewContext(),
                                                 viewFramework::progressStore::ProgressStore::levelSelectPage()));
  });
  onTap(screen_->optionsButton, actionAddNewView<options::MenuOptions>());
  onTap(screen_->shopButton, actionAddNewView<com::zub::sdk::newCapability::Shop>());
  onTap(screen_->bagDollar, [] { com::zub::sdk::billing::SDKManager::getInstance().zub_exchangeGift(); });
  catalogueSync_ = moreGames::GameIconManager::shared().addEventListener(
      moreGames::GameIconManagerEvent::SYNC, [this](runtime::Event&) { catalogueSync_.reset(); });

  // The flag is cleared here, before the screen arrives, so a second Cover made meanwhile does not
  // repeat the start-up. The listener drops itself on arrival, so a later return to the stage does
  // not either.
  if (firstCover()) {
    setFirstCover(false);
    arrival_ = screen_->addEventListener(runtime::Event::ADDED_TO_STAGE, [this](runtime::Event&) {
      arrival_.reset();
      fadeIn();
      addView(std::make_shared<com::zub::sdk::newCapability::GameAdvice>(viewContext()));
    });
  }
}

// With x 30 and width 900 the line ends at 930, which leaves 30 units free on both sides.
void Cover::addNotice() {
  runtime::TextFormat format;
  format.size = 15;
  format.color = 0xFFFFFF;
  format.align = runtime::TextAlign::Center;
  auto notice = runtime::TextField::createLabel(format);
  // One line along the bottom, inside the 960-wide design.
  notice->setPosition(30, 606);
  notice->setWidth(900);
  notice->setHeight(28);
  notice->setText(kHealthNotice);
  screen_->addChild(notice);
}

void Cover::fadeIn() {
  screen_->setAlpha(0);
  util::Transition::to(screen_, FADE_IN, {{"alpha", 1}});
}

}  // namespace quorvel::view
