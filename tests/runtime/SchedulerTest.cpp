/*
 * Pins down the order in which a Runtime runs next-turn calls, timers, background results and
 * frame listeners. Each test appends to a log or counts calls, moves the virtual clock with
 * advance(), and compares the outcome exactly. Callbacks run on the main thread inside calls to
 * the Runtime, so the log needs no lock even where another thread posts the work. Time passes only
 * as far as advance() is told, which keeps the results independent of the machine's speed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <future>

#include "runtime/BackgroundWorker.h"
#include "runtime/MainThreadQueue.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"

using namespace runtime;

namespace {

using Log = std::vector<std::string>;

TEST(Scheduler, NextTurnRunsAfterTheCurrentCallAndBeforeTheFrame) {
  Runtime rt(10, 10);
  Log log;
  auto s = Sprite::create();
  rt.stage().addChild(s);
  Listener frame = rt.addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("frame"); });
  rt.tweener().to(s, 1, {{"x", 1}});
  Listener tap = rt.stage().addEventListener("mouseUp", [&](Event&) {
    rt.scheduler().nextTurn([&] { log.push_back("turn after tap"); });
    // The handle is a local, so it is destroyed when the listener returns, and that cancels the
    // timer before it can fire.
    Timer t = rt.scheduler().after(0, [&] { log.push_back("cancelled"); });  // dropped at once
    // Here the sprite is the owner, so the timer lives on although the returned handle is thrown
    // away.
    rt.scheduler().after(0, s, [&] { log.push_back("zero timer"); });
    log.push_back("tap");
  });
  rt.mouseUp(1, 1);
  log.push_back("returned");
  rt.scheduler().nextTurn([&] { log.push_back("turn before frame"); });
  rt.advance(0.1);
  // mouseUp() runs the turn and the zero timer before it returns, which is why both stand ahead of
  // "returned".
  EXPECT_EQ(log, (Log{"tap", "turn after tap", "zero timer", "returned", "turn before frame", "frame"}));
}

// However slow the work, a run on the virtual clock takes its result on the
// next turn, in the order the work and the main thread's own posts came.
TEST(Scheduler, OnTheVirtualClockBackgroundWorkTakesNoTime) {
  Runtime rt(10, 10);
  Log log;
  std::promise<void> open;
  // A shared_future can be copied, so the work carries its own handle on the gate.
  std::shared_future<void> gate = open.get_future().share();
  BackgroundWorker::shared().runThen([gate] {
    gate.wait();
    return std::string("slow work");
  }, [&](const std::string& result) { log.push_back(result); });
  rt.mainThread().post([&] { log.push_back("posted after"); });
  // advance(0) holds the main thread until the work is done, so the gate has to be opened from
  // another thread.
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    open.set_value();
  });
  const double before = rt.now();
  rt.scheduler().nextTurn([&] { log.push_back("turn"); });
  rt.advance(0);
  opener.join();
  // "posted after" was ready long before the slow work, yet waits behind it, because the place in
  // the queue is taken when the work is handed over and not when it finishes.
  EXPECT_EQ(log, (Log{"turn", "slow work", "posted after"}));
  EXPECT_EQ(rt.now(), before);
}

// Work done before the frame comes is taken all the same, and so is the work
// that its result starts.
TEST(Scheduler, OnTheVirtualClockWorkStartedByFinishedWorkIsTakenInTheSameFrame) {
  Runtime rt(10, 10);
  Log log;
  auto& worker = BackgroundWorker::shared();
  worker.runThen([] { return 1; }, [&](int) {
    log.push_back("first");
    worker.runThen([] { return 2; }, [&](int) { log.push_back("second"); });
  });
  // Lets the first job finish before the frame, so that advance(0) meets a result already waiting
  // and must then also wait for the job its callback starts.
  rt.mainThread().waitForAnnounced();
  rt.advance(0);
  EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST(Scheduler, TimersFireInDueOrderEachFollowedByItsTurn) {
  Runtime rt(10, 10);
  Log log;
  Timer late = rt.scheduler().after(0.3, [&] { log.push_back("0.3"); });
  Timer early = rt.scheduler().after(0.1, [&] {
    log.push_back("0.1");
    rt.scheduler().nextTurn([&] { log.push_back("turn of 0.1"); });
  });
  Timer same = rt.scheduler().after(0.1, [&] { log.push_back("0.1 second"); });
  Timer cancelled = rt.scheduler().after(0.2, [&] { log.push_back("never"); });
  cancelled.cancel();
  EXPECT_FALSE(cancelled.pending());
  rt.advance(0.05);
  EXPECT_TRUE(log.empty());
  rt.advance(0.5);
  // One advance passes several due times. The two timers due at 0.1 fire in the order they were
  // made, and the turn asked for by the first runs before the second.
  EXPECT_EQ(log, (Log{"0.1", "turn of 0.1", "0.1 second", "0.3"}));
  EXPECT_FALSE(late.pending());
}

TEST(Scheduler, RepeatingTimerFiresEveryIntervalUntilCancelled) {
  Runtime rt(10, 10);
  int ticks = 0;
  Timer t = rt.scheduler().every(0.25, [&] { ++ticks; });
  rt.advance(1);  // a slow frame catches up
  // One advance of 1 second covers the due times 0.25, 0.5, 0.75 and 1, the last one included.
  EXPECT_EQ(ticks, 4);
  rt.advance(0.25);
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(t.pending());
  // Assigning an empty Timer lets go of the old one, which cancels it just as destroying the
  // handle would.
  t = Timer();
  rt.advance(1);
  EXPECT_EQ(ticks, 5);
}

TEST(Scheduler, OwnedTimerEndsWithItsOwner) {
  Runtime rt(10, 10);
  int calls = 0;
  auto owner = std::make_shared<int>(1);
  rt.scheduler().after(0.5, owner, [&] { ++calls; });
  rt.scheduler().after(0, owner, [&] { ++calls; });
  // The scheduler must not keep the owner alive: with this last reference gone, even the zero
  // timer stays silent.
  owner.reset();
  rt.advance(1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(rt.scheduler().idle());
}

TEST(MainThreadQueue, BackgroundResultsArriveBetweenFrames) {
  Runtime rt(10, 10);
  Log log;
  std::thread worker([&] { rt.mainThread().post([&] { log.push_back("loaded"); }); });
  worker.join();
  EXPECT_TRUE(log.empty());  // nothing runs on the worker
  Listener frame = rt.addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("frame"); });
  rt.advance(0);
  EXPECT_EQ(log, (Log{"loaded", "frame"}));
}

TEST(Runtime, OneIsCurrentAtATime) {
  EXPECT_EQ(Runtime::current(), nullptr);
  {
    Runtime outer(10, 10);
    {
      Runtime inner(10, 10);
      EXPECT_EQ(&Runtime::instance(), &inner);
    }
    // Destroying the inner runtime makes the outer one current again, so runtimes have to end in
    // the reverse order of their making.
    EXPECT_EQ(&Runtime::instance(), &outer);
  }
  EXPECT_EQ(Runtime::current(), nullptr);
}

}  // namespace
