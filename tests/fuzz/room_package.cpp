// A room or menu resource package: a ZIP archive of pictures and its list
// of captions, lettered as the game letters them.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvel/game/GameFonts.h"
#include "quorvel/util/packageFormats/SwfPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorvel::util::packageFormats::SwfPackage;
  const auto file = fuzzsupport::writeFile("Room1.zip", data, size);
  SwfPackage package({.defer = [](std::function<void()> done) { done(); }, .keepInMemory = false, .traceLoads = false,
                       .letter = &quorvel::game::GameFonts::caption});
  package.load(file.string(), [](bool) {});
  fuzzsupport::settle();
  for (const char* name : {"Room1Main_door", "a", ""}) package.createBitmap(name);
  package.dispose();
  return 0;
}
