#include "platform/uikit/animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/foundation/main_queue.h"

namespace uikit {
namespace {

// Longer durations are cut to this, so the conversion to milliseconds
// cannot overflow; no animation of the kit comes near it.
constexpr double kMaxSeconds = 24 * 60 * 60;

int disabledDepth = 0;  // main thread only

foundation::Duration delayFor(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0 || disabledDepth > 0) return {};
  const double clamped = std::min(seconds, kMaxSeconds);
  return foundation::Duration(static_cast<foundation::Duration::rep>(std::llround(clamped * 1000)));
}

}  // namespace

void animate(double seconds, const std::function<void()>& animations,
             std::function<void(bool finished)> completion) {
  const foundation::Duration delay = delayFor(seconds);
  if (animations) animations();
  if (!completion) return;
  auto finish = [completion = std::move(completion)] { completion(true); };
  if (delay == foundation::Duration::zero()) {
    foundation::MainQueue::shared().async(std::move(finish));
  } else {
    foundation::MainQueue::shared().asyncAfter(delay, std::move(finish));
  }
}

void performWithoutAnimation(const std::function<void()>& block) {
  if (!block) return;
  ++disabledDepth;
  struct Restore {
    ~Restore() { --disabledDepth; }
  } restore;
  block();
}

bool areAnimationsEnabled() { return disabledDepth == 0; }

}  // namespace uikit
