/*
 * Counts impact feedback by style and prepare calls in one process-wide tally, which every
 * generator's instance methods add to and the static methods read or reset. Nothing is played.
 */
#include "platform/uikit/feedback_generator.h"

#include <array>
#include <numeric>

namespace uikit {
namespace {

constexpr std::size_t kStyleCount = 5;

struct Counts {
  std::array<std::int64_t, kStyleCount> impacts{};
  std::int64_t prepares = 0;
};

Counts& counts() {  // main thread only
  // Allocated once and never freed, so the tally outlives static destruction at exit.
  static Counts* const c = new Counts();
  return *c;
}

// Relies on the styles being numbered 0 to 4, matching the array slots.
std::size_t indexOf(UIImpactFeedbackGenerator::FeedbackStyle style) {
  return static_cast<std::size_t>(style);
}

}  // namespace

void UIImpactFeedbackGenerator::prepare() { ++counts().prepares; }

void UIImpactFeedbackGenerator::impactOccurred() { ++counts().impacts[indexOf(style_)]; }

std::int64_t UIImpactFeedbackGenerator::impactCount() {
  const auto& impacts = counts().impacts;
  return std::accumulate(impacts.begin(), impacts.end(), std::int64_t{0});
}

std::int64_t UIImpactFeedbackGenerator::impactCount(FeedbackStyle style) {
  return counts().impacts[indexOf(style)];
}

std::int64_t UIImpactFeedbackGenerator::prepareCount() { return counts().prepares; }

// Assigning a fresh Counts zeroes every style slot and the prepare count together.
void UIImpactFeedbackGenerator::resetCounts() { counts() = Counts(); }

}  // namespace uikit
