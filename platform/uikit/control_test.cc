/*
 * Tests UIControl through touches and actions as a user of it sees them. The fixture puts a
 * control inside a root view and registers one action per touch event, each appending a short name
 * to events_, so each test compares the recorded sequence with what it expects. Touches are begun
 * on the root at root coordinates, so hit testing decides whether the control is touched, and
 * simulateTap() is held to the same rules. Other tests cover removing actions by target and event,
 * actions that change or release the control while it sends them, and how the control's state
 * shows in its accessibility traits and describeAttributes().
 */
#include "platform/uikit/control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/touch.h"

namespace uikit {
namespace {

using Event = UIControl::Event;
using State = UIControl::State;

// A control at (10, 10, 40, 40) on a 100 x 100 root, recording its events.
class UIControlTest : public ::testing::Test {
 protected:
  // The control must already be in the root when a test begins a touch. Its frame spans 10 to 50
  // on both axes, so (20, 20) lands on it and (80, 80) does not.
  void SetUp() override {
    root_->addSubview(control_);
    const std::pair<Event, const char*> names[] = {
        {Event::touchDown, "down"},
        {Event::touchUpInside, "upInside"},
        {Event::touchUpOutside, "upOutside"},
        {Event::touchCancel, "cancel"},
    };
    for (const auto& [event, name] : names) {
      // Every fixture action uses this test as its target, so removeTarget(this, ...) can remove
      // them by event. The name is captured by value because the array goes out of scope when
      // SetUp returns.
      control_->addTarget(
          this, [this, name](UIControl&) { events_.push_back(name); }, event);
    }
  }

  std::shared_ptr<UIView> root_ = UIView::create(CGRect(0, 0, 100, 100));
  std::shared_ptr<UIControl> control_ = UIControl::create(CGRect(10, 10, 40, 40));
  std::vector<std::string> events_;
};

TEST_F(UIControlTest, TouchesBecomeEventsAndHighlightWhileInside) {
  auto touch = UITouch::begin(root_, {20, 20});
  ASSERT_NE(touch, nullptr);
  EXPECT_TRUE(control_->isHighlighted());
  EXPECT_TRUE(control_->isTracking());
  EXPECT_EQ(control_->state(), State::highlighted);
  // (80, 80) is outside the control's 10 to 50 span but inside the root, so the control keeps
  // tracking the touch without highlighting.
  touch->move({80, 80});  // dragged off: no longer highlighted
  EXPECT_FALSE(control_->isHighlighted());
  touch->move({30, 30});
  EXPECT_TRUE(control_->isHighlighted());
  touch->end();
  EXPECT_FALSE(control_->isHighlighted());
  EXPECT_FALSE(control_->isTracking());
  // Moving the touch adds no events, and ending it back inside yields upInside.
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "upInside"}));

  events_.clear();
  touch = UITouch::begin(root_, {20, 20});
  // (95, 95) is still inside the root but outside the control, so ending here records upOutside
  // instead of upInside.
  touch->move({95, 95});
  touch->end();
  touch = UITouch::begin(root_, {20, 20});
  // A cancelled touch records cancel and no up event.
  touch->cancel();
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "upOutside", "down", "cancel"}));
  EXPECT_FALSE(control_->isHighlighted());
}

TEST_F(UIControlTest, SimulatedTapFiresOnceAndOnlyWhereAFingerWould) {
  EXPECT_TRUE(control_->simulateTap());
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "upInside"}));

  // Covered by a later sibling: the cover gets the touch.
  auto cover = UIView::create(CGRect(0, 0, 100, 100));
  // A sibling added later sits in front, so the hit test at the control's centre finds the cover
  // and the tap fails.
  root_->addSubview(cover);
  events_.clear();
  EXPECT_FALSE(control_->simulateTap());
  EXPECT_TRUE(events_.empty());
  cover->removeFromSuperview();

  // Nothing to touch in an empty control.
  control_->setFrame(CGRect(10, 10, 0, 0));
  // A zero-size frame contains no point, so there is nowhere to tap.
  EXPECT_FALSE(control_->simulateTap());
  EXPECT_TRUE(events_.empty());
}

