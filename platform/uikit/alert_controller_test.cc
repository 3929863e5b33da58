/*
 * Exercises UIAlertController presented from a window's root controller. The tests advance the
 * main queue's clock so the presentation and dismissal finish. They check that a tap is taken
 * once, that the handler runs only after the dismissal, that bad or early taps are handled as
 * documented, and that the built view is laid out with buttons that work.
 */
#include "platform/uikit/alert_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/application.h"
#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/window.h"

namespace uikit {
namespace {

using foundation::Duration;
using foundation::MainQueue;

class UIAlertControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = UIWindow::create();
    root_ = UIViewController::create();
    window_->setRootViewController(root_);
    window_->makeKeyAndVisible();
  }
  // Dropping the shared application's key window keeps one test's window from reaching the next.
  void TearDown() override { UIApplication::shared().reset(); }

  // An alert with no title: Cancel has no handler, and OK logs whether the root still presents
  // anything at the moment its handler runs.
  std::shared_ptr<UIAlertController> presentedAlert(std::vector<std::string>* log) {
    auto alert = UIAlertController::create(std::nullopt, "Too many", UIAlertControllerStyle::alert);
    alert->addAction({"Cancel", UIAlertActionStyle::cancel, {}});
    alert->addAction({"OK", UIAlertActionStyle::default_, [this, log](const UIAlertAction& a) {
                        // The alert is gone when the handler runs.
                        log->push_back(*a.title +
                                       (root_->presentedViewController() ? " shown" : " gone"));
                      }});
    root_->present(alert, true);
    return alert;
  }

  std::shared_ptr<UIWindow> window_;
  std::shared_ptr<UIViewController> root_;
};

TEST_F(UIAlertControllerTest, HandlerRunsOnceAfterTheDismissal) {
  std::vector<std::string> log;
  auto alert = presentedAlert(&log);
  EXPECT_EQ(alert->title(), std::nullopt);
  EXPECT_EQ(alert->message(), "Too many");
  EXPECT_EQ(alert->modalPresentationStyle(), UIModalPresentationStyle::custom);
  MainQueue::shared().advance(Duration(300));
  // Two window subviews: the presenter's view stays under the alert's.
  EXPECT_EQ(window_->subviews().size(), 2u);  // the presenter stays shown

  EXPECT_TRUE(alert->simulateTapAction(std::string("OK")));
  EXPECT_FALSE(alert->simulateTapAction(std::size_t{0}));  // one tap per alert
  // The tap was taken, but the handler waits for the dismissal to finish.
  EXPECT_TRUE(log.empty());
  MainQueue::shared().advance(Duration(300));
  EXPECT_EQ(log, std::vector<std::string>{"OK gone"});
  // A further second passes without a repeat call.
  MainQueue::shared().advance(Duration(1000));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(UIAlertControllerTest, TapDuringThePresentationWaitsForIt) {
  std::vector<std::string> log;
  auto alert = presentedAlert(&log);
  // The tap comes before the presentation finishes. It is accepted because the alert already has a
  // presenting controller, and the handler runs once both transitions are done.
  EXPECT_TRUE(alert->simulateTapAction(std::size_t{1}));
  MainQueue::shared().advance(Duration(600));
  EXPECT_EQ(log, std::vector<std::string>{"OK gone"});
}

TEST_F(UIAlertControllerTest, TapsThatFindNoActionOrNoPresentationDoNothing) {
  std::vector<std::string> log;
  auto loose = UIAlertController::create("t", "m", UIAlertControllerStyle::alert);
  loose->addAction(
      {"OK", UIAlertActionStyle::default_, [&](const UIAlertAction&) { log.push_back("loose"); }});
  // Never presented, so the tap is refused and nothing is logged.
  EXPECT_FALSE(loose->simulateTapAction(std::size_t{0}));

  auto alert = presentedAlert(&log);
  MainQueue::shared().advance(Duration(300));
  // Index 2 is past the two actions, and no action is titled "Delete".
  EXPECT_FALSE(alert->simulateTapAction(std::size_t{2}));
  EXPECT_FALSE(alert->simulateTapAction(std::string("Delete")));
  // Cancel has no handler: the alert just goes.
  EXPECT_TRUE(alert->simulateTapAction(std::string("Cancel")));
  MainQueue::shared().advance(Duration(300));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(root_->presentedViewController(), nullptr);
}

TEST_F(UIAlertControllerTest, ItsViewShowsTheTextsAndAButtonPerActionThatATapPresses) {
  std::vector<std::string> log;
  auto alert = presentedAlert(&log);
  MainQueue::shared().advance(Duration(300));
  // The box is the first subview of the alert's view.
  const std::shared_ptr<UIView>& box = alert->view()->subviews().at(0);
  // Centred on the screen, 270 wide: the message, then a hairline and a
  // 44-point button per action.
  EXPECT_EQ(box->frame().size.width, 270);
  // Centred: the window width less 270, halved.
  EXPECT_EQ(box->frame().origin.x, (window_->bounds().size.width - 270) / 2);
  std::vector<std::string> texts;
  std::vector<std::shared_ptr<UIButton>> buttons;
  // Subviews come in the order they were added. The hairlines are neither labels nor buttons and
  // are skipped, which leaves the message, Cancel and OK.
  for (const auto& child : box->subviews()) {
    if (auto label = std::dynamic_pointer_cast<UILabel>(child)) texts.push_back(*label->text());
    if (auto button = std::dynamic_pointer_cast<UIButton>(child)) {
      texts.push_back(*button->titleLabel()->text());
      EXPECT_EQ(button->frame().size.height, 44);
      buttons.push_back(button);
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Too many", "Cancel", "OK"}));
  ASSERT_EQ(buttons.size(), 2u);
  // With actions present, the box's bottom is the last button's bottom.
  EXPECT_EQ(box->frame().size.height, buttons[1]->frame().origin.y + 44);

  // A tap on the real button goes through its target to simulateTapAction(1).
  EXPECT_TRUE(buttons[1]->simulateTap());
  MainQueue::shared().advance(Duration(300));
  EXPECT_EQ(log, std::vector<std::string>{"OK gone"});
}

}  // namespace
}  // namespace uikit
