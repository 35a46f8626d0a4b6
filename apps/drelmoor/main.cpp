// The game in a window, or headless:
//   drelmoor [--storage DIR] [--window WxH] [--fullscreen] [--headless --frames N --screenshot FILE]
// The window opens at the size it had when it was last closed, 1136 by 640
// the first time, unless --window names another (800 by 480 at least).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <string>
#include <string_view>

#include "quorvel/Main.h"
#include "quorvel/core/Platform.h"
#include "quorvel/core/Session.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/view/level/LevelSelect.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/FolderLock.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"
#include "runtime/Window.h"

namespace {

using quorvel::viewFramework::progressStore::ProgressStore;

// The widest layout the screens are designed for, and the smallest window
// the game is played in.
constexpr int kWidth = 1136, kHeight = 640;
constexpr int kMinWidth = 800, kMinHeight = 480;

struct Options {
  std::optional<ProgressStore::WindowSize> window;
  bool fullScreen = false;
  bool headless = false;
  long frames = 1;
  std::string screenshot;
  std::filesystem::path storage;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullScreen = true;
    } else if (arg == "--window" && hasValue) {
      int w = 0, h = 0;
      char end = 0;
      if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &end) != 2) return false;
      if (w < kMinWidth || h < kMinHeight) return false;
      o.window = ProgressStore::WindowSize{w, h};
    } else if (arg == "--frames" && hasValue) {
      char* end = nullptr;
      o.frames = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || o.frames < 0) return false;
    } else if (arg == "--screenshot" && hasValue) {
      o.screenshot = argv[++i];
    } else if (arg == "--storage" && hasValue) {
      o.storage = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// The game on the host's stage until `run` returns; its room goes before the host.
template <class Run>
void play(runtime::Stage& stage, Run run) {
  runtime::Sound sound;
  quorvel::escapes::Room::setSoundLibrary(&sound);
  stage.addChild(quorvel::Main::create());
  run();
  quorvel::view::level::LevelSelect::endRun();
  stage.removeChildren();
  quorvel::escapes::Room::setSoundLibrary(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: drelmoor [--storage DIR] [--window WxH] [--fullscreen] [--headless --frames N --screenshot "
                 "FILE]\n(a window is at least %dx%d)\n",
                 kMinWidth, kMinHeight);
    return 2;
  }
  if (!options.storage.empty()) runtime::Files::setStorageDirectory(options.storage);
  quorvel::core::Session session;  // the run's state, until the program ends
  // The game's "Data" folder lies beside this program.
  quorvel::core::Platform::setApplicationDirectory(runtime::Files::installDirectory().string());
  // One game at a time keeps its progress in the storage folder.
  const runtime::FolderLock storage(runtime::Files::storageDirectory());
  if (storage.heldElsewhere()) {
    const std::string line = quorvel::game::GameMain::alreadyRunningLine();
    std::fprintf(stderr, "drelmoor: %s\n", line.c_str());
    if (!options.headless) runtime::Window::showMessage("Drelmoor", line);
    return 3;
  }
  if (storage.outcome() == runtime::FolderLock::Outcome::Unavailable)
    runtime::trace("drelmoor: the storage folder cannot be held (" + storage.problem() + ")");

  constexpr ProgressStore::WindowSize designed{kWidth, kHeight};
  if (options.headless) {
    const ProgressStore::WindowSize size = options.window.value_or(designed);
    runtime::HeadlessHost host(size.width, size.height);
    bool written = true;
    play(host.stage(), [&] {
      host.wait(double(options.frames) * runtime::HeadlessHost::FRAME);
      if (options.screenshot.empty()) return;
      auto shot = host.screenshot(options.screenshot);
      if (!shot) runtime::trace("drelmoor: cannot write " + options.screenshot + ": " + shot.error());
      written = bool(shot);
    });
    return written ? 0 : 1;
  }
  ProgressStore::WindowSize size = options.window.value_or(ProgressStore::windowSize().value_or(designed));
  size = {std::max(size.width, kMinWidth), std::max(size.height, kMinHeight)};
  runtime::Window window("Drelmoor", size.width, size.height, options.fullScreen);
  if (!window.ok()) return 1;
  window.setMinimumSize(kMinWidth, kMinHeight);
  play(window.stage(), [&] { window.run(); });
  ProgressStore::setWindowSize({window.windowedWidth(), window.windowedHeight()});
  return 0;
}
