/*
 * Shows the picture of the current level by disabling the old level's and enabling the new one's.
 */
#include "quorvel/escapes/LevelNumber.h"

#include "quorvel/scenes/LevelNumberView.h"

namespace quorvel::escapes {

LevelNumber::LevelNumber() : view_(scenes::LevelNumberView::create()) {}

LevelNumber::~LevelNumber() = default;

void LevelNumber::setLevel(int level) {
  showLevel(level_, false);
  level_ = level;
  showLevel(level_, true);
}

void LevelNumber::showLevel(int level, bool shown) {
  if (level == LEVEL_SPECIAL) {
    view_->nSpecial->setEnabled(shown);
  } else if (level >= 1 && level <= int(view_->nCollection.size())) {
    view_->nCollection[level - 1]->setEnabled(shown);
  }
}

}  // namespace quorvel::escapes
