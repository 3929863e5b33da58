/*
 * Tests NotificationCenter: delivery order and name filtering, deferral to the main queue, removal
 * that cancels a pending delivery, blocks that add, remove and post while being delivered,
 * concurrent use, and the single default centre. Main-queue cases drive MainQueue::shared()
 * explicitly.
 */
#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/main_queue.h"

namespace foundation {
namespace {

TEST(NotificationCenterTest, PostingObserversRunAtOnceInRegistrationOrder) {
  NotificationCenter center;
  std::vector<std::string> calls;
  center.addObserver("rotate", DeliveryQueue::posting, [&](const Notification& n) {
    calls.push_back("a:" + n.userInfo["to"].get<std::string>());
  });
  center.addObserver("other", DeliveryQueue::posting,
                     [&](const Notification&) { calls.push_back("other"); });
  center.addObserver("rotate", DeliveryQueue::posting,
                     [&](const Notification& n) { calls.push_back("b:" + n.name); });

  center.post({"rotate", {{"to", "landscape"}}});
  // The "other" observer is skipped, and the two "rotate" blocks run in the order they were
  // registered.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:landscape", "b:rotate"}));
  center.post({"nobody", nullptr});
  // A name with no observers calls nothing.
  EXPECT_EQ(calls.size(), 2u);
}

TEST(NotificationCenterTest, MainObserversRunOnTheMainQueue) {
  NotificationCenter center;
  auto& queue = MainQueue::shared();
  int calls = 0;
  center.addObserver("n", DeliveryQueue::main, [&](const Notification& n) {
    EXPECT_EQ(n.userInfo, Json({{"k", 1}}));
    ++calls;
  });

  // Posted from a worker thread: nothing runs until the main queue does.
  std::thread([&] { center.post({"n", {{"k", 1}}}); }).join();
  // The worker only queued the block, and the main queue has not run yet.
  EXPECT_EQ(calls, 0);
  queue.runUntilIdle();
  EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterTest, RemovedObserverIsNotCalledByAPendingDelivery) {
  NotificationCenter center;
  int calls = 0;
  ObserverToken token =
      center.addObserver("n", DeliveryQueue::main, [&](const Notification&) { ++calls; });
  center.post({"n", nullptr});
  center.removeObserver(token);
  MainQueue::shared().runUntilIdle();
  // The delivery was already queued, but removeObserver cleared the observer's active flag, so the
  // block is skipped.
  EXPECT_EQ(calls, 0);

  center.post({"n", nullptr});
  // No observer matches any more, so post queues nothing.
  EXPECT_EQ(MainQueue::shared().runUntilIdle(), 0u);  // nothing queued once removed

  center.removeObserver(token);  // a second removal is ignored
  center.removeObserver(nullptr);
  // The token is no longer in this centre's list, or was never in the new centre's list, so each
  // call returns early.
  NotificationCenter().removeObserver(token);
}

TEST(NotificationCenterTest, BlocksMayAddAndRemoveObserversWhileDelivering) {
  NotificationCenter center;
  std::vector<std::string> calls;
  ObserverToken second;
  ObserverToken first;
  // The block captures first by reference; it is assigned before the first post, so self-removal
  // sees the real token.
  first = center.addObserver("n", DeliveryQueue::posting, [&](const Notification&) {
    calls.push_back("first");
    center.removeObserver(first);   // itself
    // second is already in this post's snapshot, but deactivated, so it does not run.
    center.removeObserver(second);  // a later one: not called for this post
    // The new observer missed this post's snapshot and first runs on the next post.
    center.addObserver("n", DeliveryQueue::posting,
                       [&](const Notification&) { calls.push_back("added"); });
    // The centre's lock is not held during delivery, so a nested post runs here.
    center.post({"inner", nullptr});
  });
  second = center.addObserver("n", DeliveryQueue::posting,
                              [&](const Notification&) { calls.push_back("second"); });
  center.addObserver("inner", DeliveryQueue::posting,
                     [&](const Notification&) { calls.push_back("inner"); });

  center.post({"n", nullptr});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "inner"}));
  calls.clear();
  center.post({"n", nullptr});
  // Only the observer added inside first remains for "n".
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(NotificationCenterTest, ConcurrentPostsAddsAndRemoves) {
  NotificationCenter center;
  std::atomic<int> delivered{0};
  ObserverToken steady = center.addObserver("n", DeliveryQueue::posting,
                                            [&](const Notification&) { delivered.fetch_add(1); });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        ObserverToken token =
            center.addObserver("n", DeliveryQueue::posting, [](const Notification&) {});
        center.post({"n", {{"i", i}}});
        center.removeObserver(token);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Each of 4 × 200 posts reaches steady exactly once, whatever the other threads add or remove.
  EXPECT_EQ(delivered.load(), 800);
  center.removeObserver(steady);
}

TEST(NotificationCenterTest, DefaultCenterIsOneInstance) {
  EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
}

}  // namespace
}  // namespace foundation
