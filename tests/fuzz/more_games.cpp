// The more-games catalogue (IconsForOtherGames/moregames.xml), the
// downloaded copy in the storage folder: the lists of games and featured
// games, and the icons and titles they name.
#include <cstdint>

#include "FuzzSupport.h"
#include "quorvel/core/Platform.h"
#include "quorvel/moreGames/GameIconManager.h"
#include "runtime/Files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace quorvel;
  runtime::Files::setStorageDirectory(fuzzsupport::scratch() / "storage");
  std::filesystem::create_directories(fuzzsupport::scratch() / "installed" / "Data");
  core::Platform::setApplicationDirectory((fuzzsupport::scratch() / "installed").string());
  core::Platform::init(core::Platform::APP_STORE);
  auto& manager = moreGames::GameIconManager::shared();
  manager.init("moregames.xml");
  manager.random = [] { return 0.5; };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorvel::moreGames::GameIconManager;
  fuzzsupport::writeFile("storage/IconsForOtherGames/moregames.xml", data, size);
  auto& manager = GameIconManager::shared();
  manager.getMoreGamesIcons([](const std::vector<GameIconManager::Icon>&) {}, 3);
  manager.getFeaturedGameIcon([](const GameIconManager::Icon&) {});
  fuzzsupport::settle();
  return 0;
}
