#pragma once
#include "quorvel/core/GameConstants.h"

namespace quorvel::viewFramework::progressStore {

// Level and page counts shared by level selection and the walkthrough list.
class LevelConstants {
 public:
  LevelConstants() = delete;

  // Three level buttons a page; page p begins with level (p - 1) * 3 + 1, so
  // page 7 begins with 19, the secret room's button.
  static constexpr int LEVELS_PER_PAGE = 3;
  // The last numbered room; finishing it shows the finish screen.
  static constexpr int LEVEL_COUNT = core::GameConstants::ROOM_COUNT;
  // The last page of the walkthrough list (18 rooms, three a page).
  static constexpr int WALKTHROUGH_PAGE_COUNT = 6;
};

}  // namespace quorvel::viewFramework::progressStore
