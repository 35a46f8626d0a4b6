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

void EventDispatcher::notifyListeners(Event& event, bool hold) {
  event.currentTarget_ = this;
  // A snapshot of the matching slots: handlers may add or remove listeners,
  // or destroy this dispatcher, without disturbing the loop.
  InlineList<std::shared_ptr<Listener::Slot>, 4> calls;
  for (const auto& s : slots_)
    if (!s->removed && s->type == event.type()) calls.push_back(s);
  if (calls.size() == 0) return;
  const auto alive = hold ? keepAlive() : nullptr;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const auto& s = calls[i];
    if (s->removed) continue;
    if (s->owned && s->owner.expired()) {
      s->remove();
      continue;
    }
    call(*s, event);
  }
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
  std::erase_if(slots_, [](const auto& s) { return s->removed || (s->owned && s->owner.expired()); });
}

}  // namespace runtime
