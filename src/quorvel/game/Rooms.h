#pragma once
#include <memory>
#include <span>
#include <vector>

#include "quorvel/escapes/Game.h"
#include "quorvel/sounds/SoundsCommon.h"

namespace quorvel::game {

// The one table of the game's rooms: for each level, the script class that
// builds the room, its scene package and its sound table. The room factory,
// level selection, the script driver and the tests all read it here.
struct RoomEntry {
  using Build = std::shared_ptr<escapes::Room> (*)(escapes::Game::Package package, int seed);
  using Sounds = std::vector<escapes::Game::SoundTable> (*)();

  int level;             // 1 to 18, or 666 for the secret room
  const char* script;    // the script class ("Room7", "RoomSpecial1")
  const char* package;   // its scene package in the data directory
  Build build;
  Sounds sounds;         // the room's sound tables, its own first; none: silent

  template <class Script>
  static std::shared_ptr<escapes::Room> buildWith(escapes::Game::Package package, int seed) {
    return std::make_shared<Script>(std::move(package), seed);
  }
  // The room's own table, then the one every room shares.
  template <class Table>
  static std::vector<escapes::Game::SoundTable> soundsOf() {
    return {std::make_shared<Table>(), std::make_shared<sounds::SoundsCommon>()};
  }
};

class Rooms {
 public:
  Rooms() = delete;

  // The game's rooms, levels 1 to 18 and then the secret room.
  static std::span<const RoomEntry> all();
  // The room of that level for this session, or none: one that stands in
  // for it first (see standIn), else the game's own.
  static const RoomEntry* find(int level);
  // For the session, builds `entry.level` with this entry instead: the
  // script driver's fixture room, and the tests' rooms.
  static void standIn(const RoomEntry& entry);
};

}  // namespace quorvel::game
