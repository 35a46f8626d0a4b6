/*
 * Shows dialogue lines in a box and runs each line's completion, at once or on the next tap.
 * chainLines builds a dialogue from its last line backwards into nested actions, each starting the
 * next line as its completion; the caller's builder decides how a line is delivered. deliverLine
 * queues the completions that wait, and a tap on the background empties that queue. The key of the
 * chain line in progress lives in the current session, so a session must exist before a chain
 * runs.
 */
#include "quorvel/escapes/Actor.h"

#include <utility>

#include "quorvel/core/Session.h"
#include "quorvel/escapes/events/ActorEvent.h"
#include "quorvel/language/Language.h"
#include "runtime/MouseEvent.h"
#include "runtime/Stage.h"

namespace quorvel::escapes {

using language::Language;

namespace {

// The key of the chain line being delivered, for the line observer.
struct Delivery {
  std::string key;
};

std::string& deliveringKey() { return core::Session::get<Delivery>().key; }

}  // namespace

std::shared_ptr<Actor> Actor::create() { return std::make_shared<Actor>(); }

Actor::Actor()
    : background_(runtime::Sprite::create()),
      portrait_(runtime::Sprite::create()),
      dialogText_(runtime::TextField::create()),
      dialogContinue_(runtime::TextField::create()) {
  setName("#actor");
  setMouseEnabled(false);

  background_->setName("background");
  background_->setButtonMode(true);
  background_->setMouseChildren(false);
  dialogText_->setName("dialogText");
  dialogText_->setSelectable(false);
  dialogContinue_->setName("dialogContinue");
  dialogContinue_->setSelectable(false);
  background_->addChild(dialogText_);
  background_->addChild(dialogContinue_);
  addChild(background_);

  portrait_->setName("portrait");
  portrait_->setMouseEnabled(false);
  portrait_->setMouseChildren(false);
  addChild(portrait_);

  backgroundListener_ = background_->addEventListener(runtime::MouseEvent::MOUSE_UP,
                                                      [this](runtime::Event&) { onBackgroundMouseUp(); });
}

// The text is set before the observer is told, so an observer can read line() too. A line
// delivered outside a chain reports an empty key.
void Actor::deliverLine(const std::string& text, bool waits, Action onComplete) {
  setTapToContinue(waits);
  setVisible(true);
  setLine(text);
  if (lineObserver_) lineObserver_(deliveringKey());
  if (waits) {
    // An empty completion is queued as well, so the tap still sends an event for its line.
    waiting_.push_back(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void Actor::simulateClick() {
  runtime::MouseEvent up(runtime::MouseEvent::MOUSE_UP, true, 0, 0, 0, 0);
  background_->dispatchEvent(up);
}

// Every line waiting when the tap came completes, oldest first; a line that
// a completion delivers waits for the next tap.
void Actor::onBackgroundMouseUp() {
  std::vector<Action> due;
  due.swap(waiting_);
  // A completion may drop the last reference to this actor, after which no member may be touched.
  const std::weak_ptr<DisplayObject> alive = weak_from_this();
  for (Action& done : due) {
    dispatchEvent(events::ActorEvent());
    if (done) done();
    if (alive.expired()) return;
  }
}

std::vector<std::string> Actor::lineKeys(const std::string& key, const Language& language) {
  if (!language.activeLanguage()) return {};
  if (language.lineExists(key)) return {key};
  std::vector<std::string> keys;
  for (int n = 1; language.lineExists(key + "_" + std::to_string(n)); ++n) keys.push_back(key + "_" + std::to_string(n));
  return keys;
}

Actor::Action Actor::chainLines(const std::string& key, bool tapToContinue, Action onComplete,
                                const LineBuilder& lineAction, const Language& language) {
  // Each line runs with its key known to the line observer; a line without
  // tap runs the next one inside it, so the outer key comes back after.
  const auto keyed = [&lineAction](const std::string& key, bool waits, Action done) -> Action {
    // lineAction runs while the chain is built, so its result is stored and only line() waits for
    // delivery.
    return [line = lineAction(key, waits, std::move(done)), key] {
      std::string outer = std::exchange(deliveringKey(), key);
      line();
      deliveringKey() = std::move(outer);
    };
  };
  const std::vector<std::string> keys = lineKeys(key, language);
  if (keys.empty()) return keyed("[Error] Line not found: " + key, tapToContinue, std::move(onComplete));
  Action next = keyed(keys.back(), tapToContinue, std::move(onComplete));
  // With keys k_1, k_2 and k_3, next starts as k_3 with the caller's flag, is wrapped by k_2, then
  // by k_1, whose action is returned.
  for (auto k = keys.rbegin() + 1; k != keys.rend(); ++k) next = keyed(*k, true, std::move(next));
  return next;
}

}  // namespace quorvel::escapes
