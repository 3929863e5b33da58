/*
 * Exercises LayoutEngine only from outside, through UIView's layout pass, systemLayoutSizeFitting
 * and constraint activation, then reads back frames and the warnings the layout log hook delivers.
 * The fixture gives each test a 320 by 480 root and a LayoutLog that swaps the hook in for the
 * test's lifetime, so every expectation on log_.lines counts exactly that test's warnings. Most
 * tests build a small tree with constrained(), pin() and SizedView, lay it out once or several
 * times while changing constants, priorities, sizes or activation in between, and compare the
 * result with frames worked out by hand. RandomSystem instead derives every constant from a hidden
 * layout it chose, so any correct solution must satisfy all of its own rows.
 */
#include "platform/uikit/layout_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {
namespace {

using ::testing::HasSubstr;

// Collects layout warnings for the test's lifetime.
class LayoutLog {
 public:
  // The lambda captures this, so warnings land in lines only while this object lives and its hook
  // is installed; the hook it replaced is kept so the destructor can reinstate it.
  LayoutLog() {
    previous_ = setLayoutLogHook([this](const std::string& m) { lines.push_back(m); });
  }
  // Puts back the hook that was in place before construction; if that one was null,
  // setLayoutLogHook restores the default stderr hook.
  ~LayoutLog() { setLayoutLogHook(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  LayoutLogHook previous_;
};

// A view with a fixed intrinsic size, as labels and images have.
class SizedView : public UIView {
 public:
  // The constructor is private, so every SizedView comes from here with autoresizing translation
  // off: the engine then gives it hugging and compression-resistance rows from
  // intrinsicContentSize rather than four frame rows.
  static std::shared_ptr<SizedView> create(CGSize size) {
    std::shared_ptr<SizedView> view(new SizedView(size));
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
  }
  CGSize intrinsicContentSize() const override { return size_; }
  // Invalidating after storing lets the next layout pass read the new size;
  // IntrinsicSizeChangeAndFittingSize and RandomSystem::move rely on this to move laid-out sizes.
  void setSize(CGSize size) {
    size_ = size;
    invalidateIntrinsicContentSize();
  }

 private:
  // Starts with an empty frame; its laid-out frame comes entirely from the engine.
  explicit SizedView(CGSize size) : UIView(CGRect()), size_(size) {}
  CGSize size_;
};

// Returns a plain subview placed only by constraints: any of its x, y, width or height that no
// constraint fixes is reported ambiguous and read as 0.
std::shared_ptr<UIView> constrained(const std::shared_ptr<UIView>& parent) {
  auto view = UIView::create();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent->addSubview(view);
  return view;
}

// Ties all four edges of view to to, inset by inset. The trailing and bottom constants are negated
// because the constant is added to to's attribute: with to 320 wide and inset 10, view.trailing =
// 320 + -10 = 310, so view spans 10 to 310, width 300. to is a LayoutItem, so layout guides can be
// pinned to as well as views.
void pin(const std::shared_ptr<UIView>& view, const std::shared_ptr<LayoutItem>& to,
         double inset = 0) {
  NSLayoutConstraint::activate({
      view->topAnchor().constraint(to->topAnchor(), inset),
      view->leadingAnchor().constraint(to->leadingAnchor(), inset),
      view->trailingAnchor().constraint(to->trailingAnchor(), -inset),
      view->bottomAnchor().constraint(to->bottomAnchor(), -inset),
  });
}

class LayoutEngineTest : public ::testing::Test {
 protected:
  // Built with no superview, it is the root the tests lay out; the engine holds its own variables
  // to (0, 0, bounds size), 320 by 480 unless a test resizes it.
  std::shared_ptr<UIView> root_ = UIView::create(CGRect(0, 0, 320, 480));
  LayoutLog log_;
};

TEST_F(LayoutEngineTest, PinnedEdgesNestDown) {
  auto outer = constrained(root_);
  auto inner = constrained(outer);
  pin(outer, root_, 10);
  pin(inner, outer, 5);
  root_->layoutIfNeeded();
  // Frames come back in superview coordinates though the engine solves in the root's: inner's left
  // edge is 10 + 5 = 15 in root coordinates and 15 - 10 = 5 in outer's; its width is 300 - 2 * 5 =
  // 290.
  EXPECT_EQ(outer->frame(), CGRect(10, 10, 300, 460));
  EXPECT_EQ(inner->frame(), CGRect(5, 5, 290, 450));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, CentringMultiplierAndAspectRatio) {
  auto view = constrained(root_);
  // Width is 0.5 * 320 = 160 and height 0.75 * 160 = 120; centre x is 160 so x = 80, and centre y
  // is 240 + 20 = 260 so y = 260 - 60 = 200.
  NSLayoutConstraint::activate({
      view->centerXAnchor().constraint(root_->centerXAnchor()),
      view->centerYAnchor().constraint(root_->centerYAnchor(), 20),
      view->widthAnchor().constraintWithMultiplier(root_->widthAnchor(), 0.5),
      view->heightAnchor().constraintWithMultiplier(view->widthAnchor(), 0.75),
  });
  // An x-axis multiplier through the general form: a quarter of the way.
  auto marker = constrained(root_);
  // Here the multiplier scales the root's centre x rather than a size: 0.5 * 160 + 0 = 80 is
  // marker's centre, and with width 10 its x is 75.
  NSLayoutConstraint::activate({
      NSLayoutConstraint::create(marker, NSLayoutAttribute::centerX, NSLayoutRelation::equal, root_,
                                 NSLayoutAttribute::centerX, 0.5, 0),
      marker->topAnchor().constraint(root_->topAnchor()),
      marker->widthAnchor().constraintEqualToConstant(10),
      marker->heightAnchor().constraintEqualToConstant(10),
  });
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame(), CGRect(80, 200, 160, 120));
  EXPECT_EQ(marker->frame(), CGRect(75, 0, 10, 10));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, LowerPriorityYields) {
  auto view = constrained(root_);
  auto wide = view->widthAnchor().constraintEqualToConstant(200);
  wide->setPriority(500);
  auto narrow = view->widthAnchor().constraintEqualToConstant(100);
  narrow->setPriority(UILayoutPriority::defaultHigh);
  // Both width rows are optional and contradict each other; since a higher priority is never
  // traded for any amount of lower ones, the row at defaultHigh decides, not the smaller miss.
  NSLayoutConstraint::activate({wide, narrow,
                                view->leadingAnchor().constraint(root_->leadingAnchor()),
                                view->topAnchor().constraint(root_->topAnchor()),
                                view->heightAnchor().constraintEqualToConstant(10)});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 100);
  // Lowering the winner below the other hands the width over.
  narrow->setPriority(400);
  // A changed priority moves the row to another level of the ordering, so this pass removes and
  // re-adds it rather than moving a constant; the row at 500 now outranks the one at 400.
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 200);
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, ConflictingRequiredConstraintIsLoggedAndDropped) {
  auto view = constrained(root_);
  view->setTag(7);
  pin(view, root_);
  auto conflict = view->widthAnchor().constraintEqualToConstant(100);
  // pin already holds the width to 320 with a required row; this required width of 100 comes later
  // in tree order, so it is the row dropped, and the log names the view by its tag.
  conflict->setActive(true);
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame(), CGRect(0, 0, 320, 480));
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_THAT(log_.lines[0], HasSubstr("Unable to satisfy"));
  EXPECT_THAT(log_.lines[0], HasSubstr("tag 7.width == 100"));
}

