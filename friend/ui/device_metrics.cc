/*
 * Maps each phone model to its portrait point size and answers size questions about the running
 * device against that table. Width queries take the shorter side of the main screen's bounds, so
 * they hold in either orientation. The model checks compare the platform's device height for exact
 * equality, so models of equal height cannot be told apart: the iPhone 5 and SE checks both answer
 * true on a 568-high screen.
 */
#include "friend/ui/device_metrics.h"

#include <algorithm>

#include "platform/uikit/screen.h"

namespace quoba::dudaruv {

using uikit::UIDevice;

uikit::CGSize size(DeviceModel model) {
  // Models of the same size share one case.
  switch (model) {
    case DeviceModel::iPhone12ProMax:
      return {428, 926};
    case DeviceModel::iPhone12Pro:
    case DeviceModel::iPhone12:
      return {390, 844};
    case DeviceModel::iPhone12Mini:
      return {360, 780};
    case DeviceModel::iPhoneXR:
    case DeviceModel::iPhoneXsMax:
      return {414, 896};
    case DeviceModel::iPhoneXs:
    case DeviceModel::iPhoneX:
      return {375, 812};
    case DeviceModel::iPhone8Plus:
    case DeviceModel::iPhone7Plus:
    case DeviceModel::iPhone6Plus:
      return {414, 736};
    case DeviceModel::iPhone8:
    case DeviceModel::iPhone7:
    case DeviceModel::iPhone6:
      return {375, 667};
    case DeviceModel::iPhoneSE:
    case DeviceModel::iPhone5:
      return {320, 568};
    case DeviceModel::iPhone4:
      return {320, 480};
  }
  // This is reached only for a value outside the enumerators, which gives a 0 x 0 size.
  return {};
}

double width(DeviceModel model) { return size(model).width; }
double height(DeviceModel model) { return size(model).height; }

double deviceWidth() {
  const uikit::CGRect bounds = uikit::UIScreen::main().bounds();
  return std::min(bounds.width(), bounds.height());
}

bool isPad() {
  return UIDevice::current().userInterfaceIdiom() == uikit::UIUserInterfaceIdiom::pad;
}

// On a 667-high device only isiPhone6() is true, since 667 matches no other model's height here.
bool isiPhone6Plus() { return UIDevice::deviceHeight() == height(DeviceModel::iPhone6Plus); }
bool isiPhone6() { return UIDevice::deviceHeight() == height(DeviceModel::iPhone6); }
bool isiPhone5() { return UIDevice::deviceHeight() == height(DeviceModel::iPhone5); }
bool isiPhoneSE() { return UIDevice::deviceHeight() == height(DeviceModel::iPhoneSE); }
bool isiPhone4() { return UIDevice::deviceHeight() == height(DeviceModel::iPhone4); }

// On a 375-wide screen the inclusive iPhone 6 check is true and the strict one is false.
bool isBiggerThanOrEqualiPhone6() { return deviceWidth() >= width(DeviceModel::iPhone6); }
bool isBiggerThaniPhone6() { return deviceWidth() > width(DeviceModel::iPhone6); }
bool isBiggerThanOrEqualiPhone5() { return deviceWidth() >= width(DeviceModel::iPhone5); }
bool isBiggerThaniPhone5() { return deviceWidth() > width(DeviceModel::iPhone5); }
bool isBiggerThaniPhone4() { return UIDevice::deviceHeight() > height(DeviceModel::iPhone4); }

// The suffix is appended to whatever name the device reports, including an empty one.
std::string nameForSubdevice(const UIDevice& device) { return device.name() + "-simul"; }

}  // namespace quoba::dudaruv
