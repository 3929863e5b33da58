/*
 * Checks that impacts from separate generators, including a temporary, add up by style, that
 * prepare is counted apart from impacts, and that resetCounts zeroes both.
 */
#include "platform/uikit/feedback_generator.h"

#include <gtest/gtest.h>

namespace uikit {
namespace {

using Style = UIImpactFeedbackGenerator::FeedbackStyle;

TEST(UIImpactFeedbackGeneratorTest, CountsImpactsByStyleAcrossGenerators) {
  // The counts are process-wide, so they are cleared first to keep other tests' taps out.
  UIImpactFeedbackGenerator::resetCounts();
  UIImpactFeedbackGenerator(Style::light).impactOccurred();
  UIImpactFeedbackGenerator light(Style::light);
  light.impactOccurred();
  UIImpactFeedbackGenerator heavy(Style::heavy);
  heavy.prepare();
  heavy.impactOccurred();

  // Two light and one heavy make 3; prepare adds no impact.
  EXPECT_EQ(UIImpactFeedbackGenerator::impactCount(), 3);
  EXPECT_EQ(UIImpactFeedbackGenerator::impactCount(Style::light), 2);
  EXPECT_EQ(UIImpactFeedbackGenerator::impactCount(Style::heavy), 1);
  EXPECT_EQ(UIImpactFeedbackGenerator::impactCount(Style::medium), 0);
  EXPECT_EQ(UIImpactFeedbackGenerator::prepareCount(), 1);

  UIImpactFeedbackGenerator::resetCounts();
  EXPECT_EQ(UIImpactFeedbackGenerator::impactCount(), 0);
  EXPECT_EQ(UIImpactFeedbackGenerator::prepareCount(), 0);
}

}  // namespace
}  // namespace uikit
