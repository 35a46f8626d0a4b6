#include "quorvel/view/level/LevelButton.h"

#include "quorvel/core/GameConstants.h"
#include "quorvel/scenes/LevelButtonView.h"

namespace quorvel::view::level {

LevelButton::LevelButton(std::shared_ptr<util::packageFormats::IPackage> package)
    : document_(scenes::LevelButtonView::create(std::move(package))) {
  view_->setName("LevelButton");
  view_->setMouseChildren(false);
  view_->addChild(document_);
}

void LevelButton::setLevel(int level) {
  const auto& icons = document_->icons_levelCollection;
  const auto icon = [&](int n) { return n >= 1 && n <= int(icons.size()) ? icons[n - 1] : nullptr; };
  if (const auto previous = icon(level_)) previous->changeEnabledState(false, false);
  level_ = level;
  if (const auto next = icon(level_)) next->changeEnabledState(true, false);
  // The marks depend on the level too (the secret room's tile has no lock):
  // a new level with an unchanged state must not keep the old level's marks.
  showMarks();
}

void LevelButton::setState(const std::string& state) {
  stateLevel_ = level_;
  if (state == state_) return;
  state_ = state;
  showMarks();
}

void LevelButton::showMarks() {
  document_->lock->changeEnabledState(state_ == STATE_DISABLED && level_ != core::GameConstants::SECRET_ROOM_BUTTON, false);
  document_->finished->changeEnabledState(state_ == STATE_FINISHED, false);
}

}  // namespace quorvel::view::level