TEST_F(LayoutEngineTest, AmbiguousVariablesAreLoggedAndZero) {
  auto view = constrained(root_);
  NSLayoutConstraint::activate({view->leadingAnchor().constraint(root_->leadingAnchor(), 12),
                                view->heightAnchor().constraintEqualToConstant(30)});
  root_->layoutIfNeeded();
  // x comes from leading = 12 and height from its constant; y and width have no row, so both read
  // 0 and one warning names this view's missing variables.
  EXPECT_EQ(view->frame(), CGRect(12, 0, 0, 30));
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_THAT(log_.lines[0], HasSubstr("Ambiguous layout: uikit::UIView has no y, width"));
}

TEST_F(LayoutEngineTest, HuggingAndCompressionDecideWhoGivesWay) {
  // row is built with no superview and laid out directly, so setFrame in the loop changes the size
  // the engine holds it to.
  auto row = UIView::create(CGRect(0, 0, 300, 40));
  auto a = SizedView::create({100, 20});
  auto b = SizedView::create({100, 20});
  row->addSubview(a);
  row->addSubview(b);
  // Horizontally the chain reads a.width + 8 + b.width = row width, so each case leaves width - 8
  // to share; vertically only top is tied, so the intrinsic rows alone give both views a height of
  // 20.
  NSLayoutConstraint::activate({
      a->leadingAnchor().constraint(row->leadingAnchor()),
      b->leadingAnchor().constraint(a->trailingAnchor(), 8),
      b->trailingAnchor().constraint(row->trailingAnchor()),
      a->topAnchor().constraint(row->topAnchor()),
      b->topAnchor().constraint(row->topAnchor()),
  });
  struct Case {
    double width;
    UILayoutPriority aHug, bHug, aResist, bResist;
    double aWidth, bWidth;
  };
  // With width 300, 292 is shared and hugging at 100 cannot hold for both; the view with the lower
  // hugging priority gives its row up and takes 292 - 100 = 192. With width 150 only 142 is left,
  // so the view with the lower compression resistance shrinks to 142 - 100 = 42. At 208 the
  // intrinsic widths 100 + 8 + 100 fit exactly.
  const Case cases[] = {
      {300, 252, 251, 750, 750, 100, 192},  // b hugs less: b stretches
      {300, 251, 252, 750, 750, 192, 100},  // a hugs less: a stretches
      {150, 251, 251, 750, 751, 42, 100},   // a resists less: a shrinks
      {150, 251, 251, 751, 750, 100, 42},   // b resists less: b shrinks
      {208, 251, 251, 750, 750, 100, 100},  // exact fit
  };
  for (const Case& c : cases) {
    // The same tree, and the engine its root keeps, serve every case, so each pass here may see
    // new intrinsic-row priorities as well as a new root width.
    a->setContentHuggingPriority(c.aHug, UILayoutConstraintAxis::horizontal);
    b->setContentHuggingPriority(c.bHug, UILayoutConstraintAxis::horizontal);
    a->setContentCompressionResistancePriority(c.aResist, UILayoutConstraintAxis::horizontal);
    b->setContentCompressionResistancePriority(c.bResist, UILayoutConstraintAxis::horizontal);
    row->setFrame(CGRect(0, 0, c.width, 40));
    row->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(a->frame().width(), c.aWidth) << c.width;
    EXPECT_DOUBLE_EQ(b->frame().width(), c.bWidth) << c.width;
    EXPECT_EQ(a->frame().height(), 20);
  }
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, InequalitiesHoldOnlyWhenViolated) {
  // Intrinsic 30 by 10 with default content priorities; the expectations below show the default
  // hugging yields both to the required minimum and to a wish at 500.
  auto view = SizedView::create({30, 10});
  root_->addSubview(view);
  auto atLeast = view->widthAnchor().constraintGreaterThanOrEqualToConstant(50);
  // Resolves against root_'s width: 320 - 200 = 120 is the cap once this row is active.
  auto atMost = view->widthAnchor().constraintLessThanOrEqualTo(root_->widthAnchor(), -200);
  auto wish = view->widthAnchor().constraintEqualToConstant(300);
  wish->setPriority(500);
  NSLayoutConstraint::activate({view->leadingAnchor().constraint(root_->leadingAnchor()),
                                view->topAnchor().constraint(root_->topAnchor()), atLeast});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 50);  // the minimum beats hugging
  // The wish of 300 at 500 is clipped by the required cap to 120; once it moves to 80, which lies
  // between 50 and 120, only hugging misses, and the wish outranks it.
  NSLayoutConstraint::activate({atMost, wish});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 120);  // the maximum beats the wish
  wish->setConstant(80);
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 80);  // both hold: the wish stands
  EXPECT_TRUE(log_.lines.empty());
}

// Inequalities are kept as inequalities: a bound that holds pins nothing,
// and one bound never freezes a size that another bound must move.
TEST_F(LayoutEngineTest, BoundsOnOneSizeKeepTheTightest) {
  // Bounds are activated in the order listed, so cases listing the same bounds in both orders show
  // the result does not depend on which came first.
  struct Case {
    const char* name;
    std::vector<double> atLeast;                   // required lower bounds, in order
    std::vector<double> atMost;                    // required upper bounds
    std::vector<std::pair<double, float>> wishes;  // width == constant @priority
    double width;
  };
  const Case cases[] = {
      {"two minimums", {20, 50}, {}, {}, 50},
      {"two minimums, other order", {50, 20}, {}, {}, 50},
      {"two maximums under a wish", {}, {120, 90}, {{300, 500}}, 90},
      {"a required minimum beside a preferred one", {44}, {}, {{80, 999}}, 80},
      {"a preferred size above a required maximum", {44}, {60}, {{80, 999}}, 60},
      {"a weaker wish gives way to a stronger one", {10}, {}, {{30, 251}, {70, 252}}, 70},
  };
  for (const Case& c : cases) {
    // A fresh root per case gives each case its own engine, so no rows survive from the case
    // before.
    auto root = UIView::create(CGRect(0, 0, 320, 480));
    auto view = constrained(root);
    // view is a plain UIView without an intrinsic size, so only the listed rows act on its width:
    // for example at least 44, at most 60 and 80 at 999 give 60, since the required cap outranks
    // the wish.
    NSLayoutConstraint::activate({view->leftAnchor().constraint(root->leftAnchor()),
                                  view->topAnchor().constraint(root->topAnchor()),
                                  view->heightAnchor().constraintEqualToConstant(10)});
    for (double bound : c.atLeast) {
      view->widthAnchor().constraintGreaterThanOrEqualToConstant(bound)->setActive(true);
    }
    for (double bound : c.atMost) {
      view->widthAnchor().constraintLessThanOrEqualToConstant(bound)->setActive(true);
    }
    for (const auto& [width, priority] : c.wishes) {
      auto wish = view->widthAnchor().constraintEqualToConstant(width);
      wish->setPriority(priority);
      wish->setActive(true);
    }
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(0, 0, c.width, 10)) << c.name;
    // gtest evaluates the streamed message only when the expectation fails, so front() is reached
    // only when lines holds a warning.
    EXPECT_TRUE(log_.lines.empty()) << c.name << ": " << log_.lines.front();
    // Clearing per case lets the next case's expectation count only its own warnings.
    log_.lines.clear();
  }
}

