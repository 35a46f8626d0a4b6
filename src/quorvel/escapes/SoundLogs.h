#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/Sprite.h"

namespace quorvel::escapes {

// Debug overlay: the last gameplay messages, green when a sound answered them.
class SoundLogs : public runtime::Sprite {
 public:
  static constexpr int SOUND_LINES = 14;

  struct Line {
    std::string message;
    bool matched = false;
  };

  static std::shared_ptr<SoundLogs> create();
  SoundLogs();

  void add(const std::string& message, bool matched = false);
  // Copies the whole history, one message a line, to the clipboard.
  void copySoundLog() const;

  const std::vector<Line>& shownLines() const { return shown_; }         // newest first
  const std::vector<std::string>& history() const { return history_; }  // oldest first

 private:
  void rebuild();
  std::shared_ptr<runtime::Sprite> makeLine(const Line& line);

  std::vector<Line> shown_;
  std::vector<std::string> history_;
  runtime::Listeners lineListeners_;
};

}  // namespace quorvel::escapes
