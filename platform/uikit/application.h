// UIApplication: the running app's interface (status-bar) orientation.
//
// setStatusBarOrientation() turns the interface: when the orientation
// changes, the main screen's bounds are turned to match (width and height
// swap when a landscape orientation meets bounds taller than wide, or a
// portrait one meets bounds wider than tall; `unknown` leaves them), and then
// UIApplicationDidChangeStatusBarOrientationNotification is posted through
// foundation::NotificationCenter::defaultCenter(), with the previous
// orientation's raw value under UIApplicationStatusBarOrientationUserInfoKey.
// Observers registered for the main queue receive it on a later turn of the
// main queue. Setting the orientation already in force posts nothing.
//
// The key window is the one made key last (UIWindow::makeKeyAndVisible), held
// by the application; getMostTopViewController() finds the controller on top
// of its presentation chain.
//
// Main thread only. The shared application is one process-wide instance,
// created on first use and never destroyed. reset() restores portrait without
// posting and without touching the screen (reset the screen separately), and
// drops the key window.
#ifndef PLATFORM_UIKIT_APPLICATION_H_
#define PLATFORM_UIKIT_APPLICATION_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/uikit/device.h"

namespace uikit {

// Raw values as the platform numbers them: landscape left is 4, right is 3.
enum class UIInterfaceOrientation {
  unknown = 0,
  portrait = 1,
  portraitUpsideDown = 2,
  landscapeRight = 3,
  landscapeLeft = 4,
};

std::int64_t rawValue(UIInterfaceOrientation orientation);
// None for a value outside 0...4.
std::optional<UIInterfaceOrientation> uiInterfaceOrientationFromRawValue(std::int64_t value);

// Portrait or upside down.
bool UIInterfaceOrientationIsPortrait(UIInterfaceOrientation orientation);
// Landscape left or right.
bool UIInterfaceOrientationIsLandscape(UIInterfaceOrientation orientation);

inline constexpr char UIApplicationDidChangeStatusBarOrientationNotification[] =
    "UIApplicationDidChangeStatusBarOrientationNotification";
inline constexpr char UIApplicationStatusBarOrientationUserInfoKey[] =
    "UIApplicationStatusBarOrientationUserInfoKey";

class UIViewController;
class UIWindow;

class UIApplication {
 public:
  static UIApplication& shared();

  UIApplication(const UIApplication&) = delete;
  UIApplication& operator=(const UIApplication&) = delete;

  UIInterfaceOrientation statusBarOrientation() const { return statusBarOrientation_; }
  void setStatusBarOrientation(UIInterfaceOrientation orientation);

  // Turns the device as a hand would: UIDevice::current() takes
  // `orientation`, and the interface follows it when it is portrait, upside
  // down or landscape (the interface turns against the device, so a device
  // held landscape-left shows the interface landscape-right and the reverse).
  // Face up, face down and unknown leave the interface as it is.
  void rotate(UIDeviceOrientation orientation);

  const std::shared_ptr<UIWindow>& keyWindow() const { return keyWindow_; }
  void setKeyWindow(std::shared_ptr<UIWindow> window) { keyWindow_ = std::move(window); }

  // Follows presentedViewController from `base` (none: the key window's root
  // controller) to the controller that presents nothing. None when there is
  // no base and no key window or root.
  static std::shared_ptr<UIViewController> getMostTopViewController(
      std::shared_ptr<UIViewController> base = nullptr);

  void reset();

 private:
  UIApplication() = default;

  UIInterfaceOrientation statusBarOrientation_ = UIInterfaceOrientation::portrait;
  std::shared_ptr<UIWindow> keyWindow_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_APPLICATION_H_
