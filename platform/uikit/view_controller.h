// UIViewController: one screen of the app and its modal presentation.
//
// Views: view() loads the root view on first use through the virtual
// loadView() (the default makes a plain view the size of the main screen),
// then calls viewDidLoad() once. Neither runs again for the same controller.
//
// Presentation: present() puts another controller on top of this one; the
// controllers linked by presentedViewController (strong) and
// presentingViewController (weak) form a chain whose root is the controller
// that presents but is not presented (usually a window's root). When the root
// sits in a UIWindow, the window shows the chain's views full screen, in chain
// order; a full-screen presentation takes the views below it off the window
// once it has finished, every other style (over full screen, automatic and
// the sheets, the alert's custom style) leaves them shown. A controller's
// appearance callbacks follow whether its view is shown: will-callbacks run
// when a transition starts, did-callbacks when it ends, always in pairs, in
// the same order: first the controllers whose view goes (top first), then
// those whose view comes (bottom first). A chain's root that no window shows
// gets no appearance callbacks.
// A transition ends, and present()'s or dismiss()'s completion runs, on
// foundation::MainQueue: after kTransitionDuration seconds of the queue's
// clock when animated, on the next turn when not.
//
// Refusals, as the platform does them: presenting on a controller that
// already presents one, presenting while a transition of the chain is in
// progress, or presenting a controller that is already presented or is a
// window's root, is logged through the presentation log hook and does
// nothing more (the completion is dropped). A dismissal asked for during a
// transition waits for it to end and then runs, so its completion is never
// lost; dismissing when nothing is presented and nothing presents this
// controller just runs the completion on the next turn.
//
// dismiss() on a presenter dismisses everything above it; on a presented
// controller with nothing above it, its presenter dismisses it.
//
// Rotation (UIWindow::simulateRotation) calls viewWillTransition() on every
// controller of the key window's chain, root first, with the new size of the
// screen; blocks given to the coordinator run inside the rotation's
// animation, after the views took the new size.
//
// Controllers are held by std::shared_ptr and made by create() (subclasses
// provide their own). Main thread only.
#ifndef PLATFORM_UIKIT_VIEW_CONTROLLER_H_
#define PLATFORM_UIKIT_VIEW_CONTROLLER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/application.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/trait_collection.h"
#include "platform/uikit/view.h"

namespace uikit {

class UIWindow;

// Raw values as the platform numbers them.
enum class UIModalPresentationStyle {
  automatic = -2,
  none = -1,
  fullScreen = 0,
  pageSheet = 1,
  formSheet = 2,
  custom = 4,
  overFullScreen = 5,
};

enum class UIModalTransitionStyle {
  coverVertical = 0,
  flipHorizontal = 1,
  crossDissolve = 2,
  partialCurl = 3,
};

enum class UIStatusBarStyle {
  default_ = 0,
  lightContent = 1,
  darkContent = 3,
};

std::int64_t rawValue(UIModalPresentationStyle style);
std::int64_t rawValue(UIModalTransitionStyle style);
std::int64_t rawValue(UIStatusBarStyle style);

// A set of interface orientations; combine with |.
struct UIInterfaceOrientationMask {
  std::uint64_t rawValue = 0;

  static const UIInterfaceOrientationMask portrait;
  static const UIInterfaceOrientationMask landscapeLeft;
  static const UIInterfaceOrientationMask landscapeRight;
  static const UIInterfaceOrientationMask portraitUpsideDown;
  static const UIInterfaceOrientationMask landscape;
  static const UIInterfaceOrientationMask all;
  static const UIInterfaceOrientationMask allButUpsideDown;

  bool contains(UIInterfaceOrientationMask other) const {
    return (rawValue & other.rawValue) == other.rawValue;
  }
  // False for `unknown`.
  bool contains(UIInterfaceOrientation orientation) const;
  UIInterfaceOrientationMask operator|(UIInterfaceOrientationMask other) const {
    return {rawValue | other.rawValue};
  }
  bool operator==(const UIInterfaceOrientationMask&) const = default;
};

inline constexpr UIInterfaceOrientationMask UIInterfaceOrientationMask::portrait{1u << 1};
inline constexpr UIInterfaceOrientationMask UIInterfaceOrientationMask::landscapeLeft{1u << 4};
inline constexpr UIInterfaceOrientationMask UIInterfaceOrientationMask::landscapeRight{1u << 3};
inline constexpr UIInterfaceOrientationMask UIInterfaceOrientationMask::portraitUpsideDown{1u << 2};
inline constexpr UIInterfaceOrientationMask UIInterfaceOrientationMask::landscape{(1u << 3) |
                                                                                  (1u << 4)};
inline constexpr UIInterfaceOrientationMask UIInterfaceOrientationMask::all{(1u << 1) | (1u << 2) |
                                                                            (1u << 3) | (1u << 4)};
inline constexpr UIInterfaceOrientationMask UIInterfaceOrientationMask::allButUpsideDown{
    (1u << 1) | (1u << 3) | (1u << 4)};

// What a transition tells the blocks run alongside it.
struct UIViewControllerTransitionCoordinatorContext {
  double transitionDuration = 0;
  bool isAnimated = false;
  bool isCancelled = false;
};

// Collects blocks to run with a size transition. Made by the window for one
// rotation and handed to every viewWillTransition(); blocks added after the
// transition has started are refused.
class UIViewControllerTransitionCoordinator {
 public:
  using Block = std::function<void(const UIViewControllerTransitionCoordinatorContext&)>;

  explicit UIViewControllerTransitionCoordinator(double transitionDuration);

