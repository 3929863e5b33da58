#include "platform/uikit/color.h"

#include <algorithm>

namespace uikit {
namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

UIColor::UIColor(double red, double green, double blue, double alpha)
    : red_(clamp01(red)), green_(clamp01(green)), blue_(clamp01(blue)), alpha_(clamp01(alpha)) {}

UIColor UIColor::rgb255(int red, int green, int blue, double alpha) {
  return UIColor(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

UIColor UIColor::dynamic(const UIColor& light, const UIColor& dark) {
  UIColor color = light.isDynamic() ? light.resolvedColor({UIUserInterfaceStyle::light}) : light;
  color.dark_ = std::make_shared<const UIColor>(
      dark.isDynamic() ? dark.resolvedColor({UIUserInterfaceStyle::dark}) : dark);
  return color;
}

UIColor UIColor::resolvedColor(const UITraitCollection& traits) const {
  if (dark_ && traits.userInterfaceStyle == UIUserInterfaceStyle::dark) return *dark_;
  return UIColor(red_, green_, blue_, alpha_);
}

UIColor UIColor::withAlphaComponent(double alpha) const {
  UIColor color = *this;
  color.alpha_ = clamp01(alpha);
  if (dark_) color.dark_ = std::make_shared<const UIColor>(dark_->withAlphaComponent(alpha));
  return color;
}

bool UIColor::operator==(const UIColor& other) const {
  if (red_ != other.red_ || green_ != other.green_ || blue_ != other.blue_ ||
      alpha_ != other.alpha_) {
    return false;
  }
  if (!dark_ || !other.dark_) return !dark_ && !other.dark_;
  return *dark_ == *other.dark_;
}

}  // namespace uikit
