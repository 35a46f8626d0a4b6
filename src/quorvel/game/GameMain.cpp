#include "quorvel/game/GameMain.h"

#include <memory>

#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/export/ExporterSupport.h"
#include "quorvel/game/GameFonts.h"
#include "quorvel/game/GameSkin.h"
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
#include "quorvel/language/Language.h"
#include "quorvel/util/packageFormats/SwfPackage.h"

namespace quorvel::game {

using core::Configuration;
using core::Platform;

namespace {

// Every room script, named so that the program holds it and its registration.
[[gnu::used]] const bool* const roomScripts[] = {&Room1::registered, &Room2::registered, &Room3::registered,
                                                 &Room4::registered, &Room5::registered, &Room6::registered,
                                                 &Room7::registered, &Room8::registered, &Room9::registered,
                                                 &Room10::registered, &Room11::registered, &Room12::registered,
                                                 &Room13::registered, &Room14::registered, &Room15::registered,
                                                 &Room16::registered, &Room17::registered, &Room18::registered,
                                                 &RoomSpecial1::registered};

}  // namespace

void GameMain::init() {
  language::Language::shared().loadStartLanguage(language::Language::queryCurrentLanguageCode(),
                                                 Platform::virtualApplicationDirectory());
  GameFonts::init();
  Configuration::init(Platform::virtualApplicationDirectory(), Configuration::homeDirectory());
  loadBuiltInPictures();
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
