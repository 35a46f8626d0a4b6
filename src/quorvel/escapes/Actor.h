#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/language/Language.h"
#include "runtime/Listener.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace quorvel::escapes {

// The guide's dialogue box, "#actor". Children: "background" (takes taps,
// holds the texts "dialogText" and "dialogContinue") and "portrait". The
// skin gives them their pictures, fonts and places.
class Actor : public runtime::Sprite {
 public:
  using Action = std::function<void()>;
  // Makes the action that delivers one line (key, tap-to-continue, completion).
  using LineBuilder = std::function<Action(const std::string& key, bool tapToContinue, Action onComplete)>;
  // Told the line key of every line delivered (the script driver prints them).
  using LineObserver = std::function<void(const std::string& key)>;

  static std::shared_ptr<Actor> create();
  Actor();

  const std::string& line() const { return dialogText_->text(); }
  void setLine(const std::string& text) { dialogText_->setText(text); }
  bool tapToContinue() const { return dialogContinue_->visible(); }
  void setTapToContinue(bool waits) { dialogContinue_->setVisible(waits); }

  // Shows one line. A line that waits completes on the next tap on the
  // background (after "actorClicked" is sent); one that doesn't, at once.
  void deliverLine(const std::string& text, bool tapToContinue, Action onComplete = {});
  // Told the key of every line of a chain (chainLines) as it is delivered.
  void setLineObserver(LineObserver observer) { lineObserver_ = std::move(observer); }
  // A mouse-up on the background, exactly as a tap delivers it.
  void simulateClick();

  const std::shared_ptr<runtime::Sprite>& background() const { return background_; }
  const std::shared_ptr<runtime::Sprite>& portrait() const { return portrait_; }
  const std::shared_ptr<runtime::TextField>& dialogText() const { return dialogText_; }
  const std::shared_ptr<runtime::TextField>& dialogContinue() const { return dialogContinue_; }

  // The line keys of a dialogue key in the active language: the key alone
  // if it exists, else key_1, key_2 ... up to the first missing number;
  // empty without an active language.
  static std::vector<std::string> lineKeys(const std::string& key,
                                           const language::Language& language = language::Language::shared());
  // The chain of every line of a key: all lines but the last wait for a tap;
  // the last gets the caller's flag and completion. A key without lines gives
  // the one line of "[Error] Line not found: " + key.
  static Action chainLines(const std::string& key, bool tapToContinue, Action onComplete,
                           const LineBuilder& lineAction,
                           const language::Language& language = language::Language::shared());

 private:
  void onBackgroundMouseUp();

  std::shared_ptr<runtime::Sprite> background_;
  std::shared_ptr<runtime::Sprite> portrait_;
  std::shared_ptr<runtime::TextField> dialogText_;
  std::shared_ptr<runtime::TextField> dialogContinue_;
  LineObserver lineObserver_;
  std::vector<Action> waiting_;  // completions of the lines waiting for a tap, oldest first
  runtime::Listener backgroundListener_;
};

}  // namespace quorvel::escapes
