#include "quorvel/game/Rooms.h"

#include <algorithm>
#include <vector>

#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Session.h"
#include "quorvel/game/Room1.h"
#include "quorvel/game/Room10.h"
#include "quorvel/game/Room11.h"
#include "quorvel/game/Room12.h"
#include "quorvel/game/Room13.h"
#include "quorvel/game/Room14.h"
#include "quorvel/game/Room15.h"
#include "quorvel/game/Room16.h"
#include "quorvel/game/Room17.h"
#include "quorvel/game/Room18.h"
#include "quorvel/game/Room2.h"
#include "quorvel/game/Room3.h"
#include "quorvel/game/Room4.h"
#include "quorvel/game/Room5.h"
#include "quorvel/game/Room6.h"
#include "quorvel/game/Room7.h"
#include "quorvel/game/Room8.h"
#include "quorvel/game/Room9.h"
#include "quorvel/game/RoomSpecial1.h"
#include "quorvel/sounds/SoundsRoom1.h"
#include "quorvel/sounds/SoundsRoom10.h"
#include "quorvel/sounds/SoundsRoom11.h"
#include "quorvel/sounds/SoundsRoom12.h"
#include "quorvel/sounds/SoundsRoom13.h"
#include "quorvel/sounds/SoundsRoom14.h"
#include "quorvel/sounds/SoundsRoom15.h"
#include "quorvel/sounds/SoundsRoom16.h"
#include "quorvel/sounds/SoundsRoom17.h"
#include "quorvel/sounds/SoundsRoom18.h"
#include "quorvel/sounds/SoundsRoom2.h"
#include "quorvel/sounds/SoundsRoom3.h"
#include "quorvel/sounds/SoundsRoom4.h"
#include "quorvel/sounds/SoundsRoom5.h"
#include "quorvel/sounds/SoundsRoom6.h"
#include "quorvel/sounds/SoundsRoom7.h"
#include "quorvel/sounds/SoundsRoom8.h"
#include "quorvel/sounds/SoundsRoom9.h"
#include "quorvel/sounds/SoundsRoomSpecial1.h"

namespace quorvel::game {

namespace {

using namespace sounds;

// One token gives every name of a room: Room7 becomes the script name "Room7", the package
// "Rooms/Room7.zip", the builder for class Room7 and the sounds of class SoundsRoom7. A new room
// must keep to this naming. Its script class has to be constructible from a package and a seed,
// its sound class from nothing.
#define DRELMOOR_ROOM(level, Script) \
  RoomEntry { level, #Script, "Rooms/" #Script ".zip", &RoomEntry::buildWith<Script>, &RoomEntry::soundsOf<Sounds##Script> }

const RoomEntry kRooms[] = {
    DRELMOOR_ROOM(1, Room1),   DRELMOOR_ROOM(2, Room2),   DRELMOOR_ROOM(3, Room3),   DRELMOOR_ROOM(4, Room4),
    DRELMOOR_ROOM(5, Room5),   DRELMOOR_ROOM(6, Room6),   DRELMOOR_ROOM(7, Room7),   DRELMOOR_ROOM(8, Room8),
    DRELMOOR_ROOM(9, Room9),   DRELMOOR_ROOM(10, Room10), DRELMOOR_ROOM(11, Room11), DRELMOOR_ROOM(12, Room12),
    DRELMOOR_ROOM(13, Room13), DRELMOOR_ROOM(14, Room14), DRELMOOR_ROOM(15, Room15), DRELMOOR_ROOM(16, Room16),
    DRELMOOR_ROOM(17, Room17), DRELMOOR_ROOM(18, Room18),
    DRELMOOR_ROOM(core::GameConstants::SECRET_LEVEL, RoomSpecial1),
};

#undef DRELMOOR_ROOM

// Fails the build when a room is added without raising ROOM_COUNT, or the other way round. It
// checks the number of entries only, not that the levels differ.
static_assert(std::size(kRooms) == core::GameConstants::ROOM_COUNT + 1, "every numbered room and the secret room");

// The session's stand-ins.
struct StandIns {
  std::vector<RoomEntry> entries;
};

// Gives the address of the first match within the caller's own entries, not of a copy, or null
// when no entry has that level.
const RoomEntry* findIn(std::span<const RoomEntry> entries, int level) {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const RoomEntry& e) { return e.level == level; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::span<const RoomEntry> Rooms::all() { return kRooms; }

const RoomEntry* Rooms::find(int level) {
  // This pointer leads into the session's vector, so it holds only until the next standIn, which
  // may move or erase entries. Pointers from the constant table stay valid for the whole run.
  if (const RoomEntry* standIn = findIn(core::Session::get<StandIns>().entries, level)) return standIn;
  return findIn(kRooms, level);
}

void Rooms::standIn(const RoomEntry& entry) {
  auto& entries = core::Session::get<StandIns>().entries;
  std::erase_if(entries, [&](const RoomEntry& e) { return e.level == entry.level; });
  entries.push_back(entry);
}

}  // namespace quorvel::game