// A popup card: centred, at most 360 wide, 24 from either edge, as wide as
// the screen where it can be. Resizing the root re-solves the same tableau.
TEST_F(LayoutEngineTest, CentredCardWithMaximumAndMargins) {
  auto card = constrained(root_);
  // At defaultHigh, fill yields to the required cap and margins but still pulls the width as wide
  // as they allow.
  auto fill = card->widthAnchor().constraint(root_->widthAnchor());
  fill->setPriority(UILayoutPriority::defaultHigh);
  NSLayoutConstraint::activate({
      card->centerXAnchor().constraint(root_->centerXAnchor()),
      card->topAnchor().constraint(root_->topAnchor(), 100),
      card->heightAnchor().constraintEqualToConstant(200),
      card->widthAnchor().constraintLessThanOrEqualToConstant(360),
      card->leadingAnchor().constraintGreaterThanOrEqualTo(root_->leadingAnchor(), 24),
      card->trailingAnchor().constraintLessThanOrEqualTo(root_->trailingAnchor(), -24),
      fill,
  });
  struct Case {
    CGSize screen;
    CGRect card;
  };
  // Tablet: fill wants 768, the cap gives 360, and centring at 384 gives x = 384 - 180 = 204.
  // Landscape: 512 - 180 = 332. Phone: the margins leave 375 - 2 * 24 = 327, under the cap, so the
  // card spans 24 to 351.
  const Case cases[] = {
      {{768, 1024}, CGRect(204, 100, 360, 200)},  // tablet: the maximum holds
      {{1024, 768}, CGRect(332, 100, 360, 200)},  // landscape
      {{375, 667}, CGRect(24, 100, 327, 200)},    // phone: the margins hold
      {{768, 1024}, CGRect(204, 100, 360, 200)},  // and back
  };
  for (const Case& c : cases) {
    // Only the root's size changes between cases; the last case returns to the first size and must
    // give the first frame again.
    root_->setFrame(CGRect(0, 0, c.screen.width, c.screen.height));
    root_->layoutIfNeeded();
    EXPECT_EQ(card->frame(), c.card) << c.screen.width;
  }
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

// A navigation bar: a back button at the leading edge and a centred title
// that may not grow past 200 nor reach the button.
TEST_F(LayoutEngineTest, CentredTitleBesideABackButton) {
  struct Case {
    CGSize title;
    CGRect back, titleFrame;
  };
  // The bar is 375 wide, centred at 187.5. A 320-wide title is capped to 200 and sits at 187.5 -
  // 100 = 87.5; a 100-wide one keeps its text width at 137.5. Both clear the back button's edge
  // plus gap, 8 + 44 + 8 = 60, so that inequality never acts; heights 44 and 20 come from
  // intrinsic sizes.
  const Case cases[] = {
      {{320, 20}, CGRect(8, 0, 44, 44), CGRect(87.5, 12, 200, 20)},   // capped at 200
      {{100, 20}, CGRect(8, 0, 44, 44), CGRect(137.5, 12, 100, 20)},  // as long as its text
  };
  for (const Case& c : cases) {
    // A new bar per case, since each case builds its title with a different intrinsic size.
    auto bar = UIView::create(CGRect(0, 0, 375, 44));
    auto back = SizedView::create({44, 44});
    auto title = SizedView::create(c.title);
    bar->addSubview(back);
    bar->addSubview(title);
    NSLayoutConstraint::activate({
        back->leadingAnchor().constraint(bar->leadingAnchor(), 8),
        back->topAnchor().constraint(bar->topAnchor()),
        title->centerXAnchor().constraint(bar->centerXAnchor()),
        title->topAnchor().constraint(bar->topAnchor(), 12),
        title->widthAnchor().constraintLessThanOrEqualToConstant(200),
        title->leadingAnchor().constraintGreaterThanOrEqualTo(back->trailingAnchor(), 8),
    });
    bar->layoutIfNeeded();
    EXPECT_EQ(back->frame(), c.back) << c.title.width;
    EXPECT_EQ(title->frame(), c.titleFrame) << c.title.width;
  }
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

// Hugging keeps a size from growing past its content and compression
// resistance keeps it from shrinking below; neither pulls the other way.
TEST_F(LayoutEngineTest, HuggingCapsAndCompressionResistanceFloorsTheSize) {
  struct Case {
    UILayoutPriority hug, resist;
    double wish;
    UILayoutPriority wishPriority;
    double width;
  };
  // Every view is 60 wide by content. Hugging only resists growth past 60 and resistance only
  // resists shrinking below it, so each case compares the wish's priority with whichever of the
  // two it opposes: a wish for 30 at 200 meets resistance at 100 only, and wins. Required hugging
  // or resistance holds 60 against a wish at 999.
  const Case cases[] = {
      {250, 750, 200, 240, 60},   // hugging beats a weaker wish to grow
      {250, 750, 200, 260, 200},  // a stronger wish stretches it
      {250, 750, 40, 740, 60},    // resistance beats a weaker wish to shrink
      {250, 750, 40, 760, 40},    // a stronger wish compresses it
      {250, 100, 30, 200, 30},    // hugging never holds a size up
      {1000, 750, 200, 999, 60},  // required hugging
      {250, 1000, 10, 999, 60},   // required resistance
  };
  for (const Case& c : cases) {
    auto view = SizedView::create({60, 20});
    // Each case adds a new view to the shared root_, whose engine is reused across cases.
    root_->addSubview(view);
    view->setContentHuggingPriority(c.hug, UILayoutConstraintAxis::horizontal);
    view->setContentCompressionResistancePriority(c.resist, UILayoutConstraintAxis::horizontal);
    auto wish = view->widthAnchor().constraintEqualToConstant(c.wish);
    wish->setPriority(c.wishPriority);
    NSLayoutConstraint::activate({view->leadingAnchor().constraint(root_->leadingAnchor()),
                                  view->topAnchor().constraint(root_->topAnchor()), wish});
    root_->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(0, 0, c.width, 20))
        << c.hug.rawValue << " " << c.resist.rawValue << " " << c.wish << " @"
        << c.wishPriority.rawValue;
    // Removing the view takes its rows out of root_'s layout before the next case adds another
    // view with the same kinds of rows.
    view->removeFromSuperview();
  }
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

// Numbers no layout can use never stop a pass: a constant that is not a
// finite number leaves its constraint out (logged); priorities outside 1 to
// 1000 count as the nearest end; an intrinsic size that is not a number
// counts as none.
TEST_F(LayoutEngineTest, OddNumbersAreLeftOutOrClamped) {
  // An intrinsic width that is not a number gives no width rows, so only the constraints below
  // decide the width, while the height of 10 still applies.
  auto view = SizedView::create({std::nan(""), 10});
  root_->addSubview(view);
  // Its NaN constant is the source of the one warning expected; the row is left out and the pass
  // goes on.
  auto broken = view->widthAnchor().constraintEqualToConstant(std::nan(""));
  auto strong = view->widthAnchor().constraintEqualToConstant(80);
  // 5000 clamps to 1000, making 80 a required width that beats every optional one.
  strong->setPriority(5000);
  auto weak = view->widthAnchor().constraintEqualToConstant(60);
  weak->setPriority(0);
  auto odd = view->widthAnchor().constraintEqualToConstant(70);
  odd->setPriority(std::nanf(""));
  auto low = view->widthAnchor().constraintEqualToConstant(90);
  low->setPriority(2);
  NSLayoutConstraint::activate({view->leftAnchor().constraint(root_->leftAnchor()),
                                view->topAnchor().constraint(root_->topAnchor()), broken, weak, odd,
                                low, strong});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame(), CGRect(0, 0, 80, 10));
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_THAT(log_.lines[0], HasSubstr("Constraint ignored: its constant or multiplier is not a"));
  // Without the required 80, weak and odd both count as priority 1 while low has 2, so low's 90
  // wins however far 60 and 70 then miss.
  strong->setActive(false);
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 90);  // 0 and not-a-number count as 1
}

