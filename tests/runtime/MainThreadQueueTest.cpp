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
