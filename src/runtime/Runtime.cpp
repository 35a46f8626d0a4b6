#include "runtime/Runtime.h"

#include <algorithm>
#include <cassert>

#include "runtime/Trace.h"
#include "runtime/VirtualClock.h"

namespace runtime {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(int stageWidth, int stageHeight, std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<VirtualClock>()),
      virtualClock_(dynamic_cast<VirtualClock*>(clock_.get())),
      stage_(Stage::create(stageWidth, stageHeight)),
      scheduler_(*clock_),
      previous_(currentRuntime) {
  currentRuntime = this;
  tweener_.update(clock_->now());
}

Runtime::~Runtime() {
  if (currentRuntime == this) currentRuntime = previous_;
}

Runtime* Runtime::current() { return currentRuntime; }

Runtime& Runtime::instance() {
  assert(currentRuntime && "no runtime");
  return *currentRuntime;
}

void Runtime::runFrame() {
  ++frames_;
  lastFrame_ = clock_->now();
  runNextTurn();
  if (mainThread().drain()) runNextTurn();
  scheduler_.runDueTimers();
  tweener_.update(clock_->now());
  runNextTurn();
  dispatchEvent(Event(Event::ENTER_FRAME));
  runNextTurn();
}

// On the virtual clock, work under way in the background takes no time: the
// next turn waits for it and takes its results, in the order the work was
// started, so that a run never depends on how fast the machine is. On real
// time its results come between frames, when they are ready.
void Runtime::runNextTurn() {
  scheduler_.runNextTurn();
  if (!virtualClock_) return;
  while (mainThread().awaiting()) {
    mainThread().waitForAnnounced();
    mainThread().drain();
    scheduler_.runNextTurn();
  }
}

double Runtime::secondsToWork(double frameLength) {
  if (scheduler_.turnPending() || !mainThread().empty()) return 0;
  const double now = clock_->now();
  double wait = scheduler_.nextDue() - now;
  if (tweener_.size() > 0 || listensFor(Event::ENTER_FRAME)) wait = std::min(wait, lastFrame_ + frameLength - now);
  return std::max(0.0, wait);
}

void Runtime::advance(double seconds) {
  if (virtualClock_) virtualClock_->advance(seconds);
  else trace("runtime: advance() needs the virtual clock; running the frame at the real time");
  runFrame();
}

void Runtime::mouseDown(double x, double y, MouseEvent::Button b) {
  stage_->mouseDown(x, y, b);
  runNextTurn();
}

void Runtime::mouseUp(double x, double y, MouseEvent::Button b) {
  stage_->mouseUp(x, y, b);
  runNextTurn();
}

void Runtime::mouseMove(double x, double y) {
  stage_->mouseMove(x, y);
  runNextTurn();
}

void Runtime::keyDown(std::int32_t keyCode, std::uint32_t charCode) {
  stage_->keyDown(keyCode, charCode);
  runNextTurn();
}

void Runtime::deliverMouseUp(DisplayObject& target) {
  stage_->deliverMouseUp(target);
  runNextTurn();
}

void Runtime::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
  runNextTurn();
}

}  // namespace runtime
