#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Sprite.h"

namespace runtime {
class TextField;
}

namespace quorvel::escapes {

// The guide's dialogue box, "#actor". Children: "background" (takes taps,
// holds the texts "dialogText" and "dialogContinue") and "portrait". The
// skin gives them their pictures, fonts and places.
class Actor : public runtime::Sprite {
public:
    using Action = std::function<void()>;
    // Builds the action that delivers one line (key, tap-to-continue, completion).
    using LineBuilder = std::function<Action(const std::string& key, bool tapToContinue, Action onComplete)>;

    static std::shared_ptr<Actor> create();

    std::string line() const;
    void setLine(const std::string& text);
    bool tapToContinue() const;
    void setTapToContinue(bool waits);

    // Shows one line. A line that waits completes on the next tap on the
    // background (after "actorClicked" is sent); one that doesn't completes now.
    void deliverLine(const std::string& text, bool tapToContinue, Action onComplete = {});
    // A mouse-up on the background, exactly as a tap would deliver it.
    void simulateClick();

    const std::shared_ptr<runtime::Sprite>& background() const { return background_; }
    const std::shared_ptr<runtime::Sprite>& portrait() const { return portrait_; }
    const std::shared_ptr<runtime::TextField>& dialogText() const { return dialogText_; }
    const std::shared_ptr<runtime::TextField>& dialogContinue() const { return dialogContinue_; }

    // The line keys of a dialogue key in the active language: the key alone
    // if it exists, else key_1, key_2 ... up to the first missing number;
    // empty without an active language.
    static std::vector<std::string> lineKeys(const std::string& key);
    // The chain of every line of a key: all lines but the last wait for a
    // tap; the last gets the caller's flag and completion. A key without
    // lines gives one line for "[Error] Line not found: " + key.
    static Action chainLines(const std::string& key, bool tapToContinue, Action onComplete,
                             const LineBuilder& lineAction);

    Actor();
    ~Actor() override;

private:
    void onBackgroundMouseUp();

    std::shared_ptr<runtime::Sprite> background_;
    std::shared_ptr<runtime::Sprite> portrait_;
    std::shared_ptr<runtime::TextField> dialogText_;
    std::shared_ptr<runtime::TextField> dialogContinue_;
    std::vector<Action> waiting_; // completions of lines that wait for a tap, in delivery order
    std::shared_ptr<void> backgroundListener_;
};

} // namespace quorvel::escapes
