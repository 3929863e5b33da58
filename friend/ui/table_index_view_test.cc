#include "friend/ui/table_index_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/application.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/device.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/touch.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv {
namespace {

using std::chrono::milliseconds;
using uikit::CGPoint;
using uikit::CGRect;
using uikit::UIApplication;
using uikit::UIInterfaceOrientation;
using uikit::UIScreen;

foundation::MainQueue& queue() { return foundation::MainQueue::shared(); }

class Recorder : public TableIndexViewDelegate {
 public:
  void tableIndexView(TableIndexView&, IndexTarget target) override { changes.push_back(target); }
  void tableIndexViewTouchEnd() override { ++touchEnds; }

  std::vector<IndexTarget> changes;
  int touchEnds = 0;
  // Lets a test tie the bar's life to its delegate, as a screen does.
  std::shared_ptr<TableIndexView> bar;
};

// `count` entries with keys 0...count-1: the favourites first when `star`,
// then letters, "#" last; rows 3 apart, so every entry has its own row.
IndexData entries(int count, bool star = false) {
  IndexData data;
  for (int key = 0; key < count; ++key) {
    std::string title =
        key < 26 ? std::string(1, static_cast<char>('a' + key)) : std::to_string(key - 26);
    if (star && key == 0) title = std::string(TableIndexView::star);
    if (key == count - 1) title = "#";
    data[key] = IndexEntry{title, star && key == 0 ? 1 : 2, star && key == 0 ? 0 : 3 * key};
  }
  return data;
}

class TableIndexViewTest : public LayoutCheckedTest {
 protected:
  void TearDown() override {
    UIApplication::shared().reset();
    UIScreen::main().reset();
    uikit::UIDevice::current().reset();
    LayoutCheckedTest::TearDown();
  }

  // Puts the interface in `orientation` before anything is built, so no
  // bar hears of it.
  static void turnBeforeBuilding(UIInterfaceOrientation orientation) {
    UIApplication::shared().setStatusBarOrientation(orientation);
    queue().runUntilIdle();
  }

  // A container as tall as `height` (the screen's height by default) with
  // the bar tied to its trailing, top and bottom edges, 30 pt wide, as the
  // friend screen places it; laid out.
  void build(double height = 0) {
    const CGRect screen = UIScreen::main().bounds();
    container_ =
        uikit::UIView::create(CGRect(0, 0, screen.width(), height > 0 ? height : screen.height()));
    bar_ = TableIndexView::create();
    bar_->setTranslatesAutoresizingMaskIntoConstraints(false);
    container_->addSubview(bar_);
    trailing_ = bar_->trailingAnchor().constraint(container_->trailingAnchor());
    top_ = bar_->topAnchor().constraint(container_->topAnchor());
    bottom_ = bar_->bottomAnchor().constraint(container_->bottomAnchor());
    uikit::NSLayoutConstraint::activate(
        {trailing_, top_, bottom_, bar_->widthAnchor().constraintEqualToConstant(30)});
    recorder_ = std::make_shared<Recorder>();
    bar_->setDelegate(recorder_);
    container_->layoutIfNeeded();
  }

  // The titles shown, top to bottom, with "●" for dots.
  std::vector<std::string> shownTitles() const {
    std::vector<std::string> titles;
    if (!bar_->stackView()->data()) return titles;
    for (const auto& [key, entry] : *bar_->stackView()->data()) titles.push_back(entry.title);
    return titles;
  }

  // A point on the stack's column at `y` in the stack's coordinates, in the
  // container's.
  CGPoint onStack(double y) const {
    const auto& stack = bar_->stackView();
    return stack->convertTo(CGPoint{stack->bounds().width() / 2, y}, nullptr);
  }

  std::shared_ptr<uikit::UITouch> touchAt(double y) {
    return uikit::UITouch::begin(container_, onStack(y));
  }

