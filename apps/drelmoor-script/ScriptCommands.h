#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/ScriptDriver.h"
#include "runtime/Sound.h"

namespace quorvel {
class Main;
}
namespace quorvel::escapes {
class Room;
}

namespace drelmoor_script {

// The game's commands of the script driver: builds rooms by level as the
// level selection does, taps their objects, items, dialogue and back button,
// loads replays and prints what happens, one line each:
//   message M, sound ID, event roomChanged, event found ID, event NAME
//   (roomFinished or another exit event), line KEY, and sdk NAME ARG for
//   every call into the native SDK (ARG the text or JSON sent, or -);
// and on "state": scene, inventory, selected, found, tips and replay; in
// the running game what the in-game menu and the vault door show and the
// stored switches (menu, door and options lines); then the stored progress. "start" runs the game itself from Main to the cover
// (its rooms come through level selection), "restart" ends it and starts it
// again on the same storage, "tap" reaches the shown screens too (the
// in-game overlay among them) and "room N" launches the level through level
// selection. "targets" prints "target DOC.OBJECT X Y W H" for every object
// on screen that a click at the middle of what shows of it reaches (window
// pixels, topmost first); tap takes these names too ("#room.#back" for the
// back button, "#actor.background" for the dialogue box). After a "resize"
// the game lays itself out for the new size.
class ScriptCommands {
 public:
  // The game's start-up as far as the driver needs it: platform, data
  // directory, language, fonts, configuration and screen size.
  static void startGame(const std::string& dataDirectory, int screenWidth, int screenHeight);

  explicit ScriptCommands(runtime::ScriptDriver& driver);
  ~ScriptCommands();
  ScriptCommands(const ScriptCommands&) = delete;
  ScriptCommands& operator=(const ScriptCommands&) = delete;

  // Whether a "room" or "load" could not build its room.
  bool roomFailed() const { return roomFailed_; }
  const std::shared_ptr<quorvel::escapes::Room>& room() const { return room_; }

 private:
  using Words = runtime::ScriptDriver::Words;

  std::string buildRoom(int level);
  std::string launchRoom(int level);
  void host(const std::shared_ptr<quorvel::escapes::Room>& room);
  void listenTo(const std::shared_ptr<quorvel::escapes::Room>& room);
  std::string tapScreen(const std::string& documentName, const std::string& objectName);
  void endGame();
  void listenForFinish(const std::string& eventName);
  void onMessage(const std::string& message);
  void print(const std::string& line);
  void flushSounds();

  std::string roomCommand(const Words& args);
  std::string diamondsCommand(const Words& args);
  std::string tapCommand(const Words& args);
  std::string itemCommand(const Words& args);
  std::string actorCommand(const Words& args);
  std::string backCommand(const Words& args);
  std::string loadCommand(const Words& args);
  std::string stateCommand(const Words& args);
  void roomState();
  void gameState();
  void progressState();
  std::string targetsCommand(const Words& args);
  bool tapTarget(const std::string& name);
  std::string startCommand(const Words& args);
  std::string restartCommand(const Words& args);

  runtime::ScriptDriver& driver_;
  runtime::Sound sound_;
  std::shared_ptr<quorvel::escapes::Room> room_;
  std::shared_ptr<quorvel::Main> main_;  // the running game, after "start"
  int level_ = 0;
  bool roomFailed_ = false;
  std::vector<int> diamonds_;
  std::vector<std::string> pendingSounds_;  // played while a message is handled, printed after it
  std::set<std::string> finishEvents_;
  runtime::Listeners listeners_;
  runtime::Listener sdkCalls_;
  runtime::Listener resize_;
};

}  // namespace drelmoor_script
