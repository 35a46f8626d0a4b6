#pragma once

namespace quorvel::core {

// The numbers the whole game is built around, in one place.
class GameConstants {
 public:
  GameConstants() = delete;

  // The numbered rooms: levels 1 to 18. Finishing the last shows the finish
  // screen.
  static constexpr int ROOM_COUNT = 18;
  // The secret room's level; the secret rooms count their number from here
  // (level 666 is secret room 1).
  static constexpr int SECRET_LEVEL = 666;
  // The diamonds, ids 0 to 14, hidden in rooms 1 to 15; all of them open
  // the secret room.
  static constexpr int DIAMOND_COUNT = 15;
  // The rooms with walkthrough steps: the numbered rooms, then the secret
  // room as room 19.
  static constexpr int STEP_ROOM_COUNT = ROOM_COUNT + 1;
  static constexpr int SECRET_STEP_ROOM = ROOM_COUNT + 1;
  // Level selection's button of the secret room, alone on the last page.
  static constexpr int SECRET_ROOM_BUTTON = ROOM_COUNT + 1;
};

}  // namespace quorvel::core
