/*
 * Exercises the process-wide MainQueue: immediate work with async and runUntilIdle, timers on a
 * clock moved by advance, cancelled work items, runUntil waiting for work posted by another thread
 * or timing out, and useVirtualClock dropping pending work. Every test uses the same shared queue,
 * so work left over by one test could run in another.
 */
#include "platform/foundation/main_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace foundation {
namespace {

using std::chrono::milliseconds;

TEST(MainQueueTest, RunsAsyncWorkInOrderIncludingWorkItPosts) {
  auto& queue = MainQueue::shared();
  std::vector<int> order;
  queue.async([&] {
    order.push_back(1);
    queue.async([&] { order.push_back(3); });
  });
  queue.async([&] { order.push_back(2); });
  // async only queues the block; nothing runs until the queue is driven.
  EXPECT_EQ(order.size(), 0u);
  // The count of 3 includes the block queued while the first one ran.
  EXPECT_EQ(queue.runUntilIdle(), 3u);
  // Block 3 was queued after block 2, so it runs last.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueueTest, TimersFireAtTheirVirtualTimeInPostingOrder) {
  auto& queue = MainQueue::shared();
  std::vector<std::string> fired;
  queue.asyncAfter(milliseconds(500), [&] { fired.push_back("b@" + std::to_string(queue.now().count())); });
  queue.asyncAfter(milliseconds(100), [&] {
    fired.push_back("a@" + std::to_string(queue.now().count()));
    queue.asyncAfter(milliseconds(100), [&] { fired.push_back("nested@" + std::to_string(queue.now().count())); });
  });
  queue.asyncAfter(milliseconds(500), [&] { fired.push_back("c"); });

  // No time has passed yet, so no timer is due and nothing runs.
  queue.runUntilIdle();
  EXPECT_TRUE(fired.empty());
  queue.advance(milliseconds(499));
  // At 499 ms the 100 ms timer fires, and the timer it posts, due at 200, also falls within the
  // step.
  EXPECT_EQ(fired, (std::vector<std::string>{"a@100", "nested@200"}));
  queue.advance(milliseconds(1));
  // The two 500 ms timers fire in the order they were posted.
  EXPECT_EQ(fired, (std::vector<std::string>{"a@100", "nested@200", "b@500", "c"}));
  // The expected value assumes the clock read zero when this test began.
  EXPECT_EQ(queue.now(), milliseconds(500));
  EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(MainQueueTest, CancelledWorkItemNeverRuns) {
  auto& queue = MainQueue::shared();
  int runs = 0;
  auto item = std::make_shared<DispatchWorkItem>([&] { ++runs; });
  auto kept = std::make_shared<DispatchWorkItem>([&] { runs += 10; });
  queue.asyncAfter(milliseconds(500), item);
  queue.asyncAfter(milliseconds(500), kept);
  queue.advance(milliseconds(200));
  // Cancelled at 200 ms, before its 500 ms deadline, so only kept adds to runs.
  item->cancel();
  queue.advance(milliseconds(300));
  EXPECT_EQ(runs, 10);
  EXPECT_TRUE(item->isCancelled());
}

TEST(MainQueueTest, RunUntilWaitsForWorkPostedByAnotherThread) {
  auto& queue = MainQueue::shared();
  bool delivered = false;
  bool ranOnMain = false;
  std::thread worker([&] {
    queue.async([&] {
      ranOnMain = MainQueue::isMainThread();
      delivered = true;
    });
  });
  // delivered is written by the block on the main thread, so the predicate reads it without a
  // race.
  EXPECT_TRUE(queue.runUntil([&] { return delivered; }));
  worker.join();
  EXPECT_TRUE(ranOnMain);
  EXPECT_TRUE(MainQueue::isMainThread());
}

TEST(MainQueueTest, RunUntilGivesUpAfterItsTimeout) {
  // The predicate never holds, so runUntil returns false once 20 ms have passed.
  EXPECT_FALSE(MainQueue::shared().runUntil([] { return false; }, milliseconds(20)));
}

TEST(MainQueueTest, VirtualClockResetDropsPendingWork) {
  auto& queue = MainQueue::shared();
  int runs = 0;
  queue.async([&] { ++runs; });
  queue.asyncAfter(milliseconds(5), [&] { ++runs; });
  // Both the async block and the 5 ms timer were queued before this call; runs stays 0 because the
  // switch drops them.
  queue.useVirtualClock();
  queue.advance(milliseconds(10));
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace foundation
