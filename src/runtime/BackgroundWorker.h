#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "runtime/MainThreadQueue.h"
#include "runtime/Trace.h"

namespace runtime {

// One worker thread that runs jobs in the order given. Its destructor finishes
// the jobs already queued, then joins the thread.
class BackgroundWorker {
 public:
  // The worker of file reads and picture decoding.
  static BackgroundWorker& shared();

  BackgroundWorker();
  ~BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  void run(std::function<void()> job);

  // Runs `work` here, then hands its result to `then` on the main thread, in
  // the place this call takes among the main thread's tasks
  // (MainThreadQueue::shared). Call on the main thread. `work` reports its
  // failures in its result; should it throw, the error is traced and `then`
  // never runs.
  template <class Work, class Then>
  void runThen(Work work, Then then) {
    using Result = std::invoke_result_t<Work&>;
    MainThreadQueue& queue = MainThreadQueue::shared();
    const MainThreadQueue::Ticket ticket = queue.announce();
    run([&queue, ticket, work = std::move(work), then = std::move(then)]() mutable {
      try {
        auto result = std::make_shared<Result>(work());
        queue.fulfil(ticket, [result, then]() mutable { then(std::move(*result)); });
      } catch (const std::exception& error) {
        trace(std::string("background work failed: ") + error.what());
        queue.fulfil(ticket, nullptr);
      }
    });
  }

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace runtime
