// The room factory of Game: room script classes by name, and building a
// room with its resource file, seed, number, level display and skin.
#include <map>

#include <SDL_keycode.h>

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

std::map<std::string, Game::RoomConstructor>& roomClasses() {
  static std::map<std::string, Game::RoomConstructor> classes;
  return classes;
}

// While the room is on the stage, the End key finishes it (debug builds).
void listenForFinishKey(const std::shared_ptr<Room>& room) {
  auto key = std::make_shared<runtime::Listener>();
  const std::weak_ptr<Room> weak = room;
  room->addEventListener(runtime::Event::ADDED_TO_STAGE, weak, [weak, key](runtime::Event& event) {
    auto room = weak.lock();
    if (!room || event.target() != room.get() || !room->stage()) return;
    *key = room->stage()->addEventListener(runtime::KeyboardEvent::KEY_DOWN, [weak](runtime::Event& event) {
      auto room = weak.lock();
      if (room && Game::debugKeys() && static_cast<runtime::KeyboardEvent&>(event).keyCode == SDLK_END) room->finishRoom();
    });
  });
  room->addEventListener(runtime::Event::REMOVED_FROM_STAGE, weak, [weak, key](runtime::Event& event) {
    if (event.target() == weak.lock().get()) key->reset();
  });
}

std::shared_ptr<Room> buildRoom(const std::string& prefix, const std::string& className, int number,
                                const Game::Package& package, const std::shared_ptr<Skin>& skin) {
  const bool special = className == "RoomSpecial";
  const std::string fullName = prefix + std::to_string(number);
  const int seed = special ? 100 + number : number;
  std::shared_ptr<Room> room;
  if (const auto found = roomClasses().find(fullName); found != roomClasses().end()) {
    room = found->second(package, seed);
  } else {
    runtime::trace("NOTE(Belvik): Room class doesn't exist - " + fullName);
    room = std::make_shared<Room>(package, seed);
  }
  room->setRoomNumber(number);
  room->levelNumber().setLevel(special ? LevelNumber::LEVEL_SPECIAL : number);
  listenForFinishKey(room);
  room->setSkin(skin);
  return room;
}

}  // namespace

void Game::registerRoomClass(const std::string& fullName, RoomConstructor constructor) {
  roomClasses()[fullName] = std::move(constructor);
}

bool Game::roomClassExists(const std::string& prefix, int number) {
  return roomClasses().contains(prefix + std::to_string(number));
}

void Game::createRoom(const std::string& prefix, int number, std::shared_ptr<Skin> skin, RoomReady onRoomReady) {
  const auto colons = prefix.find("::");
  const std::string className = colons == std::string::npos ? prefix : prefix.substr(colons + 2);
  const std::string fileName = "Rooms/" + className + std::to_string(number) + ".zip";

  setCurrentRoom(className == "RoomSpecial" ? SECRET_ROOM : number);
  setCurAnsState();

  if (!core::Platform::fileExists(fileName)) {
    runtime::trace("Room swf not found: " + fileName);
    const auto room = buildRoom(prefix, className, number, nullptr, skin);
    if (onRoomReady) onRoomReady(room);
    return;
  }
  auto package = std::make_shared<SwfPackage>();
  package->load(core::Platform::resolvePath(fileName),
                [=, package = package](bool ready) {
                  if (!ready) runtime::trace("Room package failed to load, building the room without pictures: " + fileName);
                  // Built on a later turn, a room script that fails has no caller to
                  // throw to: the host hears of no room instead.
                  std::shared_ptr<Room> room;
                  try {
                    room = buildRoom(prefix, className, number, ready ? Game::Package(package) : nullptr, skin);
                  } catch (const std::exception& error) {
                    runtime::trace("NOTE(Belvik): " + className + std::to_string(number) + " not built: " + error.what());
                  }
                  if (onRoomReady) onRoomReady(room);
                });
}

}  // namespace quorvel::escapes
