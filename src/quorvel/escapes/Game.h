#pragma once
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/core/GameConstants.h"
#include "runtime/System.h"

namespace runtime {
class Sound;
}

namespace quorvel::export_ {
class ExporterSupportSound;
}

namespace quorvel::util::packageFormats {
class IPackage;
}

namespace quorvel::escapes {

class Room;
class Skin;

// The escape engine's state: which room is current and how far the player
// has come through that room's walkthrough steps (the session's, in State).
//
// Every room has a fixed list of steps. A step is open (0), done by the
// player (-1) or revealed by a tip (1); the first mark wins. The room runtime
// and the inventory report what happens, and the trigger tables below decide
// which step that completes.
class Game {
 public:
  static constexpr int ROOM_COUNT = core::GameConstants::STEP_ROOM_COUNT;  // rooms 1 to 18, then the secret room
  static constexpr int SECRET_ROOM = core::GameConstants::SECRET_STEP_ROOM;
  static constexpr int STEP_OPEN = 0;
  static constexpr int STEP_DONE = -1;
  static constexpr int STEP_REVEALED = 1;

  // The steps of room k + 1 in entry k; the secret room's steps last.
  static const std::array<std::span<const std::string_view>, ROOM_COUNT> answerAry;

  // The engine's part of the session.
  struct State {
    int currentRoom = 1;
    std::vector<int> answerState;
    bool debugKeys = runtime::System::isDebugBuild();
    runtime::Sound* soundLibrary = nullptr;  // see Room::soundLibrary
  };
  static State& state();

  // The room whose steps are current: 1 to 18, or 19 for the secret room.
  static int currentRoom() { return state().currentRoom; }
  static void setCurrentRoom(int room) { state().currentRoom = room; }

  // One trigger: a key and the step of its room that it completes.
  struct Trigger {
    std::string_view key;
    unsigned step;
  };
  // Sorted by key, each key once. Object keys are "Document.object.show" or
  // "Document.object.hide"; item keys are asset names ("Room3Items_pump").
  static const std::span<const Trigger> objectTriggers;
  static const std::span<const Trigger> itemAddedTriggers;
  static const std::span<const Trigger> itemRemovedTriggers;

  // Starts the current room afresh: one open entry per step.
  static void setCurAnsState();
  // The live state list: later marks show through the same reference.
  static const std::vector<int>& getCurAnswerState();
  // The step texts of the current room; none for a room without a list
  // (the tutorial, or a level number outside 1 to 19).
  static std::span<const std::string_view> getCurAnswerTexts();
  // Marks a step done by the player; out-of-range indices are ignored.
  static void passAnswer(unsigned index);
  // Marks a step revealed by a tip; out-of-range indices are ignored.
  static void getAnswer(unsigned index);

  // A scene object really changed its shown state ("Room2Cave.diamond.hide").
  static void objectStateChanged(std::string_view key);
  // The inventory gained or lost the item with this asset name.
  static void itemAdded(std::string_view assetName);
  static void itemRemoved(std::string_view assetName);

  // The room factory: what it builds a room from. The game's table of
  // rooms fills it in for a level.
  using Package = std::shared_ptr<util::packageFormats::IPackage>;
  using RoomConstructor = std::function<std::shared_ptr<Room>(Package package, int seed)>;
  using SoundTable = std::shared_ptr<const export_::ExporterSupportSound>;
  using RoomReady = std::function<void(const std::shared_ptr<Room>& room)>;
  struct RoomScript {
    // The script class's full name ("quorvel.game::Room7"), for the traces.
    std::string className;
    // Its resource file in the data directory ("Rooms/Room7.zip").
    std::string package;
    // The room's number: its level, or 1 for the first secret room.
    int number = 0;
    // A secret room: seeded 100 + number, with the secret room's steps and
    // the special level display.
    bool secret = false;
    // Builds the script; none: the bare Room (traced).
    RoomConstructor construct;
    // The room's sound tables, its own first: set once the script is built,
    // before the room is on the display.
    std::vector<SoundTable> sounds;
  };

  // Makes the steps of that room current, loads its resource file when
  // there is one, builds the room with its seed, number, level display,
  // sounds and skin, and hands it to onRoomReady: at once without a file,
  // else when the file has loaded (or failed to: the room is then built
  // without pictures). A room script that throws throws to the caller when
  // built at once; built after its file, it is traced and onRoomReady gets
  // no room.
  static void createRoom(RoomScript script, std::shared_ptr<Skin> skin, RoomReady onRoomReady);

  // Whether the End key finishes the room on the stage (debug builds).
  static bool debugKeys() { return state().debugKeys; }
  static void setDebugKeys(bool on) { state().debugKeys = on; }
};

}  // namespace quorvel::escapes
