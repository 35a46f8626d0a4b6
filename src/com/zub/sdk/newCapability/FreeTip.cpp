#include "com/zub/sdk/newCapability/FreeTip.h"

#include "quorvel/core/Session.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/scenes/FreeTipScreen.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Runtime.h"

namespace com::zub::sdk::newCapability {

using quorvel::game::GameSkin;

namespace {

struct Shown {
  std::shared_ptr<FreeTip> notice;
};

std::shared_ptr<FreeTip>& shown() { return quorvel::core::Session::get<Shown>().notice; }

}  // namespace

const std::shared_ptr<FreeTip>& FreeTip::_init() { return shown(); }

std::shared_ptr<FreeTip> FreeTip::show(quorvel::viewFramework::ViewContext& context, int index) {
  // One notice at a time: one still up goes first, rather than stay on
  // screen with no timer left to take it away.
  if (const auto earlier = shown()) earlier->end();
  shown() = std::make_shared<FreeTip>(context, index);
  return shown();
}

FreeTip::FreeTip(quorvel::viewFramework::ViewContext& context, int index)
    : ViewController(context), screen_(quorvel::scenes::FreeTipScreen::create(context.screenPackage())) {
  _view = screen_;
  screen_->setMouseEnabled(false);
  screen_->setMouseChildren(false);
  const double scale = GameSkin::calculateGeneralScale();
  for (const auto& picture : {screen_->_game_font1, screen_->_game_font2}) {
    picture->setScale(scale);
    picture->setY(87 * scale);
  }
  screen_->_game_font2->setX(GameSkin::_game_font2_X());
  (index == 1 ? screen_->_game_font1 : screen_->_game_font2)->changeEnabledState(true, false);

  timer = runtime::Runtime::instance().scheduler().after(SHOWN_FOR, [this] { end(); });
  // Taken away with the room (or by the main menu) before its time: the
  // notice ends then, so that it neither lingers in _init nor fires later.
  departure_ = screen_->addEventListener(runtime::Event::REMOVED_FROM_STAGE, [this](runtime::Event& event) {
    if (event.target() == static_cast<runtime::EventDispatcher*>(screen_.get())) end();
  });
}

void FreeTip::end() {
  timer.cancel();
  departure_.reset();
  if (auto* parent = screen_->parent()) parent->removeChild(screen_);
  if (shown().get() == this) {
    const auto self = std::move(shown());  // the last owner: ends on return
  }
}

}  // namespace com::zub::sdk::newCapability
