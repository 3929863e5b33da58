// Test helper for calls that report once through a completion taking an
// optional value and an Error: starts the call, then drives the main queue
// until the completion has run, and checks that it ran exactly once, on the
// main thread, and not before the main queue ran. For test binaries only
// (uses GoogleTest assertions).
#ifndef TESTING_AWAIT_COMPLETION_H_
#define TESTING_AWAIT_COMPLETION_H_

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::testing {

template <class T>
struct Outcome {
  std::optional<T> value;
  Error error;
  int calls = 0;
};

template <class T>
Outcome<T> awaitCompletion(
    const std::function<void(std::function<void(std::optional<T>, Error)>)>& start) {
  Outcome<T> outcome;
  start([&outcome](std::optional<T> value, Error error) {
    EXPECT_TRUE(foundation::MainQueue::isMainThread());
    ++outcome.calls;
    outcome.value = std::move(value);
    outcome.error = std::move(error);
  });
  EXPECT_EQ(outcome.calls, 0) << "reported before the main queue ran";
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([&] { return outcome.calls > 0; }));
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_EQ(outcome.calls, 1);
  return outcome;
}

}  // namespace quoba::testing

#endif  // TESTING_AWAIT_COMPLETION_H_
