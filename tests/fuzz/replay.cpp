// The replay record of an unfinished room, as the store hands it back: the
// first byte picks the room (1 to 18, then the secret room), the rest is the
// record, loaded into a fresh room and then played on for a second and a half.
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameFonts.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/language/Language.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace {

runtime::Runtime& stage() {
  static runtime::Runtime runtime(960, 640);
  return runtime;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace quorvel;
  stage();
  // The rooms are built without their pictures (the scratch folder has no
  // packages), with the English lines and the game's fonts.
  std::filesystem::create_directories(fuzzsupport::scratch() / "Data");
  core::Platform::setApplicationDirectory(fuzzsupport::scratch().string());
  core::Platform::init(core::Platform::APP_STORE);
  language::Language::shared().loadStartLanguage("en", DRELMOOR_DEV_DATA_DIR);
  game::GameFonts::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  if (size == 0) return 0;
  const int pick = data[0] % 19;
  const int level = pick == 18 ? game::GameMain::SPECIAL_ROOM : pick + 1;
  std::shared_ptr<escapes::Room> room;
  game::GameMain::createRoom(level, [&](const std::shared_ptr<escapes::Room>& built) { room = built; });
  if (!room) __builtin_trap();  // built at once without a package
  runtime::Runtime& runtime = stage();
  runtime.stage().addChild(room);
  room->loadFromReplay(escapes::Room::Bytes(data + 1, data + size));
  for (int frame = 0; frame < 90; ++frame) runtime.advance(1.0 / 60);
  runtime.stage().removeChild(room);
  room->dispose();
  runtime.advance(1.0 / 60);
  return 0;
}
