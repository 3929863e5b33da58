// UIWindow: the top-level view that shows a root view controller and the
// controllers presented over it, each controller's view as a subview filling
// the window (frame = the window's bounds, safe-area insets = the window's).
// A full-screen presentation takes the views below it off the window once it
// has finished; other presentation styles keep them (view_controller.h).
//
// A window starts hidden; makeKeyAndVisible() shows it, makes it the
// application's key window and makes the root's chain appear (appearance
// callbacks, not animated). Setting another root on a visible window makes
// the old chain disappear and the new one appear.
//
// simulateRotation() turns the device as a hand would and lets the interface
// follow (followDeviceOrientation()).
//
// The window owns its root controller; controllers know their window weakly.
// Main thread only.
#ifndef PLATFORM_UIKIT_WINDOW_H_
#define PLATFORM_UIKIT_WINDOW_H_

#include <memory>
#include <vector>

#include "platform/uikit/device.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/view.h"

namespace uikit {

class UIViewController;

class UIWindow : public UIView {
 public:
  // A window the size of the main screen.
  static std::shared_ptr<UIWindow> create();
  static std::shared_ptr<UIWindow> create(const CGRect& frame);

  std::shared_ptr<UIWindow> sharedWindow() {
    return std::static_pointer_cast<UIWindow>(shared_from_this());
  }

  const std::shared_ptr<UIViewController>& rootViewController() const { return root_; }
  // A controller that is presented or is another window's root is refused
  // (nothing changes).
  void setRootViewController(std::shared_ptr<UIViewController> controller);

  void makeKeyAndVisible();
  bool isKeyWindow() const;

  // Sets UIDevice::current()'s orientation, then followDeviceOrientation().
  void simulateRotation(UIDeviceOrientation orientation);
  // Turns the interface to the device's orientation when that is portrait,
  // upside down or landscape, differs from the status-bar orientation, and
  // the top-most controller autorotates and supports it: the status bar and
  // the main screen turn (UIApplication), every controller of the root's
  // chain gets viewWillTransition() with the screen's new size, and then,
  // inside one animation of kTransitionDuration, the window and the shown
  // controllers' views take the screen's bounds, the coordinator's alongside
  // blocks run, and the views are laid out again. The coordinator's completion blocks run when the
  // animation has finished.
  void followDeviceOrientation();

 protected:
  explicit UIWindow(const CGRect& frame);

 private:
  friend class UIViewController;

  // Makes the views of `controllers` the window's controller views, in this
  // order, sized to the window, and lays them out.
  void showControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers);
  void layoutControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers);
  // Shows the root's chain and makes the shown controllers appear.
  void showChain();

  std::shared_ptr<UIViewController> root_;
  std::vector<std::weak_ptr<UIView>> controllerViews_;
  bool visible_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_WINDOW_H_