  // Queues `alongside` to run inside the transition's animation and
  // `completion` to run when it has finished; either may be empty. Returns
  // false (and queues nothing) once the transition has started.
  bool animate(Block alongside, Block completion);

  const UIViewControllerTransitionCoordinatorContext& context() const { return context_; }

  // Runs the transition: `changes` (the new frames and layout) and the
  // alongside blocks inside one animation, the completion blocks when it
  // ends. Called once, by whoever made the coordinator.
  void runTransition(const std::function<void()>& changes);

 private:
  UIViewControllerTransitionCoordinatorContext context_;
  std::vector<Block> alongside_;
  std::vector<Block> completions_;
  bool started_ = false;
};

using PresentationLogHook = std::function<void(const std::string& message)>;

// Replaces the hook that receives presentation warnings; returns the previous
// one. A null hook restores the default (stderr).
PresentationLogHook setPresentationLogHook(PresentationLogHook hook);

class UIViewController : public std::enable_shared_from_this<UIViewController> {
 public:
  // Seconds an animated presentation, dismissal or rotation takes.
  static constexpr double kTransitionDuration = 0.3;

  static std::shared_ptr<UIViewController> create();
  virtual ~UIViewController();

  UIViewController(const UIViewController&) = delete;
  UIViewController& operator=(const UIViewController&) = delete;

  // The root view, loaded on first use (loadView(), then viewDidLoad()).
  const std::shared_ptr<UIView>& view();
  bool isViewLoaded() const { return view_ != nullptr; }
  // The root view when loaded, else null; loads nothing.
  const std::shared_ptr<UIView>& viewIfLoaded() const { return view_; }
  // Sets the root view; meant for loadView() overrides.
  void setView(std::shared_ptr<UIView> view);

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title) { title_ = std::move(title); }

  // Forced on the root view now or when it loads; unspecified follows the
  // system.
  UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideStyle_; }
  void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style);

  UIModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
  void setModalPresentationStyle(UIModalPresentationStyle style) { presentationStyle_ = style; }
  UIModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
  void setModalTransitionStyle(UIModalTransitionStyle style) { transitionStyle_ = style; }

  virtual bool shouldAutorotate() const { return true; }
  virtual UIInterfaceOrientationMask supportedInterfaceOrientations() const {
    return UIInterfaceOrientationMask::allButUpsideDown;
  }
  virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::default_; }

  void present(const std::shared_ptr<UIViewController>& controller, bool animated,
               std::function<void()> completion = {});
  void dismiss(bool animated, std::function<void()> completion = {});

  std::shared_ptr<UIViewController> presentedViewController() const { return presented_; }
  std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }

  // The window that shows this controller's chain, if any.
  std::shared_ptr<UIWindow> window() const;

  // Turns the interface to the device's orientation where the key window's
  // top-most controller allows it (see UIWindow::followDeviceOrientation).
  static void attemptRotationToDeviceOrientation();

  // Called before the root view of the chain changes size (rotation). The
  // base does nothing; overrides may queue blocks on the coordinator.
  virtual void viewWillTransition(
      CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator);

  // Layout of the root view by its window: before and after the pass.
  virtual void viewWillLayoutSubviews() {}
  virtual void viewDidLayoutSubviews() {}

 protected:
  UIViewController() = default;

  // Overrides either call setView() or the base, which makes a plain view
  // with the main screen's bounds.
  virtual void loadView();
  virtual void viewDidLoad() {}
  // Overrides must call the base implementation.
  virtual void viewWillAppear(bool animated);
  virtual void viewDidAppear(bool animated);
  virtual void viewWillDisappear(bool animated);
  virtual void viewDidDisappear(bool animated);

 private:
  friend class UIWindow;

  enum class Appearance { disappeared, appearing, appeared, disappearing };

  // The chain from its root to its top, through this controller.
  std::vector<std::shared_ptr<UIViewController>> chain();
  std::shared_ptr<UIViewController> chainRoot();
  bool chainInTransition();
  // Which controllers of `chain` have their view shown when every
  // presentation in it has finished.
  static std::vector<bool> shownIn(const std::vector<std::shared_ptr<UIViewController>>& chain);
  // Starts moving from `before` to `after`: will-callbacks, views of both on
  // the window. The end (did-callbacks, views of `after` only, completion,
  // waiting dismissals) follows on the main queue.
  void transition(const std::vector<std::shared_ptr<UIViewController>>& before,
                  const std::vector<std::shared_ptr<UIViewController>>& after, bool animated,
                  std::function<void()> finish);
  void beginAppearance(bool appearing, bool animated);
  void endAppearance();
  // Puts `views` on the chain's window, in order, and lays them out.
  void showViews(const std::vector<std::shared_ptr<UIViewController>>& controllers);
  void dismissPresented(bool animated, std::function<void()> completion);

  std::shared_ptr<UIView> view_;
  std::optional<std::string> title_;
  UIUserInterfaceStyle overrideStyle_ = UIUserInterfaceStyle::unspecified;
  UIModalPresentationStyle presentationStyle_ = UIModalPresentationStyle::automatic;
  UIModalTransitionStyle transitionStyle_ = UIModalTransitionStyle::coverVertical;

  std::shared_ptr<UIViewController> presented_;
  std::weak_ptr<UIViewController> presenting_;
  std::weak_ptr<UIWindow> window_;  // set on a window's root only
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  Appearance appearance_ = Appearance::disappeared;
  bool appearanceAnimated_ = false;
  // Dismissals asked for while the chain was in transition; kept on the root.
  std::vector<std::function<void()>> waitingForTransition_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_VIEW_CONTROLLER_H_
