#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace runtime {

// Where background work hands its results to the main thread: post() from
// any thread, drained by the frame loop between frames.
class MainThreadQueue {
 public:
  void post(std::function<void()> call);
  // Runs everything posted so far; calls posted while running wait for the
  // next drain. Returns how many ran.
  std::size_t drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace runtime
