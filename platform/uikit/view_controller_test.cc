/*
 * Tests UIViewController as driven by UIWindow: lazy view loading, appearance callbacks, modal
 * presentation and dismissal, refused or queued requests, and rotation. Each fixture test starts
 * from a visible window whose Recorder root has already appeared. Its event list is cleared, so
 * each test sees only its own callbacks. Transitions run on MainQueue's clock, and the tests
 * advance it with advance() or runUntilIdle(). Presentation warnings go through a log hook into
 * warnings_. TearDown resets the application, device and screen singletons so orientation changes
 * do not carry over between tests.
 */
#include "platform/uikit/view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/application.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/window.h"

namespace uikit {
namespace {

using foundation::Duration;
using foundation::MainQueue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Events = std::vector<std::string>;

// Writes every callback, prefixed by its name, into a shared list.
class Recorder : public UIViewController {
 public:
  // The constructor is private, so this factory uses new directly; std::make_shared could not
  // reach it.
  static std::shared_ptr<Recorder> create(std::string name, Events* events) {
    return std::shared_ptr<Recorder>(new Recorder(std::move(name), events));
  }

  // Records the new size as whole numbers, then registers an alongside block and a completion
  // block. The alongside block reads the view's width when it runs, not when it is registered.
  // This lets the rotation test check that the view already has the new width (812) inside the
  // animation.
  void viewWillTransition(
      CGSize size,
      const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override {
    add("transition " + std::to_string(static_cast<int>(size.width)) + "x" +
        std::to_string(static_cast<int>(size.height)));
    coordinator->animate(
        [this](const UIViewControllerTransitionCoordinatorContext&) {
          add("alongside width " + std::to_string(static_cast<int>(view()->frame().width())));
        },
        [this](const UIViewControllerTransitionCoordinatorContext&) { add("transition end"); });
  }

 protected:
  // Records before calling the base, so "loadView" precedes "viewDidLoad" in the list.
  void loadView() override {
    add("loadView");
    UIViewController::loadView();
  }
  void viewDidLoad() override { add("viewDidLoad"); }
  // Each appearance override calls the base first and then records. The entry's text tells an
  // animated transition apart from a non-animated one.
  void viewWillAppear(bool animated) override {
    UIViewController::viewWillAppear(animated);
    add(animated ? "willAppear animated" : "willAppear");
  }
  void viewDidAppear(bool animated) override {
    UIViewController::viewDidAppear(animated);
    add(animated ? "didAppear animated" : "didAppear");
  }
  void viewWillDisappear(bool animated) override {
    UIViewController::viewWillDisappear(animated);
    add(animated ? "willDisappear animated" : "willDisappear");
  }
  void viewDidDisappear(bool animated) override {
    UIViewController::viewDidDisappear(animated);
    add(animated ? "didDisappear animated" : "didDisappear");
  }

 private:
  // events is not owned; the list must outlive the recorder.
  Recorder(std::string name, Events* events) : name_(std::move(name)), events_(events) {}
  // Entries read "name: what", which is the form the ElementsAre expectations match.
  void add(const std::string& what) { events_->push_back(name_ + ": " + what); }

  std::string name_;
  Events* events_;
};

class UIViewControllerTest : public ::testing::Test {
 protected:
  // Making the window key and visible fires the root's loadView, viewDidLoad, willAppear and
  // didAppear. Those entries are cleared at the end so tests start empty.
  void SetUp() override {
    previousHook_ =
        setPresentationLogHook([this](const std::string& m) { warnings_.push_back(m); });
    window_ = UIWindow::create();
    root_ = Recorder::create("root", &events_);
    window_->setRootViewController(root_);
    window_->makeKeyAndVisible();
    events_.clear();
  }
  // Restores whatever hook was installed before SetUp, so warnings stop landing in this fixture's
  // list.
  void TearDown() override {
    setPresentationLogHook(previousHook_);
    UIApplication::shared().reset();
    UIDevice::current().reset();
    UIScreen::main().reset();
  }

