// The game in a 960 by 640 window, or headless:
//   drelmoor [--storage DIR] [--headless --frames N --screenshot FILE]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "quorvel/Main.h"
#include "quorvel/core/Platform.h"
#include "quorvel/core/Session.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/view/level/LevelSelect.h"
#include "runtime/Files.h"
#include "runtime/FolderLock.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"
#include "runtime/Window.h"

namespace {

constexpr int kWidth = 960, kHeight = 640;

struct Options {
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
    std::fprintf(stderr, "usage: drelmoor [--storage DIR] [--headless --frames N --screenshot FILE]\n");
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

  if (options.headless) {
    runtime::HeadlessHost host(kWidth, kHeight);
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
  runtime::Window window("Drelmoor", kWidth, kHeight);
  if (!window.ok()) return 1;
  play(window.stage(), [&] { window.run(); });
  return 0;
}
