#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace runtime {

// Work handed back to the main thread: any thread posts, the main thread runs
// everything posted with drain() between frames.
class MainThreadQueue {
 public:
  // The queue that the frame loop drains.
  static MainThreadQueue& shared();

  void post(std::function<void()> task);

  // Runs the tasks posted so far, in order, and returns how many ran. Tasks
  // that they post in turn wait for the next drain.
  std::size_t drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace runtime