// The root is held to its bounds: a conflict among the rows it holds drops
// one of those rows, never its own size, and views elsewhere keep their
// places.
TEST_F(LayoutEngineTest, RootSizeHoldsAgainstConflictingConstraints) {
  // Vertically v is held to top 0 and bottom 100, so its height is 100 and the later required row
  // height = 0.5 * 100 = 50 cannot hold; that row is dropped, not the root's height.
  root_->setFrame(CGRect(0, 0, 375, 100));
  auto v = constrained(root_);
  v->setTag(5);
  auto w = constrained(root_);
  NSLayoutConstraint::activate({
      v->topAnchor().constraint(root_->topAnchor()),
      v->bottomAnchor().constraint(root_->bottomAnchor()),
      v->heightAnchor().constraintWithMultiplier(root_->heightAnchor(), 0.5),
      v->leftAnchor().constraint(root_->leftAnchor()),
      v->widthAnchor().constraintEqualToConstant(10),
      w->centerYAnchor().constraint(root_->centerYAnchor()),
      w->leftAnchor().constraint(root_->leftAnchor(), 20),
      w->widthAnchor().constraintEqualToConstant(10),
      w->heightAnchor().constraintEqualToConstant(10),
  });
  root_->layoutIfNeeded();
  EXPECT_EQ(root_->bounds(), CGRect(0, 0, 375, 100));
  // w's centre y is 100 / 2 = 50, so y = 50 - 5 = 45: the conflict over v leaves w's rows
  // untouched.
  EXPECT_EQ(w->frame(), CGRect(20, 45, 10, 10));
  EXPECT_EQ(v->frame(), CGRect(0, 0, 10, 100));
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_THAT(log_.lines[0], HasSubstr("Unable to satisfy"));
  EXPECT_THAT(log_.lines[0], HasSubstr("tag 5.height == 0.5*"));
}

// A root size that is not a finite number is logged once, and the views
// keep the last layout made with a finite one.
TEST_F(LayoutEngineTest, NonFiniteRootSizeKeepsTheLastLayout) {
  auto view = constrained(root_);
  NSLayoutConstraint::activate({view->leftAnchor().constraint(root_->leftAnchor(), 10),
                                view->rightAnchor().constraint(root_->rightAnchor(), -10),
                                view->topAnchor().constraint(root_->topAnchor()),
                                view->heightAnchor().constraintEqualToConstant(20)});
  // The first finite layout: left 10 and right 320 - 10 give width 300, the frame every non-finite
  // size must leave in place.
  root_->layoutIfNeeded();
  const double inf = std::numeric_limits<double>::infinity();
  for (double width : {std::nan(""), inf, -inf}) {
    // NaN, +inf and -inf each make the root unusable; two passes run, the second forced with
    // setNeedsLayout, yet only one warning is expected.
    root_->setFrame(CGRect(0, 0, width, 480));
    root_->layoutIfNeeded();
    root_->setNeedsLayout();
    root_->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(10, 0, 300, 20)) << width;
    ASSERT_EQ(log_.lines.size(), 1u) << width;
    EXPECT_THAT(log_.lines[0], HasSubstr("size is not a finite number")) << width;
    log_.lines.clear();
    // Returning to a finite size lets the warning fire again, as the next iteration's bad width
    // must log anew.
    root_->setFrame(CGRect(0, 0, 320, 480));
    root_->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(10, 0, 300, 20)) << width;
  }
  // A different finite width after all the bad ones lays out normally: 200 - 20 = 180.
  root_->setFrame(CGRect(0, 0, 200, 480));
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame(), CGRect(10, 0, 180, 20));
  EXPECT_TRUE(log_.lines.empty());
}

// Multipliers far beyond any layout's scale are left out with the line of
// non-finite ones; up to that, large and small ones solve without a false
// conflict.
TEST_F(LayoutEngineTest, HugeMultipliersAreLeftOutAndLargeOnesSolve) {
  struct Case {
    double multiplier;
    bool kept;
  };
  // Up to plus or minus 1e6 the multiplier is kept; 1e10 and beyond are past the engine's limit
  // and left out.
  const Case cases[] = {{1e-12, true}, {0.001, true}, {1000, true},   {1e6, true},
                        {-1e6, true},  {1e10, false}, {-1e12, false}, {1e300, false}};
  for (const Case& c : cases) {
    auto root = UIView::create(CGRect(0, 0, 320, 480));
    auto a = constrained(root);
    auto b = constrained(root);
    // a.left = 2 and b.left = m * a.left + 1, so b's x is 2m + 1: 2,000,001 for m = 1e6 and
    // -1,999,999 for m = -1e6.
    NSLayoutConstraint::activate({
        a->leftAnchor().constraint(root->leftAnchor(), 2),
        NSLayoutConstraint::create(b, NSLayoutAttribute::left, NSLayoutRelation::equal, a,
                                   NSLayoutAttribute::left, c.multiplier, 1),
    });
    for (const auto& view : {a, b}) {
      NSLayoutConstraint::activate({view->topAnchor().constraint(root->topAnchor()),
                                    view->widthAnchor().constraintEqualToConstant(10),
                                    view->heightAnchor().constraintEqualToConstant(10)});
    }
    root->layoutIfNeeded();
    if (c.kept) {
      const double x = 2 * c.multiplier + 1;
      // The tolerance scales with x, so for x = 2,000,001 it is about 0.002, while small x keeps
      // an absolute 1e-9.
      EXPECT_NEAR(b->frame().minX(), x, 1e-9 * std::max(1.0, std::abs(x))) << c.multiplier;
      EXPECT_TRUE(log_.lines.empty()) << c.multiplier << ": " << log_.lines.front();
    } else {
      ASSERT_EQ(log_.lines.size(), 2u) << c.multiplier;  // and b's x is ambiguous
      EXPECT_THAT(log_.lines[0],
                  HasSubstr("Constraint ignored: its constant or multiplier is not a finite"));
    }
    log_.lines.clear();
  }
}

// A conflict among required rows drops the later row in tree order, logged
// on each pass that changes something while it stands; once it is gone no
// bound that holds is reported.
TEST_F(LayoutEngineTest, RequiredConflictsFollowConstantChanges) {
  auto view = constrained(root_);
  view->setTag(3);
  // view is a plain UIView, so its width has only two required bounds: at least 50, and at most
  // the step's value.
  auto atMost = view->widthAnchor().constraintLessThanOrEqualToConstant(100);
  NSLayoutConstraint::activate({view->leftAnchor().constraint(root_->leftAnchor()),
                                view->topAnchor().constraint(root_->topAnchor()),
                                view->heightAnchor().constraintEqualToConstant(10),
                                view->widthAnchor().constraintGreaterThanOrEqualToConstant(50),
                                atMost});
  struct Step {
    double atMost;
    double width;
    const char* dropped;  // null: nothing logged
  };
  // While at most stays at or above 50 both bounds hold and the width is 50. At 40 and 30 they
  // conflict; at most was activated after at least, so it is dropped and named with its current
  // constant. Back at 70 the conflict is gone and nothing is logged.
  const Step steps[] = {
      {100, 50, nullptr},
      {40, 50, "tag 3.width <= 40"},
      {30, 50, "tag 3.width <= 30"},
      {70, 50, nullptr},
  };
  for (const Step& step : steps) {
    atMost->setConstant(step.atMost);
    // Each step changes one constant; the 30 step changes a row while a conflict stands, which
    // makes the pass build the tableau afresh, and the warning appears again for that pass.
    root_->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(0, 0, step.width, 10)) << step.atMost;
    if (step.dropped) {
      ASSERT_EQ(log_.lines.size(), 1u) << step.atMost;
      EXPECT_THAT(log_.lines[0], HasSubstr("Unable to satisfy"));
      EXPECT_THAT(log_.lines[0], HasSubstr(step.dropped));
    } else {
      EXPECT_TRUE(log_.lines.empty()) << step.atMost << ": " << log_.lines.front();
    }
    log_.lines.clear();
  }
  root_->setNeedsLayout();
  root_->layoutIfNeeded();  // nothing changed: nothing to report
  EXPECT_TRUE(log_.lines.empty());
}

