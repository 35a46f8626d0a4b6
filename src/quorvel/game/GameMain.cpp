#include "quorvel/game/GameMain.h"

#include <memory>

#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/export/ExporterSupport.h"
#include "quorvel/game/GameFonts.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/game/Rooms.h"
#include "quorvel/language/Language.h"
#include "quorvel/util/packageFormats/SwfPackage.h"

namespace quorvel::game {

using core::Configuration;
using core::Platform;

void GameMain::init() {
  language::Language::shared().loadStartLanguage(language::Language::queryCurrentLanguageCode(),
                                                 Platform::virtualApplicationDirectory());
  GameFonts::init();
  Configuration::init(Platform::virtualApplicationDirectory(), Configuration::homeDirectory());
  loadBuiltInPictures();
}

std::string GameMain::alreadyRunningLine() {
  auto& language = language::Language::shared();
  if (!language.activeLanguage())
    language.loadStartLanguage(language::Language::queryCurrentLanguageCode(), Platform::virtualApplicationDirectory());
  return language.getText("mAlreadyRunning");
}

void GameMain::loadBuiltInPictures() {
  // The item column and the level number were compiled into the original
  // program; here the menu package holds their pictures, there once it has
  // loaded (the menus wait for the same read before their first screen).
  auto pictures = std::make_shared<util::packageFormats::SwfPackage>(&GameFonts::caption);
  pictures->load(Platform::resolvePath(MENU_PACKAGE), [](bool) {});
  export_::ExporterSupport::setBuiltInPictures(pictures);
}

void GameMain::createRoom(int level, escapes::Game::RoomReady onReady) {
  escapes::Game::RoomScript script;
  // Levels from 666 up are the secret rooms, counted from 1.
  script.secret = level >= SPECIAL_ROOM;
  script.number = script.secret ? level - SPECIAL_ROOM + 1 : level;
  const RoomEntry* entry = Rooms::find(level);
  const std::string name =
      entry ? entry->script : (script.secret ? "RoomSpecial" : "Room") + std::to_string(script.number);
  script.className = std::string(ROOM_CLASS_PACKAGE) + name;
  script.package = entry ? entry->package : "Rooms/" + name + ".zip";
  if (entry) script.construct = entry->build;
  if (entry && entry->sounds) script.sounds = entry->sounds();
  escapes::Game::createRoom(std::move(script), std::make_shared<GameSkin>(), std::move(onReady));
}

}  // namespace quorvel::game
