#include "runtime/EventDispatcher.h"

#include <algorithm>

#include "runtime/InlineList.h"

namespace runtime {

void Listener::Slot::remove() {
  removed = true;
  // Drops the captures now, not at the next compaction; a handler that is
  // removed while it runs is dropped when it returns.
  if (running == 0) handler = nullptr;
}

void Listener::reset() {
  if (auto slot = slot_.lock()) slot->remove();
  slot_.reset();
}

bool Listener::active() const {
  auto slot = slot_.lock();
  return slot && !slot->removed;
}

namespace {

// Never freed: dispatchers that outlive the program's statics (singletons)
// still leave them when they go.
std::vector<EventDispatcher*>& stageListenersOf(std::string_view type) {
  struct Lists {
    std::vector<EventDispatcher*> added, removed, none;
  };
  static auto* const lists = new Lists;
  if (type == Event::ADDED_TO_STAGE) return lists->added;
  if (type == Event::REMOVED_FROM_STAGE) return lists->removed;
  lists->none.clear();
  return lists->none;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
  if (!stageListener_) return;
  for (const char* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) std::erase(stageListenersOf(type), this);
}

const std::vector<EventDispatcher*>& EventDispatcher::stageListeners(std::string_view type) {
  return stageListenersOf(type);
}

void EventDispatcher::noteStageListener(std::string_view type) {
  if (type != Event::ADDED_TO_STAGE && type != Event::REMOVED_FROM_STAGE) return;
  auto& listeners = stageListenersOf(type);
  if (std::find(listeners.begin(), listeners.end(), this) == listeners.end()) listeners.push_back(this);
  stageListener_ = true;
}

Listener EventDispatcher::addEventListener(std::string type, EventHandler handler) {
  compact();
  noteStageListener(type);
  auto slot = std::make_shared<Listener::Slot>();
  slot->type = std::move(type);
  slot->handler = std::move(handler);
  slots_.push_back(slot);
  return Listener(slot);
}

void EventDispatcher::addEventListener(std::string type, std::weak_ptr<const void> owner, EventHandler handler) {
  compact();
  noteStageListener(type);
  auto slot = std::make_shared<Listener::Slot>();
  slot->type = std::move(type);
  slot->handler = std::move(handler);
  slot->owner = std::move(owner);
  slot->owned = true;
  slots_.push_back(std::move(slot));
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) {
    return !s->removed && s->type == type && !(s->owned && s->owner.expired());
  });
}

void EventDispatcher::dispatchEvent(Event& event) {
  setTarget(event, this);
  notifyListeners(event);
}

namespace {

// Calls the slots taken, each unless removed meanwhile or its owner is gone.
template <class Calls>
void callEach(Calls& calls, Event& event, void (*call)(Listener::Slot&, Event&)) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    Listener::Slot& s = *calls[i];
    if (s.removed) continue;
    if (s.owned && s.owner.expired()) {
      s.remove();
      continue;
    }
    call(s, event);
  }
}

}  // namespace

void EventDispatcher::notifyListeners(Event& event, Life life) {
  event.currentTarget_ = this;
  const auto matches = [&event](const Listener::Slot& s) { return !s.removed && s.type == event.type(); };
  InlineList<Listener::Slot*, 4> calls;
  for (const auto& s : slots_)
    if (matches(*s)) calls.push_back(s.get());
  if (calls.size() == 0) return;
  const auto alive = life == Life::KeepsItself ? keepAlive() : nullptr;
  if (life == Life::Kept || alive) {
    // This object outlives the loop, and so do its slots: none leaves the
    // list until the last such loop is over.
    struct Notifying {
      int& depth;
      explicit Notifying(int& d) : depth(d) { ++depth; }
      ~Notifying() { --depth; }
    } notifying(notifying_);
    callEach(calls, event, &EventDispatcher::call);
    return;
  }
  // Held by nobody known: a snapshot of the matching slots keeps them, so
  // that handlers may add or remove listeners, or destroy this dispatcher,
  // without disturbing the loop.
  InlineList<std::shared_ptr<Listener::Slot>, 4> held;
  for (const auto& s : slots_)
    if (matches(*s)) held.push_back(s);
  callEach(held, event, &EventDispatcher::call);
}

void EventDispatcher::call(Listener::Slot& slot, Event& event) {
  struct Running {
    Listener::Slot& slot;
    explicit Running(Listener::Slot& s) : slot(s) { ++slot.running; }
    ~Running() {
      if (--slot.running == 0 && slot.removed) slot.handler = nullptr;
    }
  } running(slot);
  slot.handler(event);
}

void EventDispatcher::compact() {
  if (notifying_ > 0) return;  // a loop under way holds slots by address
  std::erase_if(slots_, [](const auto& s) { return s->removed || (s->owned && s->owner.expired()); });
}

}  // namespace runtime