// Random systems built around a hidden layout that satisfies every row they
// hold: views nested at random (some sized by content, some by autoresizing
// frames), constraints between any two items (views and the root's safe
// area) with multipliers, all three relations and priorities from 250 to
// required, and pins of single attributes. A system may also carry rivals:
// rows that contradict one of its rows, each weaker than every row of the
// system. Whatever the solver picks must then still satisfy every row of the
// system, also after the hidden layout moves (every constant, intrinsic size,
// autoresizing frame and the root's size change at once) and after a third of
// the constraints is switched off.
class RandomSystem {
 public:
  RandomSystem(unsigned seed, bool withRivals) : random_(seed) {
    // Counts the root too, so there are 4 to 29 subviews.
    const int viewCount = pick(5, 30);
    // Rivals sit below `floor_`, the system's own rows at or above it.
    floor_ = withRivals ? static_cast<float>(pick(400, 900)) : 250;
    // Root 300 to 1100 on each side; hidden_[0] is this frame, so randomFrame places the first
    // children relative to it.
    root_ = UIView::create(CGRect(0, 0, pick(300, 1100), pick(300, 1100)));
    // Random top, left, bottom and right insets give the safe-area guide edges that differ from
    // the root's.
    root_->setSafeAreaInsets({real(0, 60), real(0, 30), real(0, 60), real(0, 30)});
    views_.push_back(root_);
    parents_.push_back(-1);
    // items_ indexes what constraints can name: 0 is the root, 1 its safe-area guide, and view i
    // is item i + 1.
    items_.push_back({root_, 0, false});
    items_.push_back({root_->safeAreaLayoutGuide(), 0, true});
    hidden_.push_back(root_->frame());
    for (int i = 1; i < viewCount; ++i) {
      // Parents come from views already made, so the tree is built top-down and parents_ always
      // points to a lower index.
      const int parent = pick(0, i - 1);
      const CGRect frame = randomFrame(parent);
      std::shared_ptr<UIView> view;
      const int kind = pick(0, 9);
      // Three in ten views are SizedView with their hidden size as intrinsic size and all four
      // content priorities from priority(), so at or above floor_; one in ten translates its
      // autoresizing mask; the rest are placed by constraints only.
      if (kind < 3) {
        auto sized = SizedView::create(frame.size);
        sized->setContentHuggingPriority(priority(), UILayoutConstraintAxis::horizontal);
        sized->setContentHuggingPriority(priority(), UILayoutConstraintAxis::vertical);
        sized->setContentCompressionResistancePriority(priority(),
                                                       UILayoutConstraintAxis::horizontal);
        sized->setContentCompressionResistancePriority(priority(),
                                                       UILayoutConstraintAxis::vertical);
        sized_.push_back({sized, i});
        view = sized;
      } else {
        view = UIView::create();
        view->setTranslatesAutoresizingMaskIntoConstraints(kind == 9);
      }
      views_[static_cast<std::size_t>(parent)]->addSubview(view);
      // The tag lets constraint descriptions in failure messages name the view.
      view->setTag(i);
      views_.push_back(view);
      parents_.push_back(parent);
      hidden_.push_back(frame);
      items_.push_back({view, i, false});
    }
    // Autoresizing frames must match the hidden layout before constraints are built around it, so
    // their frame rows hold there too.
    placeAutoresizing();
    // Three random constraints per view, the root included in the count.
    const int constraintCount = viewCount * 3;
    for (int i = 0; i < constraintCount; ++i) addRandomConstraint();
    for (int i = 1; i < viewCount; ++i) {
      for (NSLayoutAttribute a : {NSLayoutAttribute::left, NSLayoutAttribute::top,
                                  NSLayoutAttribute::width, NSLayoutAttribute::height}) {
        // Each subview's left, top, width and height are each pinned with chance 6 in 10 to their
        // hidden values, at an optional priority from floor_ to 999; addPin takes an item index,
        // hence i + 1.
        if (pick(0, 9) < 6) addPin(i + 1, a);
      }
    }
    if (withRivals) {
      // Only rows that existed before this loop can get a rival, so rivals never rival each other;
      // each row gets one with chance one in three.
      const std::size_t own = rows_.size();
      for (std::size_t i = 0; i < own; ++i) {
        if (pick(0, 2) == 0) addRival(i);
      }
    }
    // Rows are activated only after every constant is set, rivals included.
    for (const Row& row : rows_) row.constraint->setActive(true);
  }

  // Lays the system out and reports every row of its own that does not hold.
  std::vector<std::string> layOutAndCheck() {
    root_->layoutIfNeeded();
    std::vector<std::string> broken;
    for (const Row& row : rows_) {
      // Rivals and switched-off rows are not checked: rivals are meant to lose, and inactive rows
      // bind nothing.
      if (row.rivalOf >= 0 || !row.constraint->isActive()) continue;
      const double first = attribute(row.first, row.firstAttribute, true);
      // A row with no second item compares first against its constant alone.
      const double second = row.second < 0 ? 0 : attribute(row.second, row.secondAttribute, true);
      const double miss = first - row.multiplier * second - row.constraint->constant();
      // The slack grows with the attributes' sizes: over values near 1000 a row may miss by about
      // 1e-6 * 2001, roughly 0.002.
      const double slack = 1e-6 * (1 + std::abs(first) + std::abs(second));
      const bool holds =
          row.constraint->relation() == NSLayoutRelation::equal ? std::abs(miss) <= slack
          : row.constraint->relation() == NSLayoutRelation::greaterThanOrEqual ? miss >= -slack
                                                                               : miss <= slack;
      if (!holds)
        broken.push_back(row.constraint->description() + " misses by " + std::to_string(miss));
    }
    // Intrinsic rows count as rows of the system: their priorities are at or above floor_ and the
    // hidden layout meets them, so the laid-out size must equal the intrinsic size within 1e-6.
    for (const auto& [view, index] : sized_) {
      const CGSize size = view->intrinsicContentSize();
      const CGSize laidOut = view->bounds().size;
      if (std::abs(laidOut.width - size.width) > 1e-6 ||
          std::abs(laidOut.height - size.height) > 1e-6) {
        broken.push_back(view->layoutDescription() + " is not its intrinsic size");
      }
    }
    return broken;
  }

  // Moves the hidden layout and every constant, size and frame with it.
  void move() {
    root_->setFrame(CGRect(0, 0, pick(300, 1100), pick(300, 1100)));
    hidden_[0] = root_->frame();
    for (std::size_t i = 1; i < views_.size(); ++i) {
      // Frames are redrawn in index order, and parents have lower indexes, so each parent's new
      // hidden frame is ready when its children are placed.
      hidden_[i] = randomFrame(parents_[i]);
    }
    for (const auto& [view, index] : sized_) view->setSize(hidden_[index].size);
    placeAutoresizing();
    // Own rows first: a rival's constant is its own row's new constant plus its gap, so the second
    // loop must run after this one.
    for (Row& row : rows_) {
      if (row.rivalOf < 0) row.constraint->setConstant(constantFor(row));
    }
    for (Row& row : rows_) {
      if (row.rivalOf >= 0) {
        row.constraint->setConstant(
            rows_[static_cast<std::size_t>(row.rivalOf)].constraint->constant() + row.gap);
      }
    }
  }

  void switchOffAThird(bool off) {
    // Touches rows 0, 3, 6 and so on of rows_, rivals included; passing false reactivates the same
    // rows.
    for (std::size_t i = 0; i < rows_.size(); i += 3) rows_[i].constraint->setActive(!off);
  }

