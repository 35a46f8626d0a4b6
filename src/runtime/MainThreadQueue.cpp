#include "runtime/MainThreadQueue.h"

namespace runtime {

void MainThreadQueue::post(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::size_t MainThreadQueue::drain() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(mutex_);
    calls.swap(calls_);
  }
  for (auto& c : calls) c();
  return calls.size();
}

}  // namespace runtime
