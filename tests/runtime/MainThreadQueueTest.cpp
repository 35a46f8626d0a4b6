/*
 * Checks the order in which queued tasks run, that posting works from several threads, and how a
 * place reserved with announce is later filled or given up through fulfil.
 */
#include "runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using runtime::MainThreadQueue;

TEST(MainThreadQueue, RunsInOrderAndLeavesTasksPostedWhileDrainingForNextTime) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.post([&] { ran.push_back(1); });
  queue.post([&] {
    ran.push_back(2);
    queue.post([&] { ran.push_back(3); });
  });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.drain(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.drain(), 0u);
}

TEST(MainThreadQueue, TakesPostsFromManyThreads) {
  MainThreadQueue queue;
  // A plain int is enough: the tasks run in drain on this thread, after the posting threads have
  // been joined.
  int count = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) queue.post([&] { ++count; });
    });
  for (auto& thread : threads) thread.join();
  queue.drain();
  EXPECT_EQ(count, 400);
}

TEST(MainThreadQueue, AnAnnouncedTaskKeepsItsPlaceWithoutHoldingBackTheOthers) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.post([&] { ran.push_back("first"); });
  const auto slow = queue.announce();
  const auto fast = queue.announce();
  queue.post([&] { ran.push_back("posted"); });
  EXPECT_TRUE(queue.awaiting());
  // The slow ticket stays open here, so the next drain has to step over it and still run the three
  // tasks that are ready.
  std::thread([&] { queue.fulfil(fast, [&] { ran.push_back("fast"); }); }).join();
  EXPECT_EQ(queue.drain(), 3u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "fast", "posted"}));

  const auto late = queue.announce();
  queue.post([&] { ran.push_back("after"); });
  std::thread worker([&] {
    queue.fulfil(slow, [&] { ran.push_back("slow"); });
    queue.fulfil(late, nullptr);  // withdrawn
  });
  // Returns once both tickets are settled, by a task or by nullptr; it runs nothing itself, so the
  // slow task still waits for drain.
  queue.waitForAnnounced();
  worker.join();
  EXPECT_TRUE(queue.awaiting()) << "posted, not run yet";
  ran.clear();
  EXPECT_EQ(queue.drain(), 2u);
  EXPECT_FALSE(queue.awaiting());
  EXPECT_EQ(ran, (std::vector<std::string>{"slow", "after"})) << "in the order they were announced or posted";
  queue.fulfil(slow, [&] { ran.push_back("twice"); });  // a ticket is fulfilled once
  EXPECT_EQ(queue.drain(), 0u);
}
