#pragma once
#include <string>

#include "quorvel/core/GameConstants.h"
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

  static constexpr int SPECIAL_ROOM = core::GameConstants::SECRET_LEVEL;
  // The full names of the room script classes begin with this.
  static constexpr const char* ROOM_CLASS_PACKAGE = "quorvel.game::";
  // The menu screens' resource file, in the data directory.
  static constexpr const char* MENU_PACKAGE = "Menu.zip";

  // Start-up, once, before any document with text: the device's language
  // (English when it has no file), the fonts, the configuration, then the
  // pictures of the documents that have no package of their own.
  static void init();
  // The line that tells that another run of the game holds the storage
  // folder, in the system's language (loaded for it when none is yet).
  static std::string alreadyRunningLine();

  // Builds the room of a level (666 and up: the secret rooms) from the
  // table of rooms (Rooms.h) with a new skin and hands it to onReady when it
  // is ready. A level the table lacks gets the bare room.
  static void createRoom(int level, escapes::Game::RoomReady onReady);

 private:
  static void loadBuiltInPictures();
};

}  // namespace quorvel::game
