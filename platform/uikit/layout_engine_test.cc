#include "platform/uikit/layout_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {
namespace {

using ::testing::HasSubstr;

// Collects layout warnings for the test's lifetime.
class LayoutLog {
 public:
  LayoutLog() {
    previous_ = setLayoutLogHook([this](const std::string& m) { lines.push_back(m); });
  }
  ~LayoutLog() { setLayoutLogHook(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  LayoutLogHook previous_;
};

// A view with a fixed intrinsic size, as labels and images have.
class SizedView : public UIView {
 public:
  static std::shared_ptr<SizedView> create(CGSize size) {
    std::shared_ptr<SizedView> view(new SizedView(size));
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
  }
  CGSize intrinsicContentSize() const override { return size_; }
  void setSize(CGSize size) {
    size_ = size;
    invalidateIntrinsicContentSize();
  }

 private:
  explicit SizedView(CGSize size) : UIView(CGRect()), size_(size) {}
  CGSize size_;
};

std::shared_ptr<UIView> constrained(const std::shared_ptr<UIView>& parent) {
  auto view = UIView::create();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent->addSubview(view);
  return view;
}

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
  std::shared_ptr<UIView> root_ = UIView::create(CGRect(0, 0, 320, 480));
  LayoutLog log_;
};

TEST_F(LayoutEngineTest, PinnedEdgesNestDown) {
  auto outer = constrained(root_);
  auto inner = constrained(outer);
  pin(outer, root_, 10);
  pin(inner, outer, 5);
  root_->layoutIfNeeded();
  EXPECT_EQ(outer->frame(), CGRect(10, 10, 300, 460));
  EXPECT_EQ(inner->frame(), CGRect(5, 5, 290, 450));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, CentringMultiplierAndAspectRatio) {
  auto view = constrained(root_);
  NSLayoutConstraint::activate({
      view->centerXAnchor().constraint(root_->centerXAnchor()),
      view->centerYAnchor().constraint(root_->centerYAnchor(), 20),
      view->widthAnchor().constraintWithMultiplier(root_->widthAnchor(), 0.5),
      view->heightAnchor().constraintWithMultiplier(view->widthAnchor(), 0.75),
  });
  // An x-axis multiplier through the general form: a quarter of the way.
  auto marker = constrained(root_);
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
  NSLayoutConstraint::activate({wide, narrow,
                                view->leadingAnchor().constraint(root_->leadingAnchor()),
                                view->topAnchor().constraint(root_->topAnchor()),
                                view->heightAnchor().constraintEqualToConstant(10)});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 100);
  // Lowering the winner below the other hands the width over.
  narrow->setPriority(400);
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 200);
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(LayoutEngineTest, ConflictingRequiredConstraintIsLoggedAndDropped) {
  auto view = constrained(root_);
  view->setTag(7);
  pin(view, root_);
  auto conflict = view->widthAnchor().constraintEqualToConstant(100);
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
  EXPECT_EQ(view->frame(), CGRect(12, 0, 0, 30));
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_THAT(log_.lines[0], HasSubstr("Ambiguous layout: uikit::UIView has no y, width"));
}

TEST_F(LayoutEngineTest, HuggingAndCompressionDecideWhoGivesWay) {
  auto row = UIView::create(CGRect(0, 0, 300, 40));
  auto a = SizedView::create({100, 20});
  auto b = SizedView::create({100, 20});
  row->addSubview(a);
  row->addSubview(b);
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
  const Case cases[] = {
      {300, 252, 251, 750, 750, 100, 192},  // b hugs less: b stretches
      {300, 251, 252, 750, 750, 192, 100},  // a hugs less: a stretches
      {150, 251, 251, 750, 751, 42, 100},   // a resists less: a shrinks
      {150, 251, 251, 751, 750, 100, 42},   // b resists less: b shrinks
      {208, 251, 251, 750, 750, 100, 100},  // exact fit
  };
  for (const Case& c : cases) {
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
  auto view = SizedView::create({30, 10});
  root_->addSubview(view);
  auto atLeast = view->widthAnchor().constraintGreaterThanOrEqualToConstant(50);
  auto atMost = view->widthAnchor().constraintLessThanOrEqualTo(root_->widthAnchor(), -200);
  auto wish = view->widthAnchor().constraintEqualToConstant(300);
  wish->setPriority(500);
  NSLayoutConstraint::activate({view->leadingAnchor().constraint(root_->leadingAnchor()),
                                view->topAnchor().constraint(root_->topAnchor()), atLeast});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 50);  // the minimum beats hugging
  NSLayoutConstraint::activate({atMost, wish});
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 120);  // the maximum beats the wish
  wish->setConstant(80);
  root_->layoutIfNeeded();
  EXPECT_EQ(view->frame().width(), 80);  // both hold: the wish stands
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
  EXPECT_EQ(view->frame(), CGRect(30, 0, 270, 5));
  EXPECT_EQ(root_->constraints().size(), 3u);  // held by the common ancestor
  EXPECT_EQ(view->constraints().size(), 1u);
}

TEST_F(LayoutEngineTest, AutoresizingParentsAndSafeArea) {
  root_->setSafeAreaInsets({44, 0, 34, 0});
  auto content = constrained(root_);
  pin(content, root_->safeAreaLayoutGuide());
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
  EXPECT_EQ(inMargins->frame(), CGRect(8, 52, 304, 386));
  EXPECT_EQ(root_->safeAreaLayoutGuide()->layoutFrame(), CGRect(0, 44, 320, 402));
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
  EXPECT_EQ(box->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize), (CGSize{80, 40}));
  root_->layoutIfNeeded();
  EXPECT_EQ(box->frame(), CGRect(0, 0, 80, 40));
  label->setSize({100, 30});
  root_->layoutIfNeeded();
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
  EXPECT_EQ(view->child_->frame(), CGRect(25, 0, 50, 50));
  EXPECT_EQ(view->layouts, 1);
  EXPECT_EQ(view->updates, 1);
  root_->layoutIfNeeded();  // nothing asked for: no pass
  EXPECT_EQ(view->layouts, 1);
  width->setConstant(60);
  view->setNeedsUpdateConstraints();
  root_->layoutIfNeeded();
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
  a->removeFromSuperview();
  EXPECT_FALSE(across->isActive());
  EXPECT_TRUE(insideA->isActive());
  // Items in different trees cannot be tied.
  auto stray = UIView::create();
  auto orphan = stray->topAnchor().constraint(b->topAnchor());
  orphan->setActive(true);
  EXPECT_FALSE(orphan->isActive());
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_THAT(log_.lines[0], HasSubstr("no common ancestor"));
}

}  // namespace
}  // namespace uikit
