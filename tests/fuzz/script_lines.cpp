// Lines of a drelmoor-script script, against the whole game on its
// generated data, each input on a fresh store: every command, the running
// game's among them, with the arguments as given. Two things are held in so
// that the fuzzer stays in its folder and keeps its pace: a screenshot goes
// to the scratch folder under the file name given, and a wait longer than
// two seconds waits two.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ScriptCommands.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"
#include "runtime/ScriptDriver.h"

namespace {

namespace fs = std::filesystem;
using runtime::ScriptDriver;

constexpr std::size_t kMaxLines = 32;

fs::path storage() { return fuzzsupport::scratch() / "storage"; }

runtime::HeadlessHost& host() {
  static runtime::HeadlessHost host(960, 640);
  return host;
}

// The line with its screenshot file and its wait held in, as said above.
std::string heldIn(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  double seconds = 0;
  if (words.size() == 2 && words[0] == "wait" && ScriptDriver::number(words[1], seconds) && seconds > 2)
    words[1] = std::to_string(2);
  if (words.size() == 2 && words[0] == "screenshot") {
    const std::string name = fs::path(words[1]).filename().string();
    words[1] = (fuzzsupport::scratch() / "shots" / (name.empty() || name == "." || name == ".." ? "shot" : name)).string();
  }
  std::string out;
  for (const std::string& word : words) {
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fs::create_directories(fuzzsupport::scratch() / "shots");
  runtime::Files::setStorageDirectory(storage());
  host();
  drelmoor_script::ScriptCommands::startGame(DRELMOOR_DEV_DATA_DIR, 960, 640);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvel::viewFramework::progressStore::ProgressStore::close();
  std::error_code ignored;
  fs::remove_all(storage(), ignored);
  fs::create_directories(storage(), ignored);

  std::ostringstream out;
  ScriptDriver driver(host(), out);
  drelmoor_script::ScriptCommands commands(driver);
  std::istringstream script{std::string(fuzzsupport::text(data, size))};
  std::size_t lines = 0;
  for (std::string line; lines < kMaxLines && std::getline(script, line); ++lines) driver.runLine(heldIn(line));
  return 0;
}