 private:
  struct Item {
    std::shared_ptr<LayoutItem> item;
    int view;
    bool safeArea;
  };
  struct Row {
    std::shared_ptr<NSLayoutConstraint> constraint;
    int first, second;  // items; second -1 for none
    NSLayoutAttribute firstAttribute, secondAttribute;
    double multiplier;
    double gap;        // kept between the sides of an inequality; a rival's offset
    int rivalOf = -1;  // the row this one contradicts
  };

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  float priority() {
    // Half of all calls give required; the rest lie from floor_ to 999, so every priority drawn
    // here outranks every rival.
    return pick(0, 1) == 0 ? 1000.0f : static_cast<float>(pick(static_cast<int>(floor_), 999));
  }

  CGRect randomFrame(int parent) {
    const CGRect& p = hidden_[static_cast<std::size_t>(parent)];
    // The origin lies from 50 before the parent's hidden origin to its far edge, and each size
    // from 0 to 400, so children may overhang their parent.
    return CGRect(p.minX() + real(-50, p.width()), p.minY() + real(-50, p.height()), real(0, 400),
                  real(0, 400));
  }

  void placeAutoresizing() {
    for (std::size_t i = 1; i < views_.size(); ++i) {
      // Only autoresizing views have frames to set; the frame is the hidden frame made relative to
      // the parent's, since hidden_ holds root coordinates: a parent at (100, 40) and child at
      // (130, 90) give origin (30, 50).
      if (!views_[i]->translatesAutoresizingMaskIntoConstraints()) continue;
      const CGRect& p = hidden_[static_cast<std::size_t>(parents_[i])];
      const CGRect& h = hidden_[i];
      views_[i]->setFrame(CGRect(h.minX() - p.minX(), h.minY() - p.minY(), h.width(), h.height()));
    }
  }

  // A view's frame in root coordinates, the hidden one or the laid-out one,
  // as origin and size (a solution may well have negative sizes).
  CGRect frameOf(int view, bool laidOut) const {
    const auto at = static_cast<std::size_t>(view);
    if (!laidOut) return hidden_[at];
    // The root's laid-out frame is its bounds at the origin, matching the engine holding the root
    // to (0, 0, bounds size).
    if (view == 0) return CGRect(0, 0, root_->bounds().size.width, root_->bounds().size.height);
    const CGRect f = views_[at]->frame();
    // Adds the parent's root-relative origin recursively; no view here is given a transform, so
    // frames add up directly.
    const CGRect parent = frameOf(parents_[at], true);
    return CGRect(parent.origin.x + f.origin.x, parent.origin.y + f.origin.y, f.size.width,
                  f.size.height);
  }

  double attribute(int item, NSLayoutAttribute a, bool laidOut) const {
    const Item& it = items_[static_cast<std::size_t>(item)];
    const CGRect f = frameOf(it.view, laidOut);
    // The safe-area item is the root's frame shrunk by the insets: with top 44 and bottom 34 on a
    // 480-high root its height is 402.
    const UIEdgeInsets in = it.safeArea ? root_->safeAreaInsets() : UIEdgeInsets();
    const double left = f.origin.x + in.left, right = f.origin.x + f.size.width - in.right;
    const double top = f.origin.y + in.top, bottom = f.origin.y + f.size.height - in.bottom;
    switch (a) {
      case NSLayoutAttribute::left:
      // leading and trailing are read as left and right, so the check assumes left-to-right
      // layout.
      case NSLayoutAttribute::leading:
        return left;
      case NSLayoutAttribute::right:
      case NSLayoutAttribute::trailing:
        return right;
      case NSLayoutAttribute::centerX:
        return (left + right) / 2;
      case NSLayoutAttribute::width:
        return right - left;
      case NSLayoutAttribute::top:
        return top;
      case NSLayoutAttribute::bottom:
        return bottom;
      case NSLayoutAttribute::centerY:
        return (top + bottom) / 2;
      case NSLayoutAttribute::height:
        return bottom - top;
      // No attribute gives 0; callers already skip a missing second item.
      case NSLayoutAttribute::notAnAttribute:
        break;
    }
    return 0;
  }

  double constantFor(const Row& row) const {
    const double first = attribute(row.first, row.firstAttribute, false);
    const double second = row.second < 0 ? 0 : attribute(row.second, row.secondAttribute, false);
    // For at-least rows, constant = exact - gap leaves first - m * second = constant + gap, with
    // gap to spare: exact 30 and gap 10 give constant 20. At-most rows mirror it, so every own row
    // holds on the hidden layout.
    const double exact = first - row.multiplier * second;
    switch (row.constraint->relation()) {
      case NSLayoutRelation::equal:
        return exact;
      case NSLayoutRelation::greaterThanOrEqual:
        return exact - row.gap;
      case NSLayoutRelation::lessThanOrEqual:
        return exact + row.gap;
    }
    return exact;
  }

  void addRow(Row row, NSLayoutRelation relation, float rowPriority) {
    const Item& first = items_[static_cast<std::size_t>(row.first)];
    const std::shared_ptr<LayoutItem> second =
        row.second < 0 ? nullptr : items_[static_cast<std::size_t>(row.second)].item;
    // Built with constant 0; own rows get theirs from the hidden layout just below, while a rival
    // keeps 0 until addRival sets it.
    row.constraint = NSLayoutConstraint::create(first.item, row.firstAttribute, relation, second,
                                                row.secondAttribute, row.multiplier, 0);
    row.constraint->setPriority(rowPriority);
    if (row.rivalOf < 0) row.constraint->setConstant(constantFor(row));
    // The stored row carries the new constraint; the caller's copy still holds whatever constraint
    // it had before.
    rows_.push_back(row);
  }

  void addRandomConstraint() {
    static const NSLayoutAttribute kX[] = {NSLayoutAttribute::left, NSLayoutAttribute::right,
                                           NSLayoutAttribute::leading, NSLayoutAttribute::trailing,
                                           NSLayoutAttribute::centerX};
    static const NSLayoutAttribute kY[] = {NSLayoutAttribute::top, NSLayoutAttribute::bottom,
                                           NSLayoutAttribute::centerY};
    static const NSLayoutAttribute kSize[] = {NSLayoutAttribute::width, NSLayoutAttribute::height};
    static const double kMultipliers[] = {0.5, 0.75, 1.5, 2};
    Row row;
    const int items = static_cast<int>(items_.size());
    // The first item starts at 1, so the root is never the first item though its safe-area guide
    // can be; the second may be any item or, one time in five, none.
    row.first = pick(1, items - 1);
    row.second = pick(0, 4) == 0 ? -1 : pick(0, items - 1);
    // Both attributes come from one family, x positions, y positions or sizes; sizes may cross, as
    // width against height.
    switch (pick(0, 2)) {
      case 0:
        row.firstAttribute = kX[pick(0, 4)];
        row.secondAttribute = kX[pick(0, 4)];
        break;
      case 1:
        row.firstAttribute = kY[pick(0, 2)];
        row.secondAttribute = kY[pick(0, 2)];
        break;
      default:
        row.firstAttribute = kSize[pick(0, 1)];
        row.secondAttribute = kSize[pick(0, 1)];
        break;
    }
    if (row.second < 0) row.secondAttribute = NSLayoutAttribute::notAnAttribute;
    // Rows without a second item keep multiplier 1; otherwise 4 in 10 take 0.5, 0.75, 1.5 or 2.
    row.multiplier = row.second < 0 || pick(0, 9) < 6 ? 1 : kMultipliers[pick(0, 3)];
    const int relation = pick(0, 9);
    // Relations split 4:3:3 between equal, at least and at most; equalities and half the
    // inequalities have gap 0, so they hold exactly at the hidden layout.
    row.gap = relation < 4 || pick(0, 1) == 0 ? 0 : real(0, 50);
    addRow(row,
           relation < 4   ? NSLayoutRelation::equal
           : relation < 7 ? NSLayoutRelation::greaterThanOrEqual
                          : NSLayoutRelation::lessThanOrEqual,
           priority());
  }

