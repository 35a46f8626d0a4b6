#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class HeadlessHost;

// Runs a script of commands, one a line: the first word names the command,
// the rest are its arguments. Blank lines and lines starting with "#" are
// skipped. A command that fails prints "error TEXT" and the script goes on.
// The host's commands are built in (wait SECONDS, click X Y, resize W H as
// a window resize does, screenshot FILE);
// the game adds its own with add().
class ScriptDriver {
 public:
  using Words = std::vector<std::string>;
  // Carries out a command's arguments; returns the error text, empty when
  // the command succeeded.
  using Command = std::function<std::string(const Words& args)>;

  ScriptDriver(HeadlessHost& host, std::ostream& out);

  // Adds a command, or replaces the one of that name.
  void add(const std::string& name, Command command);

  // Runs one line; false when it failed (its error is printed).
  bool runLine(std::string_view line);
  // Runs every line, until the input ends or a termination signal asks the
  // program to stop (TerminationSignals); gives the number of lines that
  // failed.
  int run(std::istream& in);

  HeadlessHost& host() { return host_; }
  // Where commands print their output.
  std::ostream& out() { return out_; }

  // Parses a real number or an integer argument; false when it is not one.
  static bool number(const std::string& word, double& value);

 private:
  HeadlessHost& host_;
  std::ostream& out_;
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace runtime
