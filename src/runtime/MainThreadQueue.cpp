/*
 * Keeps posted and announced tasks in one deque behind a mutex, where an entry's position fixes
 * its turn. Posting adds an entry that is ready, announcing adds one that fulfil completes in
 * place, and drain takes out the ready ones. Tasks and the wake function run after the lock is
 * released, so they can call the queue again without deadlock.
 */
#include "runtime/MainThreadQueue.h"

#include <algorithm>
#include <vector>

namespace runtime {

MainThreadQueue& MainThreadQueue::shared() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    entries_.push_back({0, std::move(task), true});
    wake = wake_;
  }
  if (wake) wake();
}

void MainThreadQueue::setWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

bool MainThreadQueue::empty() {
  std::lock_guard lock(mutex_);
  return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.ready; });
}

MainThreadQueue::Ticket MainThreadQueue::announce() {
  std::lock_guard lock(mutex_);
  entries_.push_back({++lastTicket_, nullptr, false});
  ++announced_;
  ++awaited_;
  return lastTicket_;
}

void MainThreadQueue::fulfil(Ticket ticket, std::function<void()> task) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [ticket](const Entry& e) { return e.ticket == ticket && !e.ready; });
    // A ticket that is unknown or already fulfilled changes nothing, so awaited_ falls once per
    // announcement.
    if (entry == entries_.end()) return;
    entry->task = std::move(task);
    entry->ready = true;
    --awaited_;
    wake = wake_;
  }
  fulfilled_.notify_all();
  if (wake) wake();
}

bool MainThreadQueue::awaiting() {
  std::lock_guard lock(mutex_);
  return announced_ > 0;
}

void MainThreadQueue::waitForAnnounced() {
  std::unique_lock lock(mutex_);
  fulfilled_.wait(lock, [this] { return awaited_ == 0; });
}

std::size_t MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // With A announced, B posted and C announced then fulfilled, B and C run now while A stays for
    // a later drain.
    std::deque<Entry> waiting;
    for (Entry& entry : entries_) {
      if (!entry.ready) {
        waiting.push_back(std::move(entry));
        continue;
      }
      if (entry.ticket != 0) --announced_;
      // A withdrawn announcement has an empty task: its entry goes, but nothing runs or is
      // counted.
      if (entry.task) batch.push_back(std::move(entry.task));
    }
    entries_.swap(waiting);
  }
  for (auto& task : batch) task();
  return batch.size();
}

}  // namespace runtime