  void addPin(int item, NSLayoutAttribute a) {
    // In order: no constraint yet, the item, no second item, the attribute, no second attribute,
    // multiplier 1, gap 0.
    Row row{nullptr, item, -1, a, NSLayoutAttribute::notAnAttribute, 1, 0};
    addRow(row, NSLayoutRelation::equal, static_cast<float>(pick(static_cast<int>(floor_), 999)));
  }

  // An equality that the row `index` cannot hold together with: off its
  // bound by up to 5000 points, on the side the row forbids.
  void addRival(std::size_t index) {
    Row row = rows_[index];
    const NSLayoutRelation relation = row.constraint->relation();
    const double offset = real(1, 5000);
    // The sign puts the rival on the forbidden side: for an at-least row the gap is negative, so
    // the rival demands first - m * second = constant - offset, below the bound.
    row.gap = relation == NSLayoutRelation::greaterThanOrEqual ? -offset
              : relation == NSLayoutRelation::lessThanOrEqual  ? offset
              : pick(0, 1) == 0                                ? offset
                                                               : -offset;
    row.rivalOf = static_cast<int>(index);
    // Rivals are equalities from 250 to one below floor_, under every priority that priority() and
    // addPin can draw.
    addRow(row, NSLayoutRelation::equal,
           static_cast<float>(pick(250, static_cast<int>(floor_) - 1)));
    // row is a local copy still holding the rivalled row's constraint, since addRow took it by
    // value, so this reads that row's constant and writes the rival's.
    rows_.back().constraint->setConstant(row.constraint->constant() + row.gap);
  }

  std::mt19937 random_;
  float floor_;
  std::shared_ptr<UIView> root_;
  std::vector<std::shared_ptr<UIView>> views_;
  std::vector<int> parents_;
  std::vector<CGRect> hidden_;
  std::vector<Item> items_;
  std::vector<std::pair<std::shared_ptr<SizedView>, int>> sized_;
  std::vector<Row> rows_;
};

// 200 seeds without rivals, then the same seeds with them; each system is checked after its first
// layout, after move, with a third of its rows off, and after those rows return and it moves
// again.
TEST_F(LayoutEngineTest, RandomSatisfiableSystemsHoldEveryRow) {
  for (bool withRivals : {false, true}) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
      RandomSystem system(seed, withRivals);
      const std::string name =
          std::string(withRivals ? "with rivals, " : "") + "seed " + std::to_string(seed);
      EXPECT_THAT(system.layOutAndCheck(), ::testing::IsEmpty()) << name;
      system.move();
      EXPECT_THAT(system.layOutAndCheck(), ::testing::IsEmpty()) << name << " moved";
      system.switchOffAThird(true);
      EXPECT_THAT(system.layOutAndCheck(), ::testing::IsEmpty()) << name << " thinned";
      system.switchOffAThird(false);
      system.move();
      EXPECT_THAT(system.layOutAndCheck(), ::testing::IsEmpty()) << name << " restored";
      // Ambiguity warnings are allowed, since random systems may leave variables free, but no
      // required row may be dropped and no could-not-be-solved warning may appear.
      for (const std::string& line : log_.lines) {
        EXPECT_THAT(line, ::testing::Not(HasSubstr("Unable to satisfy"))) << name;
        EXPECT_THAT(line, ::testing::Not(HasSubstr("could not be solved"))) << name;
      }
      log_.lines.clear();
    }
  }
}

// Constants changed pass after pass leave no rounding behind: the frames
// are those of a first pass with the same constants.
TEST_F(LayoutEngineTest, ChangedConstantsLeaveNoRoundingBehind) {
  std::vector<std::shared_ptr<NSLayoutConstraint>> gaps;
  std::shared_ptr<UIView> previous;
  for (int i = 0; i < 3; ++i) {
    auto view = constrained(root_);
    // The first view's gap is to root_'s leading edge and each later one's to the previous
    // trailing edge, so the third view's x is 3 * gap + 2 * 31.
    gaps.push_back(previous ? view->leadingAnchor().constraint(previous->trailingAnchor())
                            : view->leadingAnchor().constraint(root_->leadingAnchor()));
    NSLayoutConstraint::activate({gaps.back(), view->topAnchor().constraint(root_->topAnchor()),
                                  view->widthAnchor().constraintEqualToConstant(31),
                                  view->heightAnchor().constraintEqualToConstant(10)});
    previous = view;
  }
  // The first gap is set before any pass; each later one changes required equalities already
  // solved, which makes them editable rows from then on. 1/3 has no exact binary value, so
  // rounding left by earlier constants would show.
  for (double gap : {0.1, 45.2, 1.0 / 3, 0.7, 8.0}) {
    for (const auto& constraint : gaps) constraint->setConstant(gap);
    root_->layoutIfNeeded();
  }
  // With gap 8: 3 * 8 + 2 * 31 = 86, compared with EXPECT_EQ, so without tolerance.
  EXPECT_EQ(previous->frame(), CGRect(8 + 39 + 39, 0, 31, 10));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, ChangingAConstantOrActivationRelaysOut) {
  auto view = constrained(root_);
  auto left = view->leadingAnchor().constraint(root_->leadingAnchor(), 10);
  auto width = view->widthAnchor().constraintEqualToConstant(50);
  NSLayoutConstraint::activate({left, width, view->topAnchor().constraint(root_->topAnchor()),
                                view->heightAnchor().constraintEqualToConstant(5)});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame(), CGRect(10, 0, 50, 5));
  left->setConstant(30);
  view->layoutIfNeeded();  // from any view of the tree
  EXPECT_EQ(view->frame(), CGRect(30, 0, 50, 5));
  width->setActive(false);
  auto right = view->trailingAnchor().constraint(root_->trailingAnchor(), -20);
  right->setActive(true);
  root_->layoutIfNeeded();
  // Without the width row, leading 30 and trailing 320 - 20 = 300 give width 270.
  EXPECT_EQ(view->frame(), CGRect(30, 0, 270, 5));
  EXPECT_EQ(root_->constraints().size(), 3u);  // held by the common ancestor
  // view holds only its height constant; the deactivated width row no longer counts.
  EXPECT_EQ(view->constraints().size(), 1u);
}

