// UIImpactFeedbackGenerator: a haptic tap of a given strength. Nothing
// vibrates here: every impactOccurred() and prepare() is counted
// process-wide so tests can see that the tap was played; resetCounts()
// clears the counts.
//
// Main thread only. A generator is a plain value; make one where needed.
#ifndef PLATFORM_UIKIT_FEEDBACK_GENERATOR_H_
#define PLATFORM_UIKIT_FEEDBACK_GENERATOR_H_

#include <cstdint>

namespace uikit {

class UIImpactFeedbackGenerator {
 public:
  enum class FeedbackStyle { light = 0, medium = 1, heavy = 2, soft = 3, rigid = 4 };

  explicit UIImpactFeedbackGenerator(FeedbackStyle style) : style_(style) {}

  FeedbackStyle style() const { return style_; }

  void prepare();
  void impactOccurred();

  // Impacts played so far, of every style or of one.
  static std::int64_t impactCount();
  static std::int64_t impactCount(FeedbackStyle style);
  static std::int64_t prepareCount();
  static void resetCounts();

 private:
  FeedbackStyle style_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_FEEDBACK_GENERATOR_H_
