/*
 * Implements UIWindow. It owns the root controller and places the views of the shown controllers
 * of its chain on itself as full-size subviews. It drives appearance callbacks when the root
 * changes or the window first becomes visible, and turns the interface when the device rotates.
 * controllerViews_ weakly remembers which subviews the window placed, so a later showControllers()
 * removes only those no longer wanted and leaves other subviews alone. visible_ decides whether
 * root changes and rotations touch views and callbacks at all; while hidden, the root is only
 * recorded.
 */
#include "platform/uikit/window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/uikit/animation.h"
#include "platform/uikit/application.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/view_controller.h"

namespace uikit {
namespace {

// The interface turns against the device: a device held landscape-left shows
// the interface landscape-right. Face up, face down and unknown give none.
std::optional<UIInterfaceOrientation> interfaceOrientationFor(UIDeviceOrientation orientation) {
  switch (orientation) {
    case UIDeviceOrientation::portrait:
      return UIInterfaceOrientation::portrait;
    case UIDeviceOrientation::portraitUpsideDown:
      return UIInterfaceOrientation::portraitUpsideDown;
    case UIDeviceOrientation::landscapeLeft:
      return UIInterfaceOrientation::landscapeRight;
    case UIDeviceOrientation::landscapeRight:
      return UIInterfaceOrientation::landscapeLeft;
    case UIDeviceOrientation::unknown:
    case UIDeviceOrientation::faceUp:
    case UIDeviceOrientation::faceDown:
      break;
  }
  return std::nullopt;
}

}  // namespace

// Takes the main screen's bounds at the moment of the call.
std::shared_ptr<UIWindow> UIWindow::create() { return create(UIScreen::main().bounds()); }

std::shared_ptr<UIWindow> UIWindow::create(const CGRect& frame) {
  std::shared_ptr<UIWindow> window(new UIWindow(frame));
  // Starts hidden until makeKeyAndVisible(). The screen's traits become the base that views in the
  // window inherit.
  window->setHidden(true);
  window->setBaseTraitCollection(UIScreen::main().traitCollection());
  return window;
}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
  // Setting the current root again, or nullptr when there is none, does nothing.
  if (controller == root_) return;
  // A controller that still has a presenter or a window is refused, leaving the old root in place.
  if (controller && (!controller->presenting_.expired() || !controller->window_.expired())) return;
  // root_ stays null while the old chain leaves.
  if (std::shared_ptr<UIViewController> old = std::exchange(root_, nullptr)) {
    std::vector<std::shared_ptr<UIViewController>> leaving;
    // Only chain members that are appearing or have appeared get a non-animated disappearance. A
    // hidden window sends none.
    if (visible_) {
      for (const auto& c : old->chain()) {
        if (c->appearance_ == UIViewController::Appearance::appeared ||
            c->appearance_ == UIViewController::Appearance::appearing) {
          c->beginAppearance(false, false);
          leaving.push_back(c);
        }
      }
    }
    // The views come off the window and the window link is dropped before didDisappear, so the
    // callback sees the view already removed.
    showControllers({});
    old->window_.reset();
    for (const auto& c : leaving) c->endAppearance();
  }
  root_ = std::move(controller);
  if (!root_) return;
  // The controller keeps only a weak link back. While hidden, the chain appears later, from
  // makeKeyAndVisible().
  root_->window_ = sharedWindow();
  if (visible_) showChain();
}

void UIWindow::makeKeyAndVisible() {
  // Becoming key happens on every call, but the chain appears only on the first, so repeated calls
  // send no repeated callbacks.
  UIApplication::shared().setKeyWindow(sharedWindow());
  setHidden(false);
  if (visible_) return;
  visible_ = true;
  if (root_) showChain();
}

// The comparison is by address against the application's key window.
bool UIWindow::isKeyWindow() const { return UIApplication::shared().keyWindow().get() == this; }

