/*
 * Turns each line of a text script into a call of a named function. The constructor fills the
 * command table with built-ins that act on the host; run feeds lines to runLine, which splits them
 * at white space, looks up the first word and passes on the rest. Failure travels as text: a
 * command's non-empty string is printed and counted, and the script carries on.
 */
#include "runtime/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "runtime/HeadlessHost.h"
#include "runtime/Stage.h"
#include "runtime/TerminationSignals.h"

namespace runtime {

ScriptDriver::ScriptDriver(HeadlessHost& host, std::ostream& out) : host_(host), out_(out) {
  add("wait", [this](const Words& args) -> std::string {
    // Infinity is read as a number here, to be refused as too long.
    double seconds = 0;
    // A wrong argument count yields a ready-made failure, so the test below stops at the error
    // code and never touches args[0].
    const auto read = args.size() == 1 ? std::from_chars(args[0].data(), args[0].data() + args[0].size(), seconds)
                                       : std::from_chars_result{nullptr, std::errc::invalid_argument};
    // The end pointer refuses trailing text such as "5s". Writing !(seconds >= 0) also refuses
    // NaN, which seconds < 0 would let through.
    if (read.ec != std::errc() || read.ptr != args[0].data() + args[0].size() || !(seconds >= 0))
      return "wait needs SECONDS, a number of 0 or more";
    if (seconds > HeadlessHost::MAX_WAIT)
      return "wait " + args[0] + " is longer than the longest wait, " + std::to_string(int(HeadlessHost::MAX_WAIT)) +
             " seconds";
    host_.wait(seconds);
    return {};
  });
  add("click", [this](const Words& args) -> std::string {
    double x = 0, y = 0;
    if (args.size() != 2 || !number(args[0], x) || !number(args[1], y)) return "click needs X Y";
    host_.click(x, y);
    return {};
  });
  add("resize", [this](const Words& args) -> std::string {
    int width = 0, height = 0;
    // Parsing must use up the word: "1.5" stops at the dot and fails, and a number too large for
    // int fails by its error code.
    const auto whole = [](const std::string& word, int& value) {
      auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
      return ec == std::errc() && ptr == word.data() + word.size() && value > 0;
    };
    if (args.size() != 2 || !whole(args[0], width) || !whole(args[1], height)) return "resize needs W H, whole numbers above 0";
    host_.stage().setSize(width, height);
    return {};
  });
  add("screenshot", [this](const Words& args) -> std::string {
    if (args.size() != 1) return "screenshot needs FILE";
    Result<void> written = host_.screenshot(args[0]);
    return written ? std::string() : written.error();
  });
}

void ScriptDriver::add(const std::string& name, Command command) { commands_[name] = std::move(command); }

bool ScriptDriver::runLine(std::string_view line) {
  // There is no quoting: a file name with a space arrives as two arguments, which screenshot
  // refuses.
  std::istringstream in{std::string(line)};
  Words words;
  for (std::string word; in >> word;) words.push_back(word);
  // Extracted words are never empty, so words[0][0] exists. A "#" counts only at the start of the
  // first word; later it is part of an argument.
  if (words.empty() || words[0][0] == '#') return true;

  auto found = commands_.find(words[0]);
  std::string error = found == commands_.end()
                          ? "unknown command " + words[0]
                          : found->second(Words(words.begin() + 1, words.end()));
  if (error.empty()) return true;
  out_ << "error " << error << '\n';
  return false;
}

int ScriptDriver::run(std::istream& in) {
  int failed = 0;
  // The signal is tested before the read, so no further line is waited for once it has arrived.
  for (std::string line; !TerminationSignals::received() && std::getline(in, line);) {
    if (TerminationSignals::received()) break;  // the line may be cut short
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!runLine(line)) ++failed;
  }
  out_.flush();
  return failed;
}

bool ScriptDriver::number(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // from_chars also accepts "inf" and "nan", hence the finite test.
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace runtime
