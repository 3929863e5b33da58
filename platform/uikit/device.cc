/*
 * Implements the orientation raw-value conversions and predicates, the single process-wide
 * UIDevice, and the screen-size queries, which read UIScreen::main() each time they are called.
 */
#include "platform/uikit/device.h"

#include <algorithm>
#include <array>

#include "platform/uikit/screen.h"

namespace uikit {
namespace {

// Long sides, in points, of the phones with a notch display.
constexpr std::array<double, 5> kNotchDisplayHeights = {926, 844, 780, 896, 812};

constexpr char kDefaultName[] = "Headless Device";

}  // namespace

std::int64_t rawValue(UIDeviceOrientation orientation) {
  return static_cast<std::int64_t>(orientation);
}

std::optional<UIDeviceOrientation> uiDeviceOrientationFromRawValue(std::int64_t value) {
  // Accepts exactly 0 through faceDown's value of 6.
  if (value < 0 || value > rawValue(UIDeviceOrientation::faceDown)) return std::nullopt;
  return static_cast<UIDeviceOrientation>(value);
}

bool UIDeviceOrientationIsLandscape(UIDeviceOrientation orientation) {
  return orientation == UIDeviceOrientation::landscapeLeft ||
         orientation == UIDeviceOrientation::landscapeRight;
}

bool UIDeviceOrientationIsPortrait(UIDeviceOrientation orientation) {
  return orientation == UIDeviceOrientation::portrait ||
         orientation == UIDeviceOrientation::portraitUpsideDown;
}

UIDevice& UIDevice::current() {
  // Allocated once on first call and never deleted, so the reference stays valid until the process
  // exits.
  static UIDevice* const device = new UIDevice();
  return *device;
}

// Defaults are set only in reset(), so construction and reset() agree.
UIDevice::UIDevice() { reset(); }

void UIDevice::reset() {
  orientation_ = UIDeviceOrientation::portrait;
  idiom_ = UIUserInterfaceIdiom::phone;
  name_ = kDefaultName;
}

double UIDevice::deviceHeight() {
  const CGRect bounds = UIScreen::main().bounds();
  return std::max(bounds.width(), bounds.height());
}

// Exact double equality, so 812.5 does not match 812.
bool UIDevice::isNotchDisplayiPhone() {
  const double height = deviceHeight();
  return std::find(kNotchDisplayHeights.begin(), kNotchDisplayHeights.end(), height) !=
         kNotchDisplayHeights.end();
}

}  // namespace uikit
