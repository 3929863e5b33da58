/*
 * Tests UIApplication's status-bar orientation together with the shared main queue, notification
 * center, screen and device. Setting or rotating to an orientation posts a change notification
 * only when the value differs, and the notification carries the previous orientation's raw value.
 * A turn between portrait and landscape shapes swaps the main screen's width and height before any
 * observer runs. The fixture records only what reaches the main queue, so a test sees
 * notifications after draining it. TearDown resets the shared application, device and screen so
 * each fixture test starts from portrait. A last test follows the key window's chain of presented
 * view controllers.
 */
#include "platform/uikit/application.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"

namespace uikit {
namespace {

using foundation::DeliveryQueue;
using foundation::MainQueue;
using foundation::Notification;
using foundation::NotificationCenter;

// Records the previous orientation carried by each change notification
// delivered on the main queue.
class UIApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer is delivered on the main queue, so a post is recorded only when
    // MainQueue::runUntilIdle runs; the lambda captures this, which is why TearDown removes it
    // before the fixture goes away.
    token_ = NotificationCenter::defaultCenter().addObserver(
        UIApplicationDidChangeStatusBarOrientationNotification, DeliveryQueue::main,
        [this](const Notification& n) {
          // The user-info value is the raw value of the orientation before the change, e.g. 1 for
          // portrait.
          previous_.push_back(n.userInfo[UIApplicationStatusBarOrientationUserInfoKey].get<int>());
        });
  }
  void TearDown() override {
    NotificationCenter::defaultCenter().removeObserver(token_);
    // The singletons outlive each test; resetting them keeps one test's orientation and bounds
    // from leaking into the next, which the first test's portrait assertion relies on.
    UIApplication::shared().reset();
    UIDevice::current().reset();
    UIScreen::main().reset();
  }

  foundation::ObserverToken token_;
  // Raw values of the previous orientations, in delivery order.
  std::vector<int> previous_;
};

TEST_F(UIApplicationTest, ChangeIsPostedOnTheMainQueueOnlyWhenTheOrientationChanges) {
  UIApplication& app = UIApplication::shared();
  ASSERT_EQ(app.statusBarOrientation(), UIInterfaceOrientation::portrait);

  app.setStatusBarOrientation(UIInterfaceOrientation::landscapeLeft);
  EXPECT_EQ(app.statusBarOrientation(), UIInterfaceOrientation::landscapeLeft);
  EXPECT_TRUE(previous_.empty());  // delivered on a later turn of the main queue
  MainQueue::shared().runUntilIdle();
  // Portrait was the previous orientation, raw value 1.
  EXPECT_EQ(previous_, std::vector<int>{1});

  // Setting the orientation it already has posts nothing.
  app.setStatusBarOrientation(UIInterfaceOrientation::landscapeLeft);
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(previous_, std::vector<int>{1});

  app.setStatusBarOrientation(UIInterfaceOrientation::portraitUpsideDown);
  MainQueue::shared().runUntilIdle();
  // The second entry is landscapeLeft's raw value, 4, the orientation being left.
  EXPECT_EQ(previous_, (std::vector<int>{1, 4}));
}

