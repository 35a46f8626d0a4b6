#pragma once
#include <memory>

#include "quorvel/core/GameConstants.h"

namespace quorvel::scenes {
class LevelNumberView;
}

namespace quorvel::escapes {

// The number of the current room in a corner: one picture per level.
class LevelNumber {
 public:
  static constexpr int LEVEL_NONE = -2;
  static constexpr int LEVEL_SPECIAL = core::GameConstants::SECRET_LEVEL;

  LevelNumber();
  ~LevelNumber();
  LevelNumber(const LevelNumber&) = delete;
  LevelNumber& operator=(const LevelNumber&) = delete;

  int level() const { return level_; }
  // Hides the old level's picture and shows the new one's (with their fade).
  // Levels are 1 to 18, LEVEL_SPECIAL and LEVEL_NONE.
  void setLevel(int level);
  const std::shared_ptr<scenes::LevelNumberView>& view() const { return view_; }

 private:
  void showLevel(int level, bool shown);

  std::shared_ptr<scenes::LevelNumberView> view_;
  int level_ = LEVEL_NONE;
};

}  // namespace quorvel::escapes
