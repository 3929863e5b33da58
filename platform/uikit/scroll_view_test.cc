/*
 * Tests UIScrollView through a fixture of a 100×100 scroll view over 300-high content with a
 * recording delegate. Drags are expected to move the offset opposite the finger and stop at the
 * content limits widened by the insets. Programmatic offsets go unclamped, and the adjusted inset
 * adds the safe area. scrollRectToVisible moves the least, and a touch starts dragging only past a
 * slop, with the hit content subview passing it up to the scroll view.
 */
#include "platform/uikit/scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/touch.h"

namespace uikit {
namespace {

// Records each delegate callback as a string. A '+' or '-' tells whether the view reported
// dragging at that moment, and a trailing 'd' marks willDecelerate, so the tests check both the
// order of callbacks and the state the view was in.
class RecordingDelegate : public UIScrollViewDelegate {
 public:
  void scrollViewWillBeginDragging(UIScrollView& view) override {
    events.push_back("begin" + std::string(view.isDragging() ? "+" : "-"));
  }
  void scrollViewDidScroll(UIScrollView& view) override {
    // The y offset is truncated to an int, so fractional offsets print as their whole part.
    events.push_back("scroll " + std::to_string(static_cast<int>(view.contentOffset().y)) +
                     (view.isDragging() ? "+" : "-"));
  }
  void scrollViewDidEndDragging(UIScrollView& view, bool willDecelerate) override {
    events.push_back(std::string("end") + (view.isDragging() ? "+" : "-") +
                     (willDecelerate ? "d" : ""));
  }
  std::vector<std::string> events;
};

struct ScrollFixture : ::testing::Test {
  ScrollFixture() {
    scroll->setContentSize({100, 300});
    scroll->setDelegate(delegate);
  }
  std::shared_ptr<UIScrollView> scroll = UIScrollView::create(CGRect(0, 0, 100, 100));
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(ScrollFixture, DragMovesAgainstTheFingerWithinTheLimits) {
  // A finger moving up by 80 raises the offset by 80. The expected events show two scroll steps,
  // at 40 and 80, with dragging already cleared when didEndDragging arrives.
  scroll->simulateDrag({0, -80});
  EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 80}));
  EXPECT_EQ(scroll->bounds().origin, scroll->contentOffset());
  EXPECT_EQ(delegate->events,
            (std::vector<std::string>{"begin+", "scroll 40+", "scroll 80+", "end-"}));
  EXPECT_FALSE(scroll->isDragging());

  scroll->simulateDrag({0, -1000});
  EXPECT_EQ(scroll->contentOffset().y, 200);  // content 300 - bounds 100
  // Insets of 10 at the top and 20 at the bottom widen the range to -10 through 300 - 100 + 20 =
  // 220.
  scroll->setContentInset({10, 0, 20, 0});
  scroll->simulateDrag({0, -1000});
  EXPECT_EQ(scroll->contentOffset().y, 220);
  scroll->simulateDrag({0, 1000});
  EXPECT_EQ(scroll->contentOffset().y, -10);

  // Content shorter than the view: no room to drag past the top inset.
  scroll->setContentSize({100, 50});
  // Here the largest offset would be 50 - 100 + 20 = -30, below the top limit of -10, and the test
  // expects -10 to win.
  scroll->simulateDrag({0, -300});
  EXPECT_EQ(scroll->contentOffset().y, -10);

  // With scrolling disabled, a drag produces no delegate callbacks at all.
  scroll->setScrollEnabled(false);
  delegate->events.clear();
  scroll->simulateDrag({0, 50});
  EXPECT_TRUE(delegate->events.empty());
}

TEST_F(ScrollFixture, ProgrammaticOffsetIsFreeAndInsetsAdjustForSafeArea) {
  // setContentOffset bypasses the drag limits: -50 and 900 are both kept, and each still reports a
  // scroll with dragging off.
  scroll->setContentOffset({0, -50}, true);
  EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, -50}));
  scroll->setContentOffset({0, 900});
  EXPECT_EQ(scroll->contentOffset().y, 900);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"scroll -50-", "scroll 900-"}));

  scroll->setContentInset({1, 2, 3, 4});
  scroll->setSafeAreaInsets({10, 0, 20, 0});
  // Top is 1 + 10 = 11 and bottom is 3 + 20 = 23; left and right have no safe area to add.
  EXPECT_EQ(scroll->adjustedContentInset(), (UIEdgeInsets{11, 2, 23, 4}));
  // With the never behaviour the safe area is ignored and the content inset is used as is.
  scroll->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
  EXPECT_EQ(scroll->adjustedContentInset(), (UIEdgeInsets{1, 2, 3, 4}));
}

TEST_F(ScrollFixture, ScrollRectToVisibleMovesTheLeast) {
  // The rect spans 150 to 170 while 0 to 100 is shown, so the smallest move puts its bottom at the
  // view's bottom: 170 - 100 = 70.
  scroll->scrollRectToVisible(CGRect(0, 150, 10, 20), false);
  EXPECT_EQ(scroll->contentOffset().y, 70);
  scroll->scrollRectToVisible(CGRect(0, 100, 10, 20), false);
  EXPECT_EQ(scroll->contentOffset().y, 70);  // already shown
  // Rect 20 to 40 lies above the shown 70 to 170, so its top is aligned instead: offset 20.
  scroll->scrollRectToVisible(CGRect(0, 20, 10, 20), false);
  EXPECT_EQ(scroll->contentOffset().y, 20);
  // Aligning the bottom of 280 to 380 would need 280, but the largest offset for 300 of content is
  // 200.
  scroll->scrollRectToVisible(CGRect(0, 280, 10, 100), false);
  EXPECT_EQ(scroll->contentOffset().y, 200);  // clamped to the content
}

TEST_F(ScrollFixture, TouchesDragPastTheSlopAndContentSubviewsPassThemUp) {
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  root->addSubview(scroll);
  auto content = UIView::create(CGRect(0, 0, 100, 300));
  scroll->addSubview(content);

  // The touch begins in root coordinates; hit-testing delivers it to the content view inside the
  // scroll view.
  auto touch = UITouch::begin(root, {50, 90});
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->view(), content);
  // A 5-point move stays within the slop and does not start a drag.
  touch->move({50, 85});
  EXPECT_FALSE(scroll->isDragging());
  // Past the slop, the whole 30 points travelled from 90 to 60 are applied, not just the part
  // beyond the slop.
  touch->move({50, 60});
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_EQ(scroll->contentOffset().y, 30);
  touch->move({50, 40});
  EXPECT_EQ(scroll->contentOffset().y, 50);
  touch->end();
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_EQ(delegate->events.front(), "begin+");
  EXPECT_EQ(delegate->events.back(), "end-");
}

}  // namespace
}  // namespace uikit
