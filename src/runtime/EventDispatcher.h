#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Event.h"
#include "runtime/Listener.h"

namespace runtime {

class DisplayObject;

using EventHandler = std::function<void(Event&)>;

struct Listener::Slot {
  std::string type;
  EventHandler handler;
  std::weak_ptr<const void> owner;  // checked before each call when `owned`
  bool owned = false;
  bool removed = false;
  int running = 0;  // calls of the handler under way; it is dropped once they end

  void remove();
};

// Keeps listeners by event type and calls them in the order they were added.
// Listeners added during a dispatch wait for the next one; listeners removed
// during a dispatch are not called again, even later in the same dispatch.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Registers a handler for as long as the returned token lives.
  [[nodiscard]] Listener addEventListener(std::string type, EventHandler handler);

  // Registers a handler for as long as `owner` lives (and this dispatcher).
  // Capture the owner weakly or not at all in the handler.
  void addEventListener(std::string type, std::weak_ptr<const void> owner, EventHandler handler);

  bool hasEventListener(std::string_view type) const;
  // The dispatchers that have had a listener for "addedToStage" (or for
  // "removedFromStage") while they lived: the few that a change to a large
  // tree may have to tell. Empty for other types.
  static const std::vector<EventDispatcher*>& stageListeners(std::string_view type);
  // This as a display object; none for other dispatchers.
  virtual const DisplayObject* displayObject() const { return nullptr; }

  // Calls this object's listeners for the event, target and current target
  // set to this. Display objects override it to bubble up their parents.
  virtual void dispatchEvent(Event& event);
  void dispatchEvent(Event&& event) { dispatchEvent(event); }

 protected:
  // Whether a listener for `type` is registered and not removed.
  bool listensFor(std::string_view type) const {
    for (const auto& s : slots_)
      if (!s->removed && s->type == type) return true;
    return false;
  }
  // Who keeps this object alive while its own handlers run: not known (a
  // copy of the matching slots keeps them), itself through keepAlive(), or
  // the caller.
  enum class Life { Unknown, KeepsItself, Kept };
  // Runs this object's own listeners as the current target of `event`.
  void notifyListeners(Event& event, Life life = Life::Unknown);
  // What keeps this object alive through its own handlers; none by default.
  virtual std::shared_ptr<const void> keepAlive() { return nullptr; }
  static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }

 private:
  static void call(Listener::Slot& slot, Event& event);
  void compact();
  void noteStageListener(std::string_view type);
  bool stageListener_ = false;

  std::vector<std::shared_ptr<Listener::Slot>> slots_;
  int notifying_ = 0;  // calls of notifyListeners under way that rely on slots_ as it is
};

}  // namespace runtime