void UIWindow::showChain() {
  const auto chain = root_->chain();
  // shown[i] belongs to chain[i]. The flags come from the controllers' presentation styles.
  const std::vector<bool> shown = UIViewController::shownIn(chain);
  std::vector<std::shared_ptr<UIViewController>> controllers;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (shown[i]) controllers.push_back(chain[i]);
  }
  // All willAppear calls go out before any view is placed, and all didAppear calls after the views
  // are on the window.
  for (const auto& c : controllers) c->beginAppearance(true, false);
  showControllers(controllers);
  for (const auto& c : controllers) c->endAppearance();
}

void UIWindow::showControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers) {
  std::vector<std::shared_ptr<UIView>> views;
  // view() loads a controller's view if it was not loaded yet.
  for (const auto& c : controllers) views.push_back(c->view());
  // Removes views this window placed earlier that are still its subviews but are no longer wanted.
  // A view already moved elsewhere is left alone.
  for (const auto& weak : controllerViews_) {
    std::shared_ptr<UIView> old = weak.lock();
    if (old && old->superview().get() == this &&
        std::find(views.begin(), views.end(), old) == views.end()) {
      old->removeFromSuperview();
    }
  }
  controllerViews_.clear();
  for (const auto& view : views) {
    // Bringing an existing view to the front makes the subview order follow `controllers`, with
    // the last on top. For example, [root, screen] during a presentation becomes [screen] after a
    // full-screen one ends.
    if (view->superview().get() == this) {
      bringSubviewToFront(view);
    } else {
      addSubview(view);
    }
    view->setFrame(bounds());
    view->setSafeAreaInsets(safeAreaInsets());
    controllerViews_.push_back(view);
  }
  layoutControllers(controllers);
}

// Every controller's willLayout runs before the window's single layout pass, and every didLayout
// after it.
void UIWindow::layoutControllers(
    const std::vector<std::shared_ptr<UIViewController>>& controllers) {
  for (const auto& c : controllers) c->viewWillLayoutSubviews();
  layoutIfNeeded();
  for (const auto& c : controllers) c->viewDidLayoutSubviews();
}

void UIWindow::simulateRotation(UIDeviceOrientation orientation) {
  UIDevice::current().setOrientation(orientation);
  followDeviceOrientation();
}

void UIWindow::followDeviceOrientation() {
  const std::optional<UIInterfaceOrientation> target =
      interfaceOrientationFor(UIDevice::current().orientation());
  UIApplication& application = UIApplication::shared();
  // Face up, face down and unknown give no target, and an unchanged orientation needs no work.
  if (!target || *target == application.statusBarOrientation()) return;
  // The top-most controller of this window's chain can veto. With no root there is no veto.
  if (std::shared_ptr<UIViewController> top = UIApplication::getMostTopViewController(root_)) {
    if (!top->shouldAutorotate() || !top->supportedInterfaceOrientations().contains(*target)) {
      return;
    }
  }
  // Turning the status bar also turns the main screen, so the bounds read next already have the
  // new size, for example 812×375 from 375×812.
  application.setStatusBarOrientation(*target);

  const CGRect screenBounds = UIScreen::main().bounds();
  auto coordinator = std::make_shared<UIViewControllerTransitionCoordinator>(
      areAnimationsEnabled() ? UIViewController::kTransitionDuration : 0);
  std::vector<std::shared_ptr<UIViewController>> chain;
  if (root_) chain = root_->chain();
  // Every chain member is told the new size, even one whose view is off the window, and each is
  // told before any frame changes.
  for (const auto& c : chain) c->viewWillTransition(screenBounds.size, coordinator);

  std::vector<std::shared_ptr<UIViewController>> shownControllers;
  const std::vector<bool> shown = UIViewController::shownIn(chain);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Controllers in the middle of a presentation or dismissal are resized too, because their
    // views are still on the window.
    if (shown[i] || chain[i]->isBeingPresented() || chain[i]->isBeingDismissed()) {
      shownControllers.push_back(chain[i]);
    }
  }
  // Frames change inside the transition, before the alongside blocks run, so those blocks see the
  // new size.
  coordinator->runTransition([&] {
    setFrame(CGRect(frame().origin, screenBounds.size));
    if (visible_) showControllers(shownControllers);
  });
  // The alongside blocks may have changed constraints.
  if (visible_) layoutControllers(shownControllers);
}

}  // namespace uikit
