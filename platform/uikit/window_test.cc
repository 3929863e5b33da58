/*
 * Checks how UIWindow shows its root view controller: the root's view fills the main screen's
 * bounds and takes the window's safe area insets, and setting a new root replaces the whole shown
 * chain, presented controllers included. Both tests go through the shared UIApplication and
 * UIScreen::main(), so TearDown resets them and no test sees another's screen bounds or window.
 */
#include "platform/uikit/window.h"

#include <gtest/gtest.h>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/application.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/view_controller.h"

namespace uikit {
namespace {

class UIWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Both singletons are reset after every test, because a bounds or key window left over here
    // would change the frames and the top view controller seen by the next test.
    UIApplication::shared().reset();
    UIScreen::main().reset();
  }
};

TEST_F(UIWindowTest, ControllerViewsFillTheWindowWithItsSafeArea) {
  UIScreen::main().setBounds(CGRect(0, 0, 390, 844));
  auto window = UIWindow::create();
  EXPECT_TRUE(window->isHidden());
  window->setSafeAreaInsets(UIEdgeInsets{47, 0, 34, 0});
  auto root = UIViewController::create();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  EXPECT_FALSE(window->isHidden());
  // The frame covers the whole window, status bar and home indicator areas included; the 47 and 34
  // point insets are passed down as safe area rather than taken off the frame.
  EXPECT_EQ(root->view()->frame(), CGRect(0, 0, 390, 844));
  EXPECT_EQ(root->view()->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
}

TEST_F(UIWindowTest, ReplacingTheRootSwapsTheShownChain) {
  auto window = UIWindow::create();
  auto first = UIViewController::create();
  window->setRootViewController(first);
  window->makeKeyAndVisible();
  auto popup = UIViewController::create();
  first->present(popup, false);
  // The presentation is completed on the main queue, so the queue is drained before the window's
  // subviews are counted.
  foundation::MainQueue::shared().runUntilIdle();
  ASSERT_EQ(window->subviews().size(), 2u);

  // A presented controller cannot become a root.
  window->setRootViewController(popup);
  EXPECT_EQ(window->rootViewController(), first);

  auto second = UIViewController::create();
  window->setRootViewController(second);
  // One subview after the swap: the popup presented by the old root leaves the window along with
  // the old root's view.
  EXPECT_EQ(window->subviews(), std::vector<std::shared_ptr<UIView>>{second->view()});
  EXPECT_EQ(first->window(), nullptr);
  EXPECT_EQ(second->window(), window);
  // The new root is now the top controller, so nothing presented over the old root is still
  // counted.
  EXPECT_EQ(UIApplication::getMostTopViewController(), second);
}

}  // namespace
}  // namespace uikit