  // Presentation style has to be set before present(), because present() is what acts on it.
  std::shared_ptr<Recorder> make(const std::string& name, UIModalPresentationStyle style) {
    auto controller = Recorder::create(name, &events_);
    controller->setModalPresentationStyle(style);
    return controller;
  }

  // The hook that was active before SetUp, kept for TearDown.
  PresentationLogHook previousHook_;
  Events events_;
  Events warnings_;
  std::shared_ptr<UIWindow> window_;
  std::shared_ptr<Recorder> root_;
};

// Uses a local event list and a controller outside any window, so the window plays no part in
// loading. The view exists only after view() is first called. A second call returns the same view
// without new callbacks.
TEST_F(UIViewControllerTest, ViewLoadsLazilyOnceThroughLoadViewThenViewDidLoad) {
  Events events;
  auto controller = Recorder::create("c", &events);
  EXPECT_FALSE(controller->isViewLoaded());
  EXPECT_EQ(controller->viewIfLoaded(), nullptr);
  EXPECT_TRUE(events.empty());

  const std::shared_ptr<UIView> view = controller->view();
  EXPECT_TRUE(controller->isViewLoaded());
  EXPECT_EQ(controller->view(), view);
  EXPECT_EQ(view->frame(), UIScreen::main().bounds());
  EXPECT_THAT(events, ElementsAre("c: loadView", "c: viewDidLoad"));
}

// Builds its own window instead of the fixture's, to watch the first showing from a hidden state.
// Appearance here is not animated.
TEST_F(UIViewControllerTest, MakeKeyAndVisibleShowsTheRoot) {
  Events events;
  auto window = UIWindow::create();
  auto root = Recorder::create("r", &events);
  window->setRootViewController(root);
  EXPECT_TRUE(events.empty());  // a hidden window loads nothing
  window->makeKeyAndVisible();
  EXPECT_THAT(events,
              ElementsAre("r: loadView", "r: viewDidLoad", "r: willAppear", "r: didAppear"));
  EXPECT_TRUE(window->isKeyWindow());
  EXPECT_EQ(root->window(), window);
  EXPECT_EQ(root->view()->superview(), window);
  EXPECT_EQ(root->view()->frame(), window->bounds());
}

// Presenting calls the first half of each callback synchronously. The second half and the
// completion wait one transition of 300 clock units: at 299 nothing has happened, and one more
// unit finishes it.
TEST_F(UIViewControllerTest, AnimatedFullScreenPresentAndDismissOnTheClock) {
  auto screen = make("screen", UIModalPresentationStyle::fullScreen);
  int presented = 0;
  root_->present(screen, true, [&] { ++presented; });

  EXPECT_THAT(events_, ElementsAre("root: willDisappear animated", "screen: loadView",
                                   "screen: viewDidLoad", "screen: willAppear animated"));
  EXPECT_TRUE(screen->isBeingPresented());
  EXPECT_EQ(root_->presentedViewController(), screen);
  EXPECT_EQ(screen->presentingViewController(), root_);
  // Both views show while the transition runs.
  EXPECT_EQ(window_->subviews(),
            (std::vector<std::shared_ptr<UIView>>{root_->view(), screen->view()}));

  events_.clear();
  MainQueue::shared().advance(Duration(299));
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(presented, 0);
  MainQueue::shared().advance(Duration(1));
  EXPECT_THAT(events_, ElementsAre("root: didDisappear animated", "screen: didAppear animated"));
  EXPECT_EQ(presented, 1);
  EXPECT_FALSE(screen->isBeingPresented());
  // Full screen: once presented, the presenter's view is taken off the window.
  EXPECT_EQ(window_->subviews(), std::vector<std::shared_ptr<UIView>>{screen->view()});

  events_.clear();
  int dismissed = 0;
  screen->dismiss(true, [&] { ++dismissed; });
  EXPECT_THAT(events_, ElementsAre("screen: willDisappear animated", "root: willAppear animated"));
  EXPECT_TRUE(screen->isBeingDismissed());
  EXPECT_EQ(root_->presentedViewController(), screen);  // until the dismissal ends

  events_.clear();
  MainQueue::shared().advance(Duration(300));
  EXPECT_THAT(events_, ElementsAre("screen: didDisappear animated", "root: didAppear animated"));
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(root_->presentedViewController(), nullptr);
  EXPECT_EQ(screen->presentingViewController(), nullptr);
  EXPECT_EQ(window_->subviews(), std::vector<std::shared_ptr<UIView>>{root_->view()});

  // Advancing well past the end shows that each completion runs exactly once.
  MainQueue::shared().advance(Duration(10000));
  EXPECT_EQ(presented, 1);
  EXPECT_EQ(dismissed, 1);
}

// Over-full-screen keeps the root's view under the popup, so the root gets no appearance callbacks
// at all. The completion still waits for the queue even without animation.
TEST_F(UIViewControllerTest, OverFullScreenWithoutAnimationKeepsThePresenterShown) {
  auto popup = make("popup", UIModalPresentationStyle::overFullScreen);
  int presented = 0;
  root_->present(popup, false, [&] { ++presented; });
  EXPECT_EQ(presented, 0);  // never inside the call
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(presented, 1);
  EXPECT_THAT(events_, ElementsAre("popup: loadView", "popup: viewDidLoad", "popup: willAppear",
                                   "popup: didAppear"));
  EXPECT_EQ(window_->subviews(),
            (std::vector<std::shared_ptr<UIView>>{root_->view(), popup->view()}));

  events_.clear();
  int dismissed = 0;
  // Dismiss is called on the presenter here, and it dismisses the controller it presented.
  root_->dismiss(false, [&] { ++dismissed; });
  MainQueue::shared().runUntilIdle();
  EXPECT_THAT(events_, ElementsAre("popup: willDisappear", "popup: didDisappear"));
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(window_->subviews(), std::vector<std::shared_ptr<UIView>>{root_->view()});
}

// Every refused request carries a completion that adds 100. A final total of 1 therefore proves
// that only the first presentation completed.
TEST_F(UIViewControllerTest, SecondPresentationIsRefusedAndLogged) {
  auto first = make("first", UIModalPresentationStyle::fullScreen);
  auto second = make("second", UIModalPresentationStyle::fullScreen);
  int completions = 0;
  root_->present(first, true, [&] { ++completions; });

  // During the transition, on the presenter and on the one being presented.
  root_->present(second, true, [&] { completions += 100; });
  first->present(second, true, [&] { completions += 100; });
  ASSERT_EQ(warnings_.size(), 2u);
  EXPECT_THAT(warnings_[0], HasSubstr("while a presentation is in progress"));

  // After the first presentation ends, the root is now busy presenting `first`, which gives a
  // different warning.
  MainQueue::shared().advance(Duration(300));
  root_->present(second, false, [&] { completions += 100; });
  ASSERT_EQ(warnings_.size(), 3u);
  EXPECT_THAT(warnings_[2], HasSubstr("which is already presenting"));
  // A controller cannot be shown twice.
  first->present(first, false);
  first->present(root_, false);
  // Both self-presentation and presenting the root, which already belongs to a window, are refused
  // and logged, for five warnings in total.
  EXPECT_EQ(warnings_.size(), 5u);

  MainQueue::shared().advance(Duration(1000));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(root_->presentedViewController(), first);
  EXPECT_EQ(first->presentedViewController(), nullptr);
  EXPECT_EQ(second->presentingViewController(), nullptr);
  // The refused controller was never loaded.
  EXPECT_FALSE(second->isViewLoaded());
}

// A dismissal requested mid-presentation is held back. It starts only when the presentation ends
// at 300 and finishes 300 later, with no warning logged.
TEST_F(UIViewControllerTest, DismissalAskedDuringPresentationWaitsAndCompletesOnce) {
  auto screen = make("screen", UIModalPresentationStyle::fullScreen);
  int presented = 0;
  int dismissed = 0;
  root_->present(screen, true, [&] { ++presented; });
  screen->dismiss(true, [&] { ++dismissed; });
  EXPECT_FALSE(screen->isBeingDismissed());

  MainQueue::shared().advance(Duration(300));
  EXPECT_EQ(presented, 1);
  EXPECT_TRUE(screen->isBeingDismissed());
  MainQueue::shared().advance(Duration(300));
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(root_->presentedViewController(), nullptr);
  EXPECT_TRUE(warnings_.empty());
}

// With nothing to dismiss, the completion still runs, but only from the main queue and with no
// appearance callbacks.
TEST_F(UIViewControllerTest, DismissWithNothingPresentedStillCompletes) {
  int dismissed = 0;
  root_->dismiss(true, [&] { ++dismissed; });
  EXPECT_EQ(dismissed, 0);
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(events_.empty());
}

// Builds the chain root → a (full screen) → b (over full screen). b's window is found through its
// presenters.
TEST_F(UIViewControllerTest, DismissingThePresenterDismissesTheChain) {
  auto a = make("a", UIModalPresentationStyle::fullScreen);
  auto b = make("b", UIModalPresentationStyle::overFullScreen);
  root_->present(a, false);
  MainQueue::shared().runUntilIdle();
  a->present(b, false);
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(UIApplication::getMostTopViewController(), b);
  EXPECT_EQ(b->window(), window_);

  events_.clear();
  int dismissed = 0;
  // Dismissing at the root tears down the whole chain in one transition. Disappearance runs from
  // the top (b, then a), then the root reappears, and there is a single completion.
  root_->dismiss(true, [&] { ++dismissed; });
  EXPECT_THAT(events_, ElementsAre("b: willDisappear animated", "a: willDisappear animated",
                                   "root: willAppear animated"));
  MainQueue::shared().advance(Duration(300));
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(root_->presentedViewController(), nullptr);
  EXPECT_EQ(a->presentedViewController(), nullptr);
  EXPECT_EQ(b->presentingViewController(), nullptr);
  EXPECT_EQ(UIApplication::getMostTopViewController(), root_);
  EXPECT_EQ(window_->subviews(), std::vector<std::shared_ptr<UIView>>{root_->view()});
}

// Both controllers stay shown, because the popup is over full screen.
TEST_F(UIViewControllerTest, RotationTurnsTheScreenAndTellsTheChain) {
  auto popup = make("popup", UIModalPresentationStyle::overFullScreen);
  root_->present(popup, false);
  MainQueue::shared().runUntilIdle();
  events_.clear();

  // Device landscapeLeft maps to interface landscapeRight, and the 375×812 screen becomes 812×375.
  // Every controller of the chain gets viewWillTransition, in chain order, before any alongside
  // block runs.
  window_->simulateRotation(UIDeviceOrientation::landscapeLeft);
  EXPECT_EQ(UIApplication::shared().statusBarOrientation(), UIInterfaceOrientation::landscapeRight);
  EXPECT_EQ(UIScreen::main().bounds(), CGRect(0, 0, 812, 375));
  EXPECT_THAT(events_, ElementsAre("root: transition 812x375", "popup: transition 812x375",
                                   "root: alongside width 812", "popup: alongside width 812"));
  EXPECT_EQ(window_->frame(), CGRect(0, 0, 812, 375));
  EXPECT_EQ(popup->view()->frame(), CGRect(0, 0, 812, 375));

  events_.clear();
  // Completion blocks wait for the transition duration.
  MainQueue::shared().advance(Duration(300));
  EXPECT_THAT(events_, ElementsAre("root: transition end", "popup: transition end"));

  // Face up leaves the interface as it is.
  events_.clear();
  // Face up maps to no interface orientation, so nothing changes and no controller is told
  // anything.
  window_->simulateRotation(UIDeviceOrientation::faceUp);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(UIScreen::main().bounds(), CGRect(0, 0, 812, 375));
}

// Allows only portrait.
class PortraitOnly : public UIViewController {
 public:
  static std::shared_ptr<PortraitOnly> create() {
    return std::shared_ptr<PortraitOnly>(new PortraitOnly());
  }
  // Portrait only. When this controller is top-most, it keeps the interface from turning to
  // landscape.
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override {
    return UIInterfaceOrientationMask::portrait;
  }

