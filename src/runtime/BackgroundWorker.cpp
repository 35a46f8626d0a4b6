#include "runtime/BackgroundWorker.h"

#include <SDL.h>

#include "runtime/MainThreadQueue.h"

namespace runtime {

BackgroundWorker& BackgroundWorker::shared() {
  // The queue the jobs post to must outlive the worker: make it first.
  MainThreadQueue::shared();
  static BackgroundWorker worker;
  return worker;
}

BackgroundWorker::BackgroundWorker() : thread_([this] { loop(); }) {}

BackgroundWorker::~BackgroundWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundWorker::run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void BackgroundWorker::loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
  // SDL keeps per-thread data (its error text) that only its own threads free.
  SDL_TLSCleanup();
}

}  // namespace runtime
