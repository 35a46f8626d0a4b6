#include "quorvel/game/GameMain.h"

#include <memory>

#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/game/GameFonts.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/game/Room2.h"
#include "quorvel/game/Room5.h"
#include "quorvel/language/Language.h"

namespace quorvel::game {

using core::Configuration;
using core::Platform;

namespace {

// Every room script, named so that the program holds it and its registration.
[[gnu::used]] const bool* const roomScripts[] = {&Room2::registered, &Room5::registered};

}  // namespace

void GameMain::init() {
  language::Language::shared().loadStartLanguage(language::Language::queryCurrentLanguageCode(),
                                                 Platform::virtualApplicationDirectory());
  GameFonts::init();
  Configuration::init(Platform::virtualApplicationDirectory(), Configuration::homeDirectory());
}

void GameMain::createRoom(int level, escapes::Game::RoomReady onReady) {
  auto skin = std::make_shared<GameSkin>();
  if (level >= SPECIAL_ROOM) {
    escapes::Game::createRoom(ROOM_SPECIAL_PREFIX, level - 665, std::move(skin), std::move(onReady));
  } else {
    escapes::Game::createRoom(ROOM_PREFIX, level, std::move(skin), std::move(onReady));
  }
}

bool GameMain::doesRoomExist(int n) { return escapes::Game::roomClassExists(ROOM_PREFIX, n); }

bool GameMain::doesRoomSpecialExist(int n) { return escapes::Game::roomClassExists(ROOM_SPECIAL_PREFIX, n); }

}  // namespace quorvel::game