 private:
  PortraitOnly() = default;
};

// The device orientation follows the simulated turn, but the top-most controller vetoes the
// interface change. Status bar, screen bounds and callbacks all stay as they were.
TEST_F(UIViewControllerTest, TheTopMostControllerDecidesWhetherTheInterfaceTurns) {
  auto portrait = PortraitOnly::create();
  root_->present(portrait, false);
  MainQueue::shared().runUntilIdle();
  events_.clear();

  window_->simulateRotation(UIDeviceOrientation::landscapeRight);
  EXPECT_EQ(UIDevice::current().orientation(), UIDeviceOrientation::landscapeRight);
  EXPECT_EQ(UIApplication::shared().statusBarOrientation(), UIInterfaceOrientation::portrait);
  EXPECT_EQ(UIScreen::main().bounds(), CGRect(0, 0, 375, 812));
  EXPECT_TRUE(events_.empty());

  // Once the portrait screen is gone, the interface catches up with the
  // device when asked to.
  root_->dismiss(false);
  MainQueue::shared().runUntilIdle();
  // With the veto gone, this re-applies the device's landscapeRight, which maps to interface
  // landscapeLeft.
  UIViewController::attemptRotationToDeviceOrientation();
  EXPECT_EQ(UIApplication::shared().statusBarOrientation(), UIInterfaceOrientation::landscapeLeft);
  EXPECT_EQ(UIScreen::main().bounds(), CGRect(0, 0, 812, 375));
}

// Table of mask membership. unknown is in no mask, not even `all`.
TEST(UIInterfaceOrientationMaskTest, ContainsOrientations) {
  struct Case {
    UIInterfaceOrientationMask mask;
    UIInterfaceOrientation orientation;
    bool contains;
  };
  const Case cases[] = {
      {UIInterfaceOrientationMask::portrait, UIInterfaceOrientation::portrait, true},
      {UIInterfaceOrientationMask::portrait, UIInterfaceOrientation::portraitUpsideDown, false},
      {UIInterfaceOrientationMask::landscape, UIInterfaceOrientation::landscapeLeft, true},
      {UIInterfaceOrientationMask::landscape, UIInterfaceOrientation::landscapeRight, true},
      {UIInterfaceOrientationMask::allButUpsideDown, UIInterfaceOrientation::portraitUpsideDown,
       false},
      {UIInterfaceOrientationMask::all, UIInterfaceOrientation::portraitUpsideDown, true},
      {UIInterfaceOrientationMask::all, UIInterfaceOrientation::unknown, false},
  };
  for (const Case& c : cases) {
    // The orientation's raw value is streamed so a failing row can be identified.
    EXPECT_EQ(c.mask.contains(c.orientation), c.contains) << rawValue(c.orientation);
  }
  // Portrait, upside down and both landscapes together make up `all`.
  EXPECT_EQ(UIInterfaceOrientationMask::portrait | UIInterfaceOrientationMask::portraitUpsideDown |
                UIInterfaceOrientationMask::landscape,
            UIInterfaceOrientationMask::all);
  // Pins the raw values of two enumerators.
  EXPECT_EQ(rawValue(UIModalPresentationStyle::overFullScreen), 5);
  EXPECT_EQ(rawValue(UIModalTransitionStyle::crossDissolve), 2);
}

}  // namespace
}  // namespace uikit
