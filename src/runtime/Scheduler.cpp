/*
 * Runs deferred calls from two stores: a queue drained front to back, and an unsorted list of
 * timer entries searched for the earliest due. A token refers weakly to its entry, and the
 * cancelled flag on that entry is what stops a call. Each fired timer is followed by a full drain
 * of the queue, so what it queues runs before the next timer.
 */
#include "runtime/Scheduler.h"

#include <algorithm>
#include <limits>

namespace runtime {

void Timer::cancel() {
  if (auto e = entry_.lock()) {
    // The entry may stay listed until the next sweep in runDueTimers; the flag keeps it from
    // firing. Emptying the call releases its captures at once.
    e->cancelled = true;
    e->call = nullptr;
  }
  entry_.reset();
}

bool Timer::pending() const {
  auto e = entry_.lock();
  return e && !e->cancelled;
}

void Scheduler::nextTurn(std::function<void()> call) { turn_.push_back(std::move(call)); }

std::shared_ptr<Timer::Entry> Scheduler::schedule(double seconds, double interval, std::function<void()> call) {
  auto e = std::make_shared<Timer::Entry>();
  e->call = std::move(call);
  e->due = clock_.now() + std::max(0.0, seconds);
  e->interval = interval;
  e->order = order_++;
  timers_.push_back(e);
  return e;
}

Timer Scheduler::after(double seconds, std::function<void()> call) {
  if (seconds > 0) return Timer(schedule(seconds, 0, std::move(call)));
  // A zero delay runs in the next turn, still cancellable by its token.
  auto e = std::make_shared<Timer::Entry>();
  e->call = std::move(call);
  nextTurn([e] {
    if (e->cancelled) return;
    // Marked as spent before the call, so pending() is already false inside it.
    e->cancelled = true;
    auto call = std::move(e->call);
    call();
  });
  return Timer(e);
}

void Scheduler::after(double seconds, std::weak_ptr<const void> owner, std::function<void()> call) {
  // The owner is checked when the call runs, since it may die while the call waits in the queue.
  auto guarded = [owner, call = std::move(call)] {
    if (!owner.expired()) call();
  };
  if (seconds > 0) {
    auto e = schedule(seconds, 0, std::move(guarded));
    e->owner = owner;
    e->owned = true;
  } else {
    nextTurn(std::move(guarded));
  }
}

Timer Scheduler::every(double seconds, std::function<void()> call) {
  // schedule() takes an interval of 0 as one-shot, so every(0) becomes 0.001 and still repeats.
  double interval = std::max(seconds, 0.001);
  return Timer(schedule(interval, interval, std::move(call)));
}

void Scheduler::runNextTurn() {
  while (!turn_.empty()) {
    // Taken off the queue before it runs, because the call may push more.
    auto call = std::move(turn_.front());
    turn_.pop_front();
    call();
  }
}

void Scheduler::runDueTimers() {
  double now = clock_.now();
  for (;;) {
    // Swept and searched afresh on each pass, since the last call may have added or cancelled
    // timers.
    std::erase_if(timers_, [](const auto& e) { return e->cancelled || (e->owned && e->owner.expired()); });
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
      return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    if (next == timers_.end() || (*next)->due > now) return;
    std::shared_ptr<Timer::Entry> e = *next;
    std::function<void()> call;
    if (e->interval > 0) {
      // Counted from the due time, not from now: due 1.0, interval 0.5 and now 2.2 fire for 1.0,
      // 1.5 and 2.0, then wait for 2.5.
      e->due += e->interval;
      e->order = order_++;
      call = e->call;  // the entry keeps its own copy for the next time
    } else {
      e->cancelled = true;
      call = std::move(e->call);
    }
    call();
    runNextTurn();
  }
}

double Scheduler::nextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& e : timers_)
    if (!e->cancelled && !(e->owned && e->owner.expired())) due = std::min(due, e->due);
  return due;
}

}  // namespace runtime
