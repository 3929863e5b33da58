// The notched phone that picker tests and demo pictures are shown on: its
// window's safe-area insets in each orientation, and turning the device so
// the window's safe area follows the notch. Main queue only; the window is
// the caller's.
#ifndef TESTING_NOTCHED_PHONE_H_
#define TESTING_NOTCHED_PHONE_H_

#include "platform/uikit/device.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/window.h"

namespace quoba::testing {

inline constexpr uikit::UIEdgeInsets kPortraitSafeArea{47, 0, 34, 0};
inline constexpr uikit::UIEdgeInsets kLandscapeSafeArea{0, 47, 21, 47};

// Sets the window's safe area for `orientation`, then rotates the device.
inline void turnNotchedPhone(uikit::UIWindow& window, uikit::UIDeviceOrientation orientation) {
  window.setSafeAreaInsets(uikit::UIDeviceOrientationIsLandscape(orientation) ? kLandscapeSafeArea
                                                                              : kPortraitSafeArea);
  window.simulateRotation(orientation);
}

}  // namespace quoba::testing

#endif  // TESTING_NOTCHED_PHONE_H_