TEST_F(UIApplicationTest, TurningTheInterfaceTurnsTheScreenBounds) {
  UIApplication& app = UIApplication::shared();
  UIScreen& screen = UIScreen::main();
  screen.setBounds(CGRect(0, 0, 390, 844));

  // The bounds already have the shape when an observer runs.
  CGRect seen;
  // Delivered on the posting queue, this observer runs inside setStatusBarOrientation, so seen is
  // filled without draining the main queue.
  auto token = NotificationCenter::defaultCenter().addObserver(
      UIApplicationDidChangeStatusBarOrientationNotification, DeliveryQueue::posting,
      [&](const Notification&) { seen = screen.bounds(); });

  app.setStatusBarOrientation(UIInterfaceOrientation::landscapeRight);
  EXPECT_EQ(screen.bounds(), CGRect(0, 0, 844, 390));
  EXPECT_EQ(seen, CGRect(0, 0, 844, 390));
  // Landscape to landscape keeps the swapped shape, and unknown, being neither portrait nor
  // landscape, leaves the bounds as they are.
  app.setStatusBarOrientation(UIInterfaceOrientation::landscapeLeft);
  EXPECT_EQ(screen.bounds(), CGRect(0, 0, 844, 390));
  app.setStatusBarOrientation(UIInterfaceOrientation::unknown);
  EXPECT_EQ(screen.bounds(), CGRect(0, 0, 844, 390));
  app.setStatusBarOrientation(UIInterfaceOrientation::portraitUpsideDown);
  // Back to a portrait shape, width and height swap once more.
  EXPECT_EQ(screen.bounds(), CGRect(0, 0, 390, 844));
  EXPECT_TRUE(UIDevice::isNotchDisplayiPhone());  // the long side is the same either way
  // Removed here because the observer captures locals by reference.
  NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(UIApplicationTest, RotatingTheDeviceTurnsTheInterfaceAgainstIt) {
  struct Case {
    UIDeviceOrientation device;
    UIInterfaceOrientation interface;
  };
  // Rows are applied in turn; a landscape device orientation gives the opposite interface
  // landscape, and rows with no interface counterpart (face up, face down, unknown) expect the
  // previous row's interface orientation.
  const Case cases[] = {
      {UIDeviceOrientation::landscapeLeft, UIInterfaceOrientation::landscapeRight},
      {UIDeviceOrientation::faceUp, UIInterfaceOrientation::landscapeRight},
      {UIDeviceOrientation::landscapeRight, UIInterfaceOrientation::landscapeLeft},
      {UIDeviceOrientation::unknown, UIInterfaceOrientation::landscapeLeft},
      {UIDeviceOrientation::portraitUpsideDown, UIInterfaceOrientation::portraitUpsideDown},
      {UIDeviceOrientation::faceDown, UIInterfaceOrientation::portraitUpsideDown},
      {UIDeviceOrientation::portrait, UIInterfaceOrientation::portrait},
  };
  for (const Case& c : cases) {
    UIApplication::shared().rotate(c.device);
    EXPECT_EQ(UIDevice::current().orientation(), c.device);
    // The streamed raw value names the row that failed.
    EXPECT_EQ(UIApplication::shared().statusBarOrientation(), c.interface) << rawValue(c.device);
  }
  MainQueue::shared().runUntilIdle();
  // Four changes, from portrait (1), landscapeRight (3), landscapeLeft (4) and portraitUpsideDown
  // (2); rows that keep the orientation post nothing.
  EXPECT_EQ(previous_, (std::vector<int>{1, 3, 4, 2}));
  // With no setBounds in this test, these are the screen's default bounds after its reset, in
  // portrait shape because the interface ends in portrait.
  EXPECT_EQ(UIScreen::main().bounds(), CGRect(0, 0, 375, 812));
}

TEST(UIInterfaceOrientationTest, RawValuesAndQueries) {
  struct Case {
    UIInterfaceOrientation orientation;
    std::int64_t raw;
    bool portrait, landscape;
  };
  const Case cases[] = {
      {UIInterfaceOrientation::unknown, 0, false, false},
      {UIInterfaceOrientation::portrait, 1, true, false},
      {UIInterfaceOrientation::portraitUpsideDown, 2, true, false},
      {UIInterfaceOrientation::landscapeRight, 3, false, true},
      {UIInterfaceOrientation::landscapeLeft, 4, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rawValue(c.orientation), c.raw);
    EXPECT_EQ(uiInterfaceOrientationFromRawValue(c.raw), c.orientation);
    EXPECT_EQ(UIInterfaceOrientationIsPortrait(c.orientation), c.portrait) << c.raw;
    EXPECT_EQ(UIInterfaceOrientationIsLandscape(c.orientation), c.landscape) << c.raw;
  }
  // Raw values past landscapeLeft have no orientation.
  EXPECT_EQ(uiInterfaceOrientationFromRawValue(5), std::nullopt);
}

// A plain test without the fixture, so it resets the application itself at the end.
TEST(UIApplicationTopMostTest, FollowsTheKeyWindowsPresentationChain) {
  UIApplication& app = UIApplication::shared();
  EXPECT_EQ(UIApplication::getMostTopViewController(), nullptr);  // no key window

  auto window = UIWindow::create();
  window->makeKeyAndVisible();
  EXPECT_EQ(app.keyWindow(), window);
  EXPECT_EQ(UIApplication::getMostTopViewController(), nullptr);  // no root

  auto root = UIViewController::create();
  auto a = UIViewController::create();
  auto b = UIViewController::create();
  window->setRootViewController(root);
  root->present(a, false);
  // The main queue is drained after each present, before the chain is read or extended.
  MainQueue::shared().runUntilIdle();
  a->present(b, false);
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(UIApplication::getMostTopViewController(), b);
  // Given a base, the search starts there instead of at the key window's root.
  EXPECT_EQ(UIApplication::getMostTopViewController(a), b);

  // A chain outside any window is followed from its base too.
  auto loose = UIViewController::create();
  EXPECT_EQ(UIApplication::getMostTopViewController(loose), loose);

  // reset drops the key window, so the search has nowhere to start again.
  app.reset();
  EXPECT_EQ(app.keyWindow(), nullptr);
  EXPECT_EQ(UIApplication::getMostTopViewController(), nullptr);
}

}  // namespace
}  // namespace uikit
