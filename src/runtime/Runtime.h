#pragma once
#include <cstdint>
#include <memory>

#include "runtime/Clock.h"
#include "runtime/EventDispatcher.h"
#include "runtime/MainThreadQueue.h"
#include "runtime/MouseEvent.h"
#include "runtime/Scheduler.h"
#include "runtime/Stage.h"
#include "runtime/Tweener.h"

namespace runtime {

class VirtualClock;

// Ties the stage, clock, timers, tweens and the main-thread queue together.
// It fires "enterFrame" to its own listeners every frame, and "activate" and
// "deactivate" when the program gains or loses the player. One is current at
// a time (the latest made, until it is destroyed).
class Runtime : public EventDispatcher {
 public:
  // With no clock, a virtual one (headless runs and tests).
  Runtime(int stageWidth, int stageHeight, std::unique_ptr<Clock> clock = nullptr);
  ~Runtime() override;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime; instance() requires one.
  static Runtime* current();
  static Runtime& instance();

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  const Clock& clock() const { return *clock_; }
  double now() const { return clock_->now(); }
  Scheduler& scheduler() { return scheduler_; }
  Tweener& tweener() { return tweener_; }
  MainThreadQueue& mainThread() { return MainThreadQueue::shared(); }

  // One frame at the clock's time: the next-turn queue, background
  // completions, due timers, tweens, then "enterFrame"; each step's
  // deferred calls run before the next step. On the virtual clock background
  // work under way completes on the next turn, as if it took no time.
  void runFrame();
  // Virtual clock only: moves it on by `seconds`, then runs one frame.
  void advance(double seconds);
  std::uint64_t frameCount() const { return frames_; }
  // How long a frame loop may sleep before a frame has work: none while
  // calls wait for the next turn or were posted from other threads; until a
  // frame length after the last frame while tweens run or anything listens
  // for "enterFrame"; else until the next timer; infinity when nothing is due.
  double secondsToWork(double frameLength);

  // Input: hit-tests and dispatches on the stage, then runs the next turn.
  void mouseDown(double x, double y, MouseEvent::Button b = MouseEvent::Button::Left);
  void mouseUp(double x, double y, MouseEvent::Button b = MouseEvent::Button::Left);
  void mouseMove(double x, double y);
  void keyDown(std::int32_t keyCode, std::uint32_t charCode = 0);
  void deliverMouseUp(DisplayObject& target);

  // Whether the program has the player: its window has the focus and is not
  // minimised. A change fires "activate" or "deactivate" on this runtime;
  // setting the state it already has fires nothing. Active at the start.
  bool active() const { return active_; }
  void setActive(bool active);

 private:
  void runNextTurn();

  std::unique_ptr<Clock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  std::shared_ptr<Stage> stage_;
  Scheduler scheduler_;
  Tweener tweener_;
  Runtime* previous_ = nullptr;
  std::uint64_t frames_ = 0;
  bool active_ = true;
  double lastFrame_ = 0;  // the clock time of the last frame
};

}  // namespace runtime
