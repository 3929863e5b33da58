// Device metrics: a table of phone screen sizes in points (DeviceModel) and
// yes/no size queries on the main screen derived from it, offered to apps.
// Every query reads uikit::UIScreen::main() (or UIDevice::current()) at the
// call and keeps no state; every reference value comes from the table.
// The long side of the screen and the notch test are the platform layer's
// own: uikit::UIDevice::deviceHeight() and uikit::UIDevice::isNotchDisplayiPhone()
// (which the index bar reads); the queries here build on them.
//
// Main thread only (they read the main screen).
#ifndef FRIEND_UI_DEVICE_METRICS_H_
#define FRIEND_UI_DEVICE_METRICS_H_

#include <string>

#include "platform/uikit/device.h"
#include "platform/uikit/geometry.h"

namespace quoba::dudaruv {

// Phone models in this order (positions 0 to 16); compared and hashed by
// case, so two models of the same size are still different values.
enum class DeviceModel {
  iPhone12ProMax,
  iPhone12Pro,
  iPhone12,
  iPhone12Mini,
  iPhoneXR,
  iPhoneXsMax,
  iPhoneXs,
  iPhoneX,
  iPhone8Plus,
  iPhone7Plus,
  iPhone6Plus,
  iPhone8,
  iPhone7,
  iPhone6,
  iPhoneSE,
  iPhone5,
  iPhone4,
};

// The model's portrait screen size in points (width the short side).
uikit::CGSize size(DeviceModel model);
double width(DeviceModel model);
double height(DeviceModel model);

// The short side of the main screen in points, the same in either
// orientation.
double deviceWidth();
// The current device's idiom is pad.
bool isPad();

// Exact comparisons of uikit::UIDevice::deviceHeight() with a model's height.
bool isiPhone6Plus();
bool isiPhone6();
bool isiPhone5();
bool isiPhoneSE();
bool isiPhone4();

// deviceWidth() against a model's width, inclusive or strict as named.
bool isBiggerThanOrEqualiPhone6();
bool isBiggerThaniPhone6();
bool isBiggerThanOrEqualiPhone5();
bool isBiggerThaniPhone5();
// This one compares the long side: deviceHeight() > the iPhone 4's height.
bool isBiggerThaniPhone4();

// The device's name followed by "-simul".
std::string nameForSubdevice(const uikit::UIDevice& device);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_DEVICE_METRICS_H_