TEST_F(LayoutEngineTest, AutoresizingParentsAndSafeArea) {
  // Insets top 44 and bottom 34 make the safe-area frame (0, 44, 320, 480 - 78 = 402), which
  // content fills.
  root_->setSafeAreaInsets({44, 0, 34, 0});
  auto content = constrained(root_);
  pin(content, root_->safeAreaLayoutGuide());
  // card is not made with constrained(), and its set frame survives layout, as views translating
  // their mask keep theirs.
  auto card = UIView::create(CGRect(20, 30, 200, 100));  // frame kept as set
  content->addSubview(card);
  auto fill = constrained(card);
  pin(fill, card, 4);
  auto inMargins = constrained(root_);
  pin(inMargins, root_->layoutMarginsGuide());
  root_->layoutIfNeeded();
  EXPECT_EQ(content->frame(), CGRect(0, 44, 320, 402));
  EXPECT_EQ(card->frame(), CGRect(20, 30, 200, 100));
  EXPECT_EQ(fill->frame(), CGRect(4, 4, 192, 92));
  // The margins guide sits 8 inside the safe area on each side: y = 44 + 8 = 52 and height 402 -
  // 16 = 386.
  EXPECT_EQ(inMargins->frame(), CGRect(8, 52, 304, 386));
  EXPECT_EQ(root_->safeAreaLayoutGuide()->layoutFrame(), CGRect(0, 44, 320, 402));
  // A new autoresizing frame changes the constants of card's frame rows; fill follows with 100 - 8
  // = 92 by 50 - 8 = 42.
  card->setFrame(CGRect(0, 0, 100, 50));
  root_->layoutIfNeeded();
  EXPECT_EQ(fill->frame(), CGRect(4, 4, 92, 42));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, IntrinsicSizeChangeAndFittingSize) {
  auto box = constrained(root_);
  auto label = SizedView::create({60, 20});
  box->addSubview(label);
  pin(label, box, 10);
  NSLayoutConstraint::activate({box->leadingAnchor().constraint(root_->leadingAnchor()),
                                box->topAnchor().constraint(root_->topAnchor())});
  // Asked before any layout pass; the pinned insets add 2 * 10 to the label's 60 by 20.
  // fittingSize changes no frame, which the layoutIfNeeded below then sets.
  EXPECT_EQ(box->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize), (CGSize{80, 40}));
  root_->layoutIfNeeded();
  EXPECT_EQ(box->frame(), CGRect(0, 0, 80, 40));
  label->setSize({100, 30});
  root_->layoutIfNeeded();
  // box has no size rows of its own, so it follows the label: 100 + 20 by 30 + 20.
  EXPECT_EQ(box->frame(), CGRect(0, 0, 120, 50));
  EXPECT_TRUE(log_.lines.empty());
}

// Sizes its child from its own width on every layout pass, as composite
// views do by changing constants in layoutSubviews.
class HalvingView : public UIView {
 public:
  static std::shared_ptr<HalvingView> create() {
    std::shared_ptr<HalvingView> view(new HalvingView());
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The child is made inside create so width_ can refer to it; its height equals its width,
    // centred and top-aligned in this view.
    view->child_ = constrained(view);
    view->width_ = view->child_->widthAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activate(
        {view->width_, view->child_->heightAnchor().constraint(view->child_->widthAnchor()),
         view->child_->centerXAnchor().constraint(view->centerXAnchor()),
         view->child_->topAnchor().constraint(view->topAnchor())});
    return view;
  }
  std::shared_ptr<UIView> child_;
  std::shared_ptr<NSLayoutConstraint> width_;
  int layouts = 0;
  int updates = 0;

 protected:
  HalvingView() : UIView(CGRect()) {}
  void layoutSubviews() override {
    UIView::layoutSubviews();
    ++layouts;
    // The row is switched off and on around the constant change within the layout pass itself; the
    // test expects the resulting frame from the same layoutIfNeeded without a second
    // layoutSubviews.
    width_->setActive(false);
    width_->setConstant(bounds().size.width / 2);
    width_->setActive(true);
  }
  void updateConstraints() override {
    ++updates;
    UIView::updateConstraints();
  }
};

TEST_F(LayoutEngineTest, ConstraintChangesInLayoutSubviewsSettle) {
  auto view = HalvingView::create();
  root_->addSubview(view);
  auto width = view->widthAnchor().constraintEqualToConstant(100);
  NSLayoutConstraint::activate({width, view->heightAnchor().constraintEqualToConstant(100),
                                view->leadingAnchor().constraint(root_->leadingAnchor()),
                                view->topAnchor().constraint(root_->topAnchor())});
  root_->layoutIfNeeded();
  // Bounds 100 wide give a constant of 50: a 50 square centred at 50 starts at 25.
  EXPECT_EQ(view->child_->frame(), CGRect(25, 0, 50, 50));
  EXPECT_EQ(view->layouts, 1);
  EXPECT_EQ(view->updates, 1);
  root_->layoutIfNeeded();  // nothing asked for: no pass
  EXPECT_EQ(view->layouts, 1);
  width->setConstant(60);
  // Asking for a constraint update makes the next layoutIfNeeded run updateConstraints again,
  // counted as the second update.
  view->setNeedsUpdateConstraints();
  root_->layoutIfNeeded();
  // 60 / 2 = 30, so a 30 square centred at 30 starts at 15.
  EXPECT_EQ(view->child_->frame(), CGRect(15, 0, 30, 30));
  EXPECT_EQ(view->layouts, 2);
  EXPECT_EQ(view->updates, 2);
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, RemovingAViewDropsConstraintsThatLeaveIt) {
  auto a = constrained(root_);
  auto b = constrained(root_);
  auto inner = constrained(a);
  auto across = b->topAnchor().constraint(inner->bottomAnchor());
  auto insideA = inner->widthAnchor().constraint(a->widthAnchor());
  NSLayoutConstraint::activate({across, insideA});
  // across ties b to inner, which leaves with a, so it is deactivated; insideA ties inner to a,
  // which leave together, so it stays active.
  a->removeFromSuperview();
  EXPECT_FALSE(across->isActive());
  EXPECT_TRUE(insideA->isActive());
  // Items in different trees cannot be tied.
  auto stray = UIView::create();
  auto orphan = stray->topAnchor().constraint(b->topAnchor());
  // stray is outside root_'s tree, so activation fails, the constraint stays inactive and one
  // warning is logged.
  orphan->setActive(true);
  EXPECT_FALSE(orphan->isActive());
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_THAT(log_.lines[0], HasSubstr("no common ancestor"));
}

// Removes a sibling from the tree when asked for its size.
class SiblingRemover : public UIView {
 public:
  static std::shared_ptr<SiblingRemover> create() {
    std::shared_ptr<SiblingRemover> view(new SiblingRemover());
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
  }
  CGSize intrinsicContentSize() const override {
    // Removing the sibling is a side effect of a const size query, so it happens while a pass is
    // collecting intrinsic sizes.
    if (auto sibling = sibling_.lock()) sibling->removeFromSuperview();
    return {40, 20};
  }
  std::weak_ptr<UIView> sibling_;

 private:
  SiblingRemover() : UIView(CGRect()) {}
};

// A view that leaves the tree during a pass is left out of it; nothing
// holds it after, and the next passes go on without it.
TEST_F(LayoutEngineTest, ViewLeavingDuringAPassIsLeftOut) {
  auto root = UIView::create(CGRect(0, 0, 375, 667));
  auto a = SiblingRemover::create();
  root->addSubview(a);
  {
    // Only inside this block does the test own b; afterwards just the weak pointer in a remains,
    // so whether it expires shows whether anything kept b once the pass ended.
    auto b = constrained(root);
    a->sibling_ = b;
    NSLayoutConstraint::activate({b->topAnchor().constraint(a->bottomAnchor()),
                                  b->leftAnchor().constraint(root->leftAnchor()),
                                  b->widthAnchor().constraintEqualToConstant(30),
                                  b->heightAnchor().constraintEqualToConstant(30)});
  }
  NSLayoutConstraint::activate({a->leftAnchor().constraint(root->leftAnchor(), 5),
                                a->topAnchor().constraint(root->topAnchor(), 6)});
  root->layoutIfNeeded();
  // b, and its constraint to a's bottom, are left out; a takes left 5, top 6 and its intrinsic 40
  // by 20.
  EXPECT_EQ(a->frame(), CGRect(5, 6, 40, 20));
  EXPECT_TRUE(a->sibling_.expired());
  EXPECT_EQ(root->subviews().size(), 1u);
  // A second pass without b: the engine's rows for b must be gone, and the log stays empty.
  root->setNeedsLayout();
  root->layoutIfNeeded();
  EXPECT_EQ(a->frame(), CGRect(5, 6, 40, 20));
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

}  // namespace
}  // namespace uikit
