/*
 * Checks animate() against the main queue's clock. Values change at once, and the completion fires
 * exactly when the duration has passed and only once. Zero, negative and NaN durations complete on
 * a later turn, and a huge duration is cut rather than wrapped. performWithoutAnimation nests and
 * makes any duration complete on the next turn.
 */
#include "platform/uikit/animation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/view.h"

namespace uikit {
namespace {

using std::chrono::milliseconds;

foundation::MainQueue& queue() { return foundation::MainQueue::shared(); }

TEST(AnimationTest, ValuesChangeAtOnceAndTheCompletionFollowsTheDuration) {
  auto view = UIView::create();
  std::vector<bool> finished;
  animate(
      0.3, [&] { view->setAlpha(0); }, [&](bool done) { finished.push_back(done); });
  EXPECT_EQ(view->alpha(), 0);
  // 299 ms is short of 0.3 s; the next millisecond reaches it.
  queue().advance(milliseconds(299));
  EXPECT_TRUE(finished.empty());
  queue().advance(milliseconds(1));
  EXPECT_EQ(finished, (std::vector<bool>{true}));
  queue().advance(milliseconds(1000));
  EXPECT_EQ(finished.size(), 1u);
}

TEST(AnimationTest, ZeroAndOddDurationsCompleteOnALaterTurn) {
  int completed = 0;
  // Each of these gives a zero delay, so its completion is queued for the next turn, not run
  // inside animate().
  const double durations[] = {0, -1, std::numeric_limits<double>::quiet_NaN()};
  for (double seconds : durations) animate(seconds, {}, [&](bool) { ++completed; });
  EXPECT_EQ(completed, 0);
  queue().runUntilIdle();
  EXPECT_EQ(completed, 3);

  // A huge duration waits rather than overflowing into the past.
  animate(std::numeric_limits<double>::max(), {}, [&](bool) { ++completed; });
  // The maximum double is cut to one day, so an hour of advance leaves the completion pending.
  queue().advance(milliseconds(60 * 60 * 1000));
  EXPECT_EQ(completed, 3);
}

TEST(AnimationTest, WithoutAnimationNothingWaits) {
  auto view = UIView::create();
  int completed = 0;
  EXPECT_TRUE(areAnimationsEnabled());
  performWithoutAnimation([&] {
    EXPECT_FALSE(areAnimationsEnabled());
    performWithoutAnimation([&] { view->setAlpha(0.5); });
    EXPECT_FALSE(areAnimationsEnabled());
    // Animations are off here, so even 1 s completes on the next turn, with finished still true.
    animate(1, {}, [&](bool finished) {
      EXPECT_TRUE(finished);
      ++completed;
    });
  });
  EXPECT_TRUE(areAnimationsEnabled());
  EXPECT_EQ(view->alpha(), 0.5);
  EXPECT_EQ(completed, 0);
  queue().runUntilIdle();
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace uikit
