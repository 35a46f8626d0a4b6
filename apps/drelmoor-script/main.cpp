// Drives the game headless from a script of commands:
//   drelmoor-script [--screen WxH] [--data DIR] [--storage DIR] [SCRIPT]
// reading standard input when no script file is named. SIGTERM or SIGINT
// stops it after the command under way (a wait ends early), with the exit
// status 128 + the signal's number.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "quorvel/core/Session.h"
#include "ScriptCommands.h"
#include "quorvel/game/GameMain.h"
#include "runtime/Files.h"
#include "runtime/FolderLock.h"
#include "runtime/HeadlessHost.h"
#include "runtime/ScriptDriver.h"
#include "runtime/TerminationSignals.h"

namespace {

struct Options {
  int width = 960, height = 640;
  std::filesystem::path data;  // the game's data folder; "Data" beside the program by default
  std::filesystem::path storage;
  std::string script;
};

bool parseSize(std::string_view text, int& w, int& h) {
  return std::sscanf(std::string(text).c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--screen" && hasValue) {
      if (!parseSize(argv[++i], o.width, o.height)) return false;
    } else if (arg == "--data" && hasValue) {
      o.data = argv[++i];
    } else if (arg == "--storage" && hasValue) {
      o.storage = argv[++i];
    } else if (!arg.starts_with("--") && o.script.empty()) {
      o.script = arg;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: drelmoor-script [--screen WxH] [--data DIR] [--storage DIR] [SCRIPT]\n";
    return 2;
  }
  if (!options.storage.empty()) runtime::Files::setStorageDirectory(options.storage);
  runtime::TerminationSignals::install();

  runtime::HeadlessHost host(options.width, options.height);
  quorvel::core::Session session;  // the run's state, until the program ends
  drelmoor_script::ScriptCommands::startGame(
      (options.data.empty() ? runtime::Files::installDirectory() / "Data" : options.data).string(), options.width, options.height);
  // One game at a time keeps its progress in the storage folder.
  const runtime::FolderLock storage(runtime::Files::storageDirectory());
  if (storage.heldElsewhere()) {
    std::cerr << "drelmoor-script: " << quorvel::game::GameMain::alreadyRunningLine() << '\n';
    return 3;
  }
  runtime::ScriptDriver driver(host, std::cout);
  drelmoor_script::ScriptCommands commands(driver);
  if (options.script.empty()) {
    driver.run(std::cin);
  } else {
    std::ifstream in(options.script);
    if (!in) {
      std::cerr << "drelmoor-script: cannot read " << options.script << '\n';
      return 2;
    }
    driver.run(in);
  }
  if (const int signal = runtime::TerminationSignals::received()) {
    std::cout.flush();
    std::cerr << "drelmoor-script: stopped by signal " << signal << '\n';
    return 128 + signal;
  }
  return commands.roomFailed() ? 1 : 0;
}
