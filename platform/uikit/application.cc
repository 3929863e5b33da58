/*
 * Orientation helpers and the shared application. setStatusBarOrientation turns the main screen's
 * bounds to the new shape, then posts a notification carrying the previous orientation's raw
 * value. rotate hands the device orientation to UIDevice and maps it to an interface orientation,
 * swapping the two landscapes. getMostTopViewController walks the presentation chain from a base
 * or from the key window's root.
 */
#include "platform/uikit/application.h"

#include "platform/foundation/notification_center.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"

namespace uikit {
namespace {

// Turns the main screen's bounds to the shape of `orientation`.
void turnScreen(UIInterfaceOrientation orientation) {
  UIScreen& screen = UIScreen::main();
  const CGRect bounds = screen.bounds();
  // Square bounds are neither tall nor wide, so they never swap. Unknown is neither portrait nor
  // landscape, so it leaves the bounds as they are.
  const bool tall = bounds.height() > bounds.width();
  const bool wide = bounds.width() > bounds.height();
  if ((UIInterfaceOrientationIsLandscape(orientation) && tall) ||
      (UIInterfaceOrientationIsPortrait(orientation) && wide)) {
    // The origin is kept. For example, 390x844 bounds turned to landscape become 844x390.
    screen.setBounds(CGRect(bounds.origin, CGSize{bounds.height(), bounds.width()}));
  }
}

}  // namespace

std::int64_t rawValue(UIInterfaceOrientation orientation) {
  return static_cast<std::int64_t>(orientation);
}

std::optional<UIInterfaceOrientation> uiInterfaceOrientationFromRawValue(std::int64_t value) {
  // landscapeLeft has the largest raw value, 4, so the valid range is 0...4.
  if (value < 0 || value > rawValue(UIInterfaceOrientation::landscapeLeft)) return std::nullopt;
  return static_cast<UIInterfaceOrientation>(value);
}

bool UIInterfaceOrientationIsPortrait(UIInterfaceOrientation orientation) {
  return orientation == UIInterfaceOrientation::portrait ||
         orientation == UIInterfaceOrientation::portraitUpsideDown;
}

bool UIInterfaceOrientationIsLandscape(UIInterfaceOrientation orientation) {
  return orientation == UIInterfaceOrientation::landscapeLeft ||
         orientation == UIInterfaceOrientation::landscapeRight;
}

UIApplication& UIApplication::shared() {
  // Created on the first call and never deleted.
  static UIApplication* const application = new UIApplication();
  return *application;
}

void UIApplication::setStatusBarOrientation(UIInterfaceOrientation orientation) {
  // The same orientation posts nothing and leaves the screen alone.
  if (orientation == statusBarOrientation_) return;
  const UIInterfaceOrientation previous = statusBarOrientation_;
  statusBarOrientation_ = orientation;
  // The screen is turned before the post, and the notification carries the orientation saved
  // before the change.
  turnScreen(orientation);
  foundation::NotificationCenter::defaultCenter().post(
      {UIApplicationDidChangeStatusBarOrientationNotification,
       {{UIApplicationStatusBarOrientationUserInfoKey, rawValue(previous)}}});
}

void UIApplication::rotate(UIDeviceOrientation orientation) {
  UIDevice::current().setOrientation(orientation);
  switch (orientation) {
    case UIDeviceOrientation::portrait:
      setStatusBarOrientation(UIInterfaceOrientation::portrait);
      break;
    case UIDeviceOrientation::portraitUpsideDown:
      setStatusBarOrientation(UIInterfaceOrientation::portraitUpsideDown);
      break;
    case UIDeviceOrientation::landscapeLeft:
      // The interface turns against the device, so a device held landscape-left shows the
      // interface landscape-right.
      setStatusBarOrientation(UIInterfaceOrientation::landscapeRight);
      break;
    case UIDeviceOrientation::landscapeRight:
      setStatusBarOrientation(UIInterfaceOrientation::landscapeLeft);
      break;
    case UIDeviceOrientation::unknown:
    case UIDeviceOrientation::faceUp:
    case UIDeviceOrientation::faceDown:
      break;
  }
}

void UIApplication::reset() {
  // No notification is posted and the screen is not touched.
  statusBarOrientation_ = UIInterfaceOrientation::portrait;
  keyWindow_.reset();
}

std::shared_ptr<UIViewController> UIApplication::getMostTopViewController(
    std::shared_ptr<UIViewController> base) {
  if (!base) {
    // With no base, the walk starts at the key window's root controller.
    const std::shared_ptr<UIWindow>& window = shared().keyWindow();
    if (!window) return nullptr;
    base = window->rootViewController();
  }
  while (base && base->presentedViewController()) base = base->presentedViewController();
  return base;
}

}  // namespace uikit
