#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace runtime {

// Work handed back to the main thread: any thread posts, the main thread runs
// everything posted with drain() between frames.
//
// Work under way elsewhere can announce the task it will post: the task then
// keeps the place of its announcement, so tasks run in the order the main
// thread posted or announced them, however fast the work was, and a run on
// the virtual clock can wait for every announced task before it drains.
class MainThreadQueue {
 public:
  // The place an announced task will take.
  using Ticket = std::uint64_t;

  // The queue that the frame loop drains.
  static MainThreadQueue& shared();

  void post(std::function<void()> task);
  // Called on the posting thread after each post, to wake a frame loop
  // that sleeps until something is due; none by default.
  void setWake(std::function<void()> wake);
  bool empty();

  // Announces a task; call on the main thread.
  Ticket announce();
  // Posts the announced task (none: the announcement is withdrawn).
  void fulfil(Ticket ticket, std::function<void()> task);
  // Whether some announced task has not run yet (posted or not).
  bool awaiting();
  // Blocks until every announced task has been posted.
  void waitForAnnounced();

  // Runs the tasks posted so far, in order, and returns how many ran. Tasks
  // that they post in turn wait for the next drain; an announced task not
  // posted yet keeps its place without holding back the ones after it.
  std::size_t drain();

 private:
  struct Entry {
    Ticket ticket = 0;  // 0: posted, not announced
    std::function<void()> task;
    bool ready = false;
  };

  std::mutex mutex_;
  std::condition_variable fulfilled_;
  std::deque<Entry> entries_;
  Ticket lastTicket_ = 0;
  std::size_t announced_ = 0;  // announced tasks not run yet
  std::size_t awaited_ = 0;    // of those, the ones not posted yet
  std::function<void()> wake_;
};

}  // namespace runtime