  std::shared_ptr<uikit::UIView> container_;
  std::shared_ptr<TableIndexView> bar_;
  std::shared_ptr<Recorder> recorder_;
  std::shared_ptr<uikit::NSLayoutConstraint> trailing_;
  std::shared_ptr<uikit::NSLayoutConstraint> top_;
  std::shared_ptr<uikit::NSLayoutConstraint> bottom_;
};

TEST_F(TableIndexViewTest, ThinsLongListsKeepingFirstAndLastAndDensestOnTheLeft) {
  struct Case {
    int count;
    UIInterfaceOrientation orientation;
    std::vector<int> kept;  // empty: every entry shown unchanged
    std::vector<int> dots;
    bool nothingShown = false;
  };
  const auto portrait = UIInterfaceOrientation::portrait;
  const Case cases[] = {
      {4, portrait, {}, {}, true},
      {5, portrait, {}, {}},
      {20, UIInterfaceOrientation::portraitUpsideDown, {}, {}},
      {21, portrait, {0, 3, 5, 8, 10, 13, 15, 18, 20}, {1, 4, 6, 9, 11, 14, 16, 19}},
      {30,
       portrait,
       {0, 2, 4, 6, 8, 10, 12, 15, 19, 22, 26, 29},
       {1, 3, 5, 7, 9, 11, 13, 16, 20, 23, 27}},
      {10, UIInterfaceOrientation::landscapeRight, {}, {}},
      {11, UIInterfaceOrientation::landscapeLeft, {0, 3, 5, 8, 10}, {1, 4, 6, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    turnBeforeBuilding(c.orientation);
    build();
    const IndexData data = entries(c.count, true);
    bar_->setData(data);
    EXPECT_EQ(bar_->alpha(), 0);  // data alone never shows the bar

    const auto& shown = bar_->stackView()->data();
    if (c.nothingShown) {
      EXPECT_FALSE(shown);
      EXPECT_TRUE(bar_->stackView()->arrangedSubviews().empty());
      continue;
    }
    ASSERT_TRUE(shown);
    IndexData expected;
    if (c.kept.empty()) {
      expected = data;
    } else {
      for (int key : c.kept) expected[key] = data.at(key);
      for (int key : c.dots) {
        expected[key] = {std::string(TableIndexView::dot), data.at(key).section, data.at(key).row};
      }
    }
    EXPECT_EQ(*shown, expected);

    // One entry view per shown key: the favourite and dot icons by tag,
    // letters as labels; the first and last 20 pt high.
    const auto& views = bar_->stackView()->arrangedSubviews();
    ASSERT_EQ(views.size(), expected.size());
    auto entry = expected.begin();
    for (std::size_t i = 0; i < views.size(); ++i, ++entry) {
      const std::string& title = entry->second.title;
      if (title == TableIndexView::star || title == TableIndexView::dot) {
        auto* icon = dynamic_cast<uikit::UIImageView*>(views[i].get());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->tag(), title == TableIndexView::star ? table_index::StackView::star
                                                             : table_index::StackView::dot);
        EXPECT_TRUE(icon->image().has_value());
      } else {
        auto* label = dynamic_cast<uikit::UILabel*>(views[i].get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), title);
      }
    }
    container_->layoutIfNeeded();
    EXPECT_EQ(views.front()->frame().height(), 20);
    EXPECT_EQ(views.back()->frame().height(), 20);
  }
}

TEST_F(TableIndexViewTest, TurningTheInterfaceHidesTheBarAndThinsAgain) {
  turnBeforeBuilding(UIInterfaceOrientation::landscapeLeft);
  build();
  bar_->setData(entries(11));
  EXPECT_EQ(shownTitles().size(), 9u);
  bar_->show();
  EXPECT_EQ(bar_->alpha(), 1);

  UIApplication::shared().setStatusBarOrientation(UIInterfaceOrientation::portrait);
  queue().runUntilIdle();
  EXPECT_EQ(bar_->alpha(), 0);
  EXPECT_EQ(shownTitles().size(), 11u);
  // The pending hide went with it: showing again gives a full 500 ms.
  bar_->show();
  queue().advance(milliseconds(499));
  EXPECT_EQ(bar_->alpha(), 1);
}

TEST_F(TableIndexViewTest, ConstraintUpdatesPlaceTheBarByOrientationAndNotch) {
  struct Case {
    UIInterfaceOrientation orientation;
    CGRect screen;  // portrait bounds; turned with the interface
    double scale;
    double right;
    double vertical;
  };
  const auto landscapeLeft = UIInterfaceOrientation::landscapeLeft;
  const Case cases[] = {
      {UIInterfaceOrientation::portrait, CGRect(0, 0, 375, 812), 3, -2, 26},
      {UIInterfaceOrientation::portraitUpsideDown, CGRect(0, 0, 375, 812), 3, -2, 26},
      {landscapeLeft, CGRect(0, 0, 375, 812), 3, -32, 13},
      {landscapeLeft, CGRect(0, 0, 390, 844), 2, -35, 13},
      {UIInterfaceOrientation::landscapeRight, CGRect(0, 0, 375, 812), 3, -2, 13},
      {landscapeLeft, CGRect(0, 0, 375, 667), 2, -2, 13},  // no notch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(uikit::rawValue(c.orientation));
    UIScreen::main().setBounds(c.screen);
    UIScreen::main().setScale(c.scale);
    build();
    // The bar hears of the turn and rewrites the constants its owner gave.
    UIApplication::shared().setStatusBarOrientation(c.orientation);
    queue().runUntilIdle();
    container_->layoutIfNeeded();
    EXPECT_EQ(trailing_->constant(), c.right);
    EXPECT_EQ(top_->constant(), c.vertical);
    EXPECT_EQ(bottom_->constant(), -c.vertical);
    const double width = container_->bounds().width();
    EXPECT_EQ(bar_->frame(), CGRect(width + c.right - 30, c.vertical, 30,
                                    container_->bounds().height() - 2 * c.vertical));
    UIApplication::shared().reset();
  }

  // Constraints that name the bar second get the mirrored constants; the
  // bubble sits on the container's centre, level with the bar's middle.
  UIScreen::main().reset();
  build(500);
  trailing_->setActive(false);
  top_->setActive(false);
  auto reversedTrailing = container_->trailingAnchor().constraint(bar_->trailingAnchor(), 9);
  auto reversedTop = container_->topAnchor().constraint(bar_->topAnchor(), 9);
  uikit::NSLayoutConstraint::activate({reversedTrailing, reversedTop});
  bar_->setNeedsUpdateConstraints();
  container_->layoutIfNeeded();
  EXPECT_EQ(reversedTrailing->constant(), 2);
  EXPECT_EQ(reversedTop->constant(), -26);
  EXPECT_EQ(bar_->frame(), CGRect(343, 26, 30, 448));
  const CGRect bubble =
      bar_->currentIndexView()->convertTo(bar_->currentIndexView()->bounds(), container_.get());
  EXPECT_EQ(bubble, CGRect(157.5, 220, 60, 60));
}

TEST_F(TableIndexViewTest, TouchesMapToTheEntryUnderTheFinger) {
  struct Case {
    int count;
    UIInterfaceOrientation orientation;
    double containerHeight;  // 0: the screen's
  };
  const Case cases[] = {
      {5, UIInterfaceOrientation::portrait, 0},
      {21, UIInterfaceOrientation::portrait, 0},
      {30, UIInterfaceOrientation::portrait, 424},
      {11, UIInterfaceOrientation::landscapeRight, 0},
      {12, UIInterfaceOrientation::landscapeLeft, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    turnBeforeBuilding(c.orientation);
    build(c.containerHeight);
    const IndexData data = entries(c.count, true);
    bar_->setData(data);
    bar_->show();
    container_->layoutIfNeeded();

    const auto& views = bar_->stackView()->arrangedSubviews();
    const IndexData& shown = *bar_->stackView()->data();
    const std::size_t n = shown.size();
    const double h = bar_->stackView()->bounds().height();
    const double spacing = (h - 20) / static_cast<double>(n - 1);
    std::vector<std::int64_t> keys;
    for (const auto& [key, entry] : shown) keys.push_back(key);

    // The entries stand where the mapping expects them.
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(views[i]->frame().midY(), 10 + spacing * static_cast<double>(i), 1e-9) << i;
    }

    // Finger down on the first entry, then over each entry's centre, then
    // exactly half way between each pair (the lower one), then far below.
    std::vector<IndexTarget> expected;
    const auto target = [&](std::int64_t key) {
      const IndexEntry& entry = data.at(key);
      return IndexTarget{key, entry.section, entry.row};
    };
    auto touch = touchAt(10);
    ASSERT_NE(touch, nullptr);
    expected.push_back(target(keys[0]));
    for (std::size_t i = 1; i < n; ++i) {
      touch->move(onStack(10 + spacing * static_cast<double>(i)));
      expected.push_back(target(keys[i]));
    }
    touch->move(onStack(10 - spacing / 2));  // half a spacing above: the top
    expected.push_back({TableIndexView::topIndex, 0, 0});
    EXPECT_EQ(bar_->currentIndexView()->alpha(), 0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
      touch->move(onStack(10 + spacing * (static_cast<double>(i) + 0.5)));
      expected.push_back(target(keys[i + 1]));
      touch->move(onStack(10 - spacing));  // back to the top between pairs
      expected.push_back({TableIndexView::topIndex, 0, 0});
    }
    touch->move(onStack(h + 500));
    expected.push_back(target(keys[n - 1]));
    touch->end();
    EXPECT_EQ(recorder_->changes, expected);
  }
}

TEST_F(TableIndexViewTest, ABarTooShortToDivideMapsTouchesToNothing) {
  // Portrait margins take 52 pt, landscape ones 26 pt of the container.
  struct Case {
    UIInterfaceOrientation orientation;
    double containerHeight;
    bool reports;
  };
  const Case cases[] = {
      {UIInterfaceOrientation::portrait, 60, false},        // stack 8 pt
      {UIInterfaceOrientation::portrait, 52, false},        // stack 0 pt
      {UIInterfaceOrientation::landscapeRight, 46, false},  // stack 20 pt: no span
      {UIInterfaceOrientation::landscapeRight, 47, true},   // stack 21 pt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.containerHeight);
    turnBeforeBuilding(c.orientation);
    build(c.containerHeight);
    bar_->setData(entries(8));
    bar_->show();
    container_->layoutIfNeeded();
    auto touch = uikit::UITouch::begin(container_, bar_->convertTo(CGPoint{22, 0.5}, nullptr));
    ASSERT_NE(touch, nullptr);
    for (const double y : {0.0, -40.0, 1e9, 10.0}) touch->move(onStack(y));
    touch->end();
    if (c.reports) {
      ASSERT_FALSE(recorder_->changes.empty());
      for (const IndexTarget& t : recorder_->changes) {
        EXPECT_GE(t.key, TableIndexView::topIndex);
        EXPECT_LT(t.key, 8);
      }
    } else {
      EXPECT_TRUE(recorder_->changes.empty());
      EXPECT_EQ(bar_->currentIndexView()->alpha(), 0);
    }
  }
}

TEST_F(TableIndexViewTest, BubbleShowsTheTouchedTitleAndDotsShowWhatTheyReplace) {
  build();
  const IndexData data = entries(21, true);
  bar_->setData(data);
  bar_->show();
  container_->layoutIfNeeded();
  const auto& views = bar_->stackView()->arrangedSubviews();
  ASSERT_EQ(views.size(), 17u);
  // Shown position 1 is the dot that stands for key 1, "b".
  auto touch = touchAt(views[1]->frame().midY());
  EXPECT_EQ(bar_->backgroundView()->alpha(), 1);
  EXPECT_EQ(bar_->currentIndexView()->alpha(), 1);
  EXPECT_EQ(bar_->currentIndexView()->label()->text(), "b");
  touch->move(onStack(views[0]->frame().midY()));
  EXPECT_EQ(bar_->currentIndexView()->label()->text(), TableIndexView::star);
  EXPECT_EQ(recorder_->changes, (std::vector<IndexTarget>{{1, 2, 3}, {0, 1, 0}}));

  // Moving within one entry reports it once.
  touch->move(onStack(views[0]->frame().midY() + 2));
  EXPECT_EQ(recorder_->changes.size(), 2u);

  touch->end();
  EXPECT_EQ(bar_->backgroundView()->alpha(), 0);
  EXPECT_EQ(bar_->currentIndexView()->alpha(), 0);
}

TEST_F(TableIndexViewTest, DumpWhileTouched) {
  build(200);
  bar_->setData(entries(6, true));
  bar_->show();
  container_->layoutIfNeeded();
  auto touch = touchAt(10 + 25.6 * 2);
  container_->layoutIfNeeded();
  EXPECT_EQ(uikit::describe(*bar_),
            "TableIndexView frame=(343,26,30,148)\n"
            "  BackgroundView frame=(14,0,16,148) image=16x16 renderingMode=alwaysTemplate "
            "capInsets=7,0,7,0\n"
            "  StackView frame=(14,0,16,148)\n"
            "    UIImageView frame=(3,0,10,20) tag=1 image=10x10 renderingMode=alwaysTemplate\n"
            "    UILabel frame=(5,29.6,6,12) accessibilityTraits=staticText accessibilityElement "
            "text=\"b\" font=10 bold\n"
            "    UILabel frame=(5,55.2,6,12) accessibilityTraits=staticText accessibilityElement "
            "text=\"c\" font=10 bold\n"
            "    UILabel frame=(5,80.8,6,12) accessibilityTraits=staticText accessibilityElement "
            "text=\"d\" font=10 bold\n"
            "    UILabel frame=(5,106.4,6,12) accessibilityTraits=staticText accessibilityElement "
            "text=\"e\" font=10 bold\n"
            "    UILabel frame=(5,128,6,20) accessibilityTraits=staticText accessibilityElement "
            "text=\"#\" font=10 bold\n"
            "  CurrentIndexView frame=(-185.5,44,60,60) image=60x60 renderingMode=alwaysTemplate\n"
            "    UILabel frame=(21.6,13.2,16.8,33.6) accessibilityTraits=staticText "
            "accessibilityElement text=\"c\" font=28 bold\n");
  touch->end();
}

TEST_F(TableIndexViewTest, ShowsAndHidesOnTheMainQueueClock) {
  build();
  // Without 5 entries show() does nothing.
  bar_->setData(entries(4));
  bar_->show();
  EXPECT_EQ(bar_->alpha(), 0);
  EXPECT_EQ(queue().pendingCount(), 0u);

  bar_->setData(entries(6));
  EXPECT_EQ(bar_->alpha(), 0);
  bar_->show();
  EXPECT_EQ(bar_->alpha(), 1);
  queue().advance(milliseconds(499));
  EXPECT_EQ(bar_->alpha(), 1);
  queue().advance(milliseconds(1));
  EXPECT_EQ(bar_->alpha(), 0);

  // Each touch event pushes the hide back to 500 ms after it; a finger
  // held still sends none, so the bar fades under it.
  bar_->show();
  queue().advance(milliseconds(300));
  auto touch = touchAt(10);
  queue().advance(milliseconds(300));
  touch->move(onStack(30));
  queue().advance(milliseconds(499));
  EXPECT_EQ(bar_->alpha(), 1);
  queue().advance(milliseconds(1));
  EXPECT_EQ(bar_->alpha(), 0);
  touch->end();

  // hide() fades out at once and drops the pending hide.
  bar_->show();
  bar_->hide();
  EXPECT_EQ(bar_->alpha(), 0);
  queue().advance(milliseconds(1000));
  EXPECT_EQ(bar_->alpha(), 0);

  // Landscape without landscape support: show() neither shows nor arms.
  bar_->setShouldSupportLandscape(false);
  UIApplication::shared().setStatusBarOrientation(UIInterfaceOrientation::landscapeRight);
  queue().runUntilIdle();
  const std::size_t pending = queue().pendingCount();
  bar_->show();
  EXPECT_EQ(bar_->alpha(), 0);
  EXPECT_EQ(queue().pendingCount(), pending);
}

TEST_F(TableIndexViewTest, ScrollingShowsTheBarAfterManySmallStepsOrOneJump) {
  build();
  bar_->setData(entries(8));
  for (int i = 1; i < 50; ++i) bar_->setContentOffset(i * 0.5);
  EXPECT_EQ(bar_->alpha(), 0);
  bar_->setContentOffset(25);  // the 50th
  EXPECT_EQ(bar_->alpha(), 1);
  // While shown, every update keeps it up for another 500 ms.
  for (int i = 0; i < 4; ++i) {
    queue().advance(milliseconds(400));
    bar_->setContentOffset(26 + i);
    EXPECT_EQ(bar_->alpha(), 1);
  }
  queue().advance(milliseconds(500));
  EXPECT_EQ(bar_->alpha(), 0);

  // A fresh bar: a jump of exactly 20 pt is not enough, 20.5 pt is.
  build();
  bar_->setData(entries(8));
  bar_->setContentOffset(20);
  EXPECT_EQ(bar_->alpha(), 0);
  bar_->setContentOffset(40.5);
  EXPECT_EQ(bar_->alpha(), 1);

  // The 50th update refused in landscape: later small steps never show the
  // bar, only a jump does.
  turnBeforeBuilding(UIInterfaceOrientation::landscapeLeft);
  build();
  bar_->setShouldSupportLandscape(false);
  bar_->setData(entries(8));
  for (int i = 1; i <= 50; ++i) bar_->setContentOffset(i);
  bar_->setShouldSupportLandscape(true);
  for (int i = 51; i <= 200; ++i) bar_->setContentOffset(i);
  EXPECT_EQ(bar_->alpha(), 0);
  bar_->setContentOffset(221);
  EXPECT_EQ(bar_->alpha(), 1);
}

TEST_F(TableIndexViewTest, TouchEndReachesTheDelegateAfterTheBubbleFades) {
  build();
  bar_->setData(entries(8));
  bar_->show();
  container_->layoutIfNeeded();
  auto touch = touchAt(10);
  touch->end();
  EXPECT_EQ(recorder_->touchEnds, 0);
  queue().advance(milliseconds(299));
  EXPECT_EQ(recorder_->touchEnds, 0);
  queue().advance(milliseconds(1));
  EXPECT_EQ(recorder_->touchEnds, 1);

  // The same entry touched again while the bar is up: nothing reported, no
  // bubble. A cancelled touch ends like a lifted one.
  touch = touchAt(10);
  EXPECT_EQ(recorder_->changes.size(), 1u);
  EXPECT_EQ(bar_->currentIndexView()->alpha(), 0);
  touch->cancel();
  queue().advance(milliseconds(300));
  EXPECT_EQ(recorder_->touchEnds, 2);

  // After the bar faded out and in again the same entry is news.
  queue().advance(milliseconds(500));
  EXPECT_EQ(bar_->alpha(), 0);
  bar_->show();
  touch = touchAt(10);
  EXPECT_EQ(recorder_->changes.size(), 2u);
  EXPECT_EQ(bar_->currentIndexView()->alpha(), 1);
  touch->end();
}

TEST_F(TableIndexViewTest, TheDelegateIsHeldWeaklyAndTheBarCleansUp) {
  build();
  bar_->setData(entries(8));
  bar_->show();
  container_->layoutIfNeeded();

  // A delegate that owns the bar, as a screen does, makes no cycle.
  std::weak_ptr<Recorder> released = recorder_;
  recorder_->bar = bar_;
  recorder_.reset();
  EXPECT_TRUE(released.expired());
  EXPECT_EQ(bar_->delegate(), nullptr);
  auto touch = touchAt(10);  // no delegate to call
  touch->end();
  queue().advance(milliseconds(300));

  // A bar released with its hide pending and its observer registered
  // leaves nothing behind that runs against it.
  std::weak_ptr<TableIndexView> weakBar = bar_;
  bar_->show();
  touch.reset();
  bar_->removeFromSuperview();
  bar_.reset();
  EXPECT_TRUE(weakBar.expired());
  UIApplication::shared().setStatusBarOrientation(UIInterfaceOrientation::landscapeLeft);
  queue().advance(milliseconds(1000));
  EXPECT_EQ(queue().pendingCount(), 0u);
}

TEST_F(TableIndexViewTest, DarkModeFlagReachesTheInnerViews) {
  build();
  bar_->setData(entries(6, true));
  bar_->setShouldSupportDarkMode(true);
  EXPECT_TRUE(bar_->backgroundView()->shouldSupportDarkMode());
  EXPECT_TRUE(bar_->stackView()->shouldSupportDarkMode());
  EXPECT_TRUE(bar_->currentIndexView()->shouldSupportDarkMode());
  const auto grey050 = SdkResource::UIColor("pelto_gray050s");
  const auto grey600 = SdkResource::UIColor("pelto_gray600s");
  EXPECT_EQ(bar_->backgroundView()->tintColor(), grey050);
  EXPECT_EQ(bar_->currentIndexView()->tintColor(), grey050);
  EXPECT_EQ(bar_->currentIndexView()->label()->textColor(), grey600);
  EXPECT_EQ(bar_->stackView()->arrangedSubviews()[0]->tintColor(), grey600);
  EXPECT_EQ(bar_->backgroundView()->image()->capInsets(), (uikit::UIEdgeInsets{7, 0, 7, 0}));
}

}  // namespace
}  // namespace quoba::dudaruv
