/*
 * Builds a panel of two drawn buttons and listens for mouse-up on each. Skip reaches the room
 * through a weak pointer, while Delete acts on the progress store and needs no room. The listeners
 * are kept in taps_, a member of the panel.
 */
#include "quorvel/view/level/LevelDebug.h"

#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/MouseEvent.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace quorvel::view::level {

using core::Configuration;

std::shared_ptr<LevelDebug> LevelDebug::create(const std::shared_ptr<escapes::Room>& room) {
  auto panel = std::make_shared<LevelDebug>();
  panel->setName("LevelDebug");
  panel->room_ = room;
  const double right = Configuration::get().screenWidth, bottom = Configuration::get().screenHeight;
  panel->skip_ = panel->button("Skip level", right - BUTTON_WIDTH, bottom - BUTTON_HEIGHT);
  // This button spans 250 to 150 from the right edge and Skip the last 100, which leaves a gap of
  // 50 between them.
  panel->delete_ = panel->button("Delete save", right - 250, bottom - BUTTON_HEIGHT);
  // Captured raw: the panel owns the button and taps_, so a shared pointer in the listener would
  // form a cycle and keep the panel alive for good.
  LevelDebug* self = panel.get();
  panel->taps_ += panel->skip_->addEventListener(runtime::MouseEvent::MOUSE_UP, [self](runtime::Event&) {
    if (const auto r = self->room_.lock()) r->finishRoom();
  });
  panel->taps_ += panel->delete_->addEventListener(runtime::MouseEvent::MOUSE_UP, [](runtime::Event&) {
    viewFramework::progressStore::ProgressStore::remove();
  });
  return panel;
}

std::shared_ptr<runtime::Sprite> LevelDebug::button(const std::string& label, double x, double y) {
  auto holder = runtime::Sprite::create();
  holder->setName(label);
  holder->setPosition(x, y);
  holder->setMouseChildren(false);
  holder->setButtonMode(true);
  auto face = runtime::Shape::create();
  face->drawRect({0, 0, BUTTON_WIDTH, BUTTON_HEIGHT}, 0x333333);
  holder->addChild(face);
  auto caption = runtime::TextField::create();
  runtime::TextFormat format;
  format.color = 0xFFFFFF;
  caption->setDefaultTextFormat(format);
  caption->setSelectable(false);
  caption->setWidth(BUTTON_WIDTH);  // inside the button's rectangle, so that its tap region stays that
  caption->setHeight(BUTTON_HEIGHT);
  caption->setText(label);
  holder->addChild(caption);
  addChild(holder);
  return holder;
}

}  // namespace quorvel::view::level
