#pragma once
#include "quorvel/escapes/Game.h"

namespace quorvel::game {

// Ties the engine to this game: start-up of the language, fonts and
// configuration, and the room of each level.
class GameMain {
 public:
  // The fifteen diamonds, numbered in the order of the rooms that hold them
  // (room 6 has none, room 10 two), each with its stored id.
  static constexpr int DIAMOND_1 = 0;
  static constexpr int DIAMOND_2 = 1;
  static constexpr int DIAMOND_3 = 2;
  static constexpr int DIAMOND_4 = 3;
  static constexpr int DIAMOND_5 = 4;
  static constexpr int DIAMOND_6 = 5;
  static constexpr int DIAMOND_7 = 6;
  static constexpr int DIAMOND_8 = 7;
  static constexpr int DIAMOND_9 = 8;
  static constexpr int DIAMOND_10 = 9;
  static constexpr int DIAMOND_11 = 10;
  static constexpr int DIAMOND_12 = 11;
  static constexpr int DIAMOND_13 = 12;
  static constexpr int DIAMOND_14 = 13;
  static constexpr int DIAMOND_15 = 14;

  static constexpr int SPECIAL_ROOM = 666;
  static constexpr const char* ROOM_PREFIX = "quorvel.game::Room";
  static constexpr const char* ROOM_SPECIAL_PREFIX = "quorvel.game::RoomSpecial";
  // The menu screens' resource file, in the data directory.
  static constexpr const char* MENU_PACKAGE = "Menu.zip";

  // Start-up, once, before any document with text: the device's language
  // (English when it has no file), the fonts, the configuration, then the
  // pictures of the documents that have no package of their own.
  static void init();

  // Builds the room of a level (666 and up: the secret rooms) with a new
  // skin and hands it to onReady when it is ready.
  static void createRoom(int level, escapes::Game::RoomReady onReady);
  static bool doesRoomExist(int n);
  static bool doesRoomSpecialExist(int n);

 private:
  static void loadBuiltInPictures();
};

}  // namespace quorvel::game
