#include "runtime/MainThreadQueue.h"

namespace runtime {

MainThreadQueue& MainThreadQueue::shared() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  for (auto& task : batch) task();
  return batch.size();
}

}  // namespace runtime