TEST_F(UIControlTest, DisabledControlsTakeNoTouches) {
  auto child = UIView::create(CGRect(0, 0, 10, 10));
  control_->addSubview(child);
  control_->setEnabled(false);
  EXPECT_EQ(control_->state(), State::disabled);
  // (12, 12) in root coordinates is (2, 2) in the control, which lies inside the child. A disabled
  // control hides itself and its subviews from the hit test, so the root answers.
  EXPECT_EQ(root_->hitTest({12, 12}), root_);  // neither the control nor its child
  EXPECT_FALSE(control_->simulateTap());
  EXPECT_TRUE(events_.empty());

  // Disabled during a touch: the touch ends without an event.
  control_->setEnabled(true);
  auto touch = UITouch::begin(root_, {20, 20});
  // Disabling mid-touch drops the highlight at once, and the later end sends no up event.
  control_->setEnabled(false);
  EXPECT_FALSE(control_->isHighlighted());
  touch->end();
  EXPECT_EQ(events_, (std::vector<std::string>{"down"}));
}

TEST_F(UIControlTest, ActionsAreRemovedByTargetAndEvent) {
  int other = 0;
  int otherTarget = 0;
  // One action registered for two events, under a target other than the fixture.
  control_->addTarget(
      &otherTarget, [&](UIControl&) { ++other; }, Event::touchUpInside | Event::valueChanged);
  // Removes only this target's touchDown action; its other events stay registered.
  control_->removeTarget(this, Event::touchDown);
  control_->simulateTap();
  EXPECT_EQ(events_, (std::vector<std::string>{"upInside"}));
  EXPECT_EQ(other, 1);

  control_->removeTarget(&otherTarget, Event::touchUpInside);
  // Asking for two events in one call runs the other target's action once, through its remaining
  // valueChanged registration. The fixture's upInside action runs as well.
  control_->sendActions(Event::valueChanged | Event::touchUpInside);
  EXPECT_EQ(other, 2);  // still there for valueChanged, once per call
  EXPECT_EQ(events_, (std::vector<std::string>{"upInside", "upInside"}));

  // A null target matches every target.
  control_->removeTarget(nullptr);  // every target
  control_->sendActions(Event::allEvents);
  EXPECT_EQ(other, 2);
  // Only the two upInside entries from earlier calls remain.
  EXPECT_EQ(events_.size(), 2u);
}

// The action adds an action, removes every action and detaches the control from its superview.
// Because control_ is reset first, detaching releases the root's last reference while the action
// is still running.
TEST_F(UIControlTest, ActionsMayChangeTheControlWhileBeingSent) {
  control_->removeTarget(nullptr);
  int added = 0;
  std::weak_ptr<UIControl> weak = control_;
  control_->addTarget(
      nullptr,
      [&](UIControl& sender) {
        // The sender passed to the action is the control itself, still alive at this point.
        EXPECT_EQ(&sender, weak.lock().get());
        sender.addTarget(
            nullptr, [&](UIControl&) { ++added; }, Event::touchUpInside);
        sender.removeTarget(nullptr);
        sender.removeFromSuperview();
      },
      Event::touchUpInside);
  UIControl* raw = control_.get();
  control_.reset();  // the root alone holds it now
  // The tap still reports success, although the control's last owner drops it during the send.
  EXPECT_TRUE(raw->simulateTap());
  EXPECT_EQ(added, 0);  // added during the send, then removed
  EXPECT_TRUE(weak.expired());
}

// Disabled and selected combine in state(). The traits add notEnabled and selected on top of the
// button trait set by hand, and lose them again when the state returns.
TEST_F(UIControlTest, StateShowsInAccessibilityAndDescription) {
  control_->setAccessibilityTraits(UIAccessibilityTraits::button);
  control_->setSelected(true);
  control_->setEnabled(false);
  EXPECT_EQ(control_->state(), State::disabled | State::selected);
  EXPECT_EQ(control_->accessibilityTraits(), UIAccessibilityTraits::button |
                                                 UIAccessibilityTraits::notEnabled |
                                                 UIAccessibilityTraits::selected);
  std::vector<std::pair<std::string, std::string>> out;
  // The control writes enabled before selected, as string values.
  control_->describeAttributes(out);
  EXPECT_EQ(out, (std::vector<std::pair<std::string, std::string>>{{"enabled", "false"},
                                                                   {"selected", "true"}}));
  control_->setEnabled(true);
  control_->setSelected(false);
  EXPECT_EQ(control_->accessibilityTraits(), UIAccessibilityTraits::button);
}

}  // namespace
}  // namespace uikit
