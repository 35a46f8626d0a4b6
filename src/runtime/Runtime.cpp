#include "runtime/Runtime.h"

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
  scheduler_.runNextTurn();
  if (mainThread().drain()) scheduler_.runNextTurn();
  scheduler_.runDueTimers();
  tweener_.update(clock_->now());
  scheduler_.runNextTurn();
  dispatchEvent(Event(Event::ENTER_FRAME));
  scheduler_.runNextTurn();
}

void Runtime::advance(double seconds) {
  if (virtualClock_) virtualClock_->advance(seconds);
  else trace("runtime: advance() needs the virtual clock; running the frame at the real time");
  runFrame();
}

void Runtime::mouseDown(double x, double y, MouseEvent::Button b) {
  stage_->mouseDown(x, y, b);
  scheduler_.runNextTurn();
}

void Runtime::mouseUp(double x, double y, MouseEvent::Button b) {
  stage_->mouseUp(x, y, b);
  scheduler_.runNextTurn();
}

void Runtime::mouseMove(double x, double y) {
  stage_->mouseMove(x, y);
  scheduler_.runNextTurn();
}

void Runtime::keyDown(std::int32_t keyCode, std::uint32_t charCode) {
  stage_->keyDown(keyCode, charCode);
  scheduler_.runNextTurn();
}

void Runtime::deliverMouseUp(DisplayObject& target) {
  stage_->deliverMouseUp(target);
  scheduler_.runNextTurn();
}

void Runtime::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
  scheduler_.runNextTurn();
}

}  // namespace runtime
