/*
 * Stores the single main screen's bounds, scale and appearance. The setters drop any value that is
 * not finite, and for the scale, any value that is not positive. Negative sizes are normalised.
 */
#include "platform/uikit/screen.h"

#include <cmath>

namespace uikit {
namespace {

constexpr CGSize kDefaultSize{375, 812};
constexpr double kDefaultScale = 3;

}  // namespace

UIScreen& UIScreen::main() {
  // The screen is created on first call and never deleted, so the reference stays valid for the
  // life of the process.
  static UIScreen* const screen = new UIScreen();
  return *screen;
}

UIScreen::UIScreen() { reset(); }

void UIScreen::setBounds(const CGRect& bounds) {
  const bool finite = std::isfinite(bounds.origin.x) && std::isfinite(bounds.origin.y) &&
                      std::isfinite(bounds.size.width) && std::isfinite(bounds.size.height);
  if (!finite) return;
  // Rebuilding the rectangle from its minimum edges and size normalises it: (10, 20, -100, 200) is
  // stored as (-90, 20, 100, 200).
  bounds_ = CGRect(bounds.minX(), bounds.minY(), bounds.width(), bounds.height());
}

void UIScreen::setScale(double scale) {
  if (std::isfinite(scale) && scale > 0) scale_ = scale;
}

void UIScreen::reset() {
  bounds_ = CGRect(CGPoint{}, kDefaultSize);
  scale_ = kDefaultScale;
  traitCollection_ = UITraitCollection{UIUserInterfaceStyle::light};
}

}  // namespace uikit
