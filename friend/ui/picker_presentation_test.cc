// Where a picker goes on screen, and what its caller hears when it cannot.
#include "friend/ui/picker_presentation.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/application.h"
#include "platform/uikit/window.h"

namespace quoba::dudaruv {
namespace {

using foundation::MainQueue;

class PickerPresentationTest : public ::testing::Test {
 protected:
  void SetUp() override { uikit::UIApplication::shared().reset(); }
  void TearDown() override { uikit::UIApplication::shared().reset(); }

  // Presents a picker and runs the queue; counts the failures reported.
  std::shared_ptr<uikit::UIViewController> present() {
    auto picker = uikit::UIViewController::create();
    presentOnTopMostViewController(picker, [this](Error error) {
      ++failures_;
      ASSERT_TRUE(error);
      EXPECT_EQ(error->getClientError()->first, ClientFailureReason::Unknown);
    });
    MainQueue::shared().runUntilIdle();
    return picker;
  }

  int failures_ = 0;
};

// The app closes its own screen in the turn in which the picker's data
// arrives: the picker goes on the controller that is on top when it is
// presented, not on the one that was on top a turn earlier and has left
// the screen since (the picker would never be seen and never report).
TEST_F(PickerPresentationTest, GoesOnTheControllerOnTopWhenItIsPresented) {
  auto window = uikit::UIWindow::create();
  auto root = uikit::UIViewController::create();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  auto appScreen = uikit::UIViewController::create();
  root->present(appScreen, false);
  MainQueue::shared().runUntilIdle();

  appScreen->dismiss(false);
  const auto picker = present();
  EXPECT_EQ(picker->presentingViewController(), root);
  EXPECT_EQ(root->presentedViewController(), picker);
  EXPECT_EQ(failures_, 0);
}

TEST_F(PickerPresentationTest, WithoutAControllerOnTopTheCallerHearsUnknown) {
  const auto picker = present();
  EXPECT_EQ(picker->presentingViewController(), nullptr);
  EXPECT_EQ(failures_, 1);
}

}  // namespace
}  // namespace quoba::dudaruv
