// The room factory of Game: building a room with its resource file, seed,
// number, level display, sounds and skin.

#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/LevelNumber.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/Skin.h"
#include "quorvel/util/packageFormats/SwfPackage.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

namespace {

using util::packageFormats::SwfPackage;

// While the room is on the stage, the End key finishes it (debug builds).
void listenForFinishKey(const std::shared_ptr<Room>& room) {
  // Both handlers share this holder: one puts the stage's key listener in it, the other empties it
  // when the room leaves. The handlers hold the room weakly, so they don't keep it alive.
  auto key = std::make_shared<runtime::Listener>();
  const std::weak_ptr<Room> weak = room;
  room->addEventListener(runtime::Event::ADDED_TO_STAGE, weak, [weak, key](runtime::Event& event) {
    auto room = weak.lock();
    // An event whose target is some other object, such as a child, is passed over.
    if (!room || event.target() != room.get() || !room->stage()) return;
    *key = room->stage()->addEventListener(runtime::KeyboardEvent::KEY_DOWN, [weak](runtime::Event& event) {
      auto room = weak.lock();
      const auto key = static_cast<runtime::KeyboardEvent&>(event).keyCode;
      // The flag is read at each key press, so setDebugKeys also acts on a room already shown.
      if (room && Game::debugKeys() && key == runtime::KeyboardEvent::END) room->finishRoom();
    });
  });
  room->addEventListener(runtime::Event::REMOVED_FROM_STAGE, weak, [weak, key](runtime::Event& event) {
    if (event.target() == weak.lock().get()) key->reset();
  });
}

std::shared_ptr<Room> buildRoom(const Game::RoomScript& script, const Game::Package& package,
                                const std::shared_ptr<Skin>& skin) {
  const int seed = script.secret ? 100 + script.number : script.number;
  std::shared_ptr<Room> room;
  if (script.construct) {
    room = script.construct(package, seed);
  } else {
    runtime::trace("NOTE(Belvik): Room class doesn't exist - " + script.className);
    room = std::make_shared<Room>(package, seed);
  }
  // From here on the finished object is set up, so a room script's constructor can't yet rely on
  // its sounds, number, level display or skin.
  room->setSoundHandlers(script.sounds);
  room->setRoomNumber(script.number);
  room->levelNumber().setLevel(script.secret ? LevelNumber::LEVEL_SPECIAL : script.number);
  listenForFinishKey(room);
  room->setSkin(skin);
  return room;
}

}  // namespace

void Game::createRoom(RoomScript script, std::shared_ptr<Skin> skin, RoomReady onRoomReady) {
  // setCurAnsState makes its list for the current room, so the room number comes first. Both
  // precede the build, so a step reported by the room's constructor lands in the new list.
  setCurrentRoom(script.secret ? SECRET_ROOM : script.number);
  setCurAnsState();

  // Copied because script is moved into the callback below, while the name is still needed for the
  // path and the traces.
  const std::string fileName = script.package;
  if (!core::Platform::fileExists(fileName)) {
    runtime::trace("Room swf not found: " + fileName);
    const auto room = buildRoom(script, nullptr, skin);
    if (onRoomReady) onRoomReady(room);
    return;
  }
  auto package = std::make_shared<SwfPackage>();
  package->load(core::Platform::resolvePath(fileName),
                [=, script = std::move(script), package = package](bool ready) {
                  if (!ready) runtime::trace("Room package failed to load, building the room without pictures: " + fileName);
                  // Built on a later turn, a room script that fails has no caller to
                  // throw to: the host hears of no room instead.
                  std::shared_ptr<Room> room;
                  try {
                    room = buildRoom(script, ready ? Game::Package(package) : nullptr, skin);
                  } catch (const std::exception& error) {
                    // Cuts quorvel.game::Room7 to Room7; a name without a colon stays whole, as
                    // npos + 1 is 0.
                    runtime::trace("NOTE(Belvik): " + script.className.substr(script.className.rfind(':') + 1) +
                                   " not built: " + error.what());
                  }
                  if (onRoomReady) onRoomReady(room);
                });
}

}  // namespace quorvel::escapes
