#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Timer.h"

namespace runtime {

struct Timer::Entry {
  std::function<void()> call;
  std::weak_ptr<const void> owner;
  double due = 0;
  double interval = 0;  // > 0: repeating
  std::uint64_t order = 0;
  bool owned = false;
  bool cancelled = false;
};

// Deferred calls on the main thread: the next-turn queue (runs after the
// current call and before the next frame's work) and one-shot and
// repeating timers on a clock. Timers fire in order of due time, then of
// creation; a repeating timer behind by several intervals fires once per
// interval.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Queues a call for the next turn.
  void nextTurn(std::function<void()> call);
  // One call after `seconds` (0 or less: the next turn) while the token lives.
  [[nodiscard]] Timer after(double seconds, std::function<void()> call);
  // The same, for as long as `owner` lives.
  void after(double seconds, std::weak_ptr<const void> owner, std::function<void()> call);
  // A call every `seconds` (at least a millisecond) while the token lives.
  [[nodiscard]] Timer every(double seconds, std::function<void()> call);

  // Runs the next-turn queue until it is empty, calls queued meanwhile too.
  void runNextTurn();
  // Fires the timers due by the clock's time, each followed by the next turn.
  void runDueTimers();
  bool idle() const { return turn_.empty() && timers_.empty(); }
  bool turnPending() const { return !turn_.empty(); }
  // The clock time the next live timer is due; infinity when none is.
  double nextDue() const;

 private:
  std::shared_ptr<Timer::Entry> schedule(double seconds, double interval, std::function<void()> call);

  const Clock& clock_;
  std::deque<std::function<void()>> turn_;
  std::vector<std::shared_ptr<Timer::Entry>> timers_;
  std::uint64_t order_ = 0;
};

}  // namespace runtime
