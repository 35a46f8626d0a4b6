// Every test runs headless and silent, however the test program is started:
// SDL reads these before any test opens a window or an audio device.
#include <cstdlib>

namespace {

const bool headless = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

}  // namespace
