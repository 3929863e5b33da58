/*
 * Tests UIStackView layout inside a root view, using Fixed views whose size comes only from the
 * intrinsic size they are created with. Each stack is pinned to its root's edges so its length and
 * breadth equal the root's. The fixture collects layout warnings through the log hook so a test
 * can expect none. The cases cover every distribution horizontally, hugging and compression
 * priorities, hidden views with alignment, a vertical index column, and a stack sized by its
 * content.
 */
#include "platform/uikit/stack_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/layout_engine.h"

namespace uikit {
namespace {

// A view with a fixed intrinsic size, so its fitting size in the stack is known exactly.
class Fixed : public UIView {
 public:
  static std::shared_ptr<Fixed> create(CGSize size) {
    return std::shared_ptr<Fixed>(new Fixed(size));
  }
  CGSize intrinsicContentSize() const override { return size_; }

 private:
  explicit Fixed(CGSize size) : UIView(CGRect()), size_(size) {}
  CGSize size_;
};

class UIStackViewTest : public ::testing::Test {
 protected:
  UIStackViewTest() {
    // The previous hook is kept and restored on destruction, so messages from one test never reach
    // another's log.
    previous_ = setLayoutLogHook([this](const std::string& m) { log_.push_back(m); });
  }
  ~UIStackViewTest() override { setLayoutLogHook(std::move(previous_)); }

  // A stack of `sizes` placed in a root at (0, 0, width, height).
  std::shared_ptr<UIStackView> stackOf(const std::vector<CGSize>& sizes, double width,
                                       double height) {
    // Each call builds a fresh root and views, so the loop's cases don't share state.
    root_ = UIView::create(CGRect(0, 0, width, height));
    views_.clear();
    for (const CGSize& size : sizes) views_.push_back(Fixed::create(size));
    auto stack = UIStackView::create(views_);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    root_->addSubview(stack);
    // Pinning all four edges makes the stack exactly the root's size.
    NSLayoutConstraint::activate({
        stack->topAnchor().constraint(root_->topAnchor()),
        stack->leadingAnchor().constraint(root_->leadingAnchor()),
        stack->trailingAnchor().constraint(root_->trailingAnchor()),
        stack->bottomAnchor().constraint(root_->bottomAnchor()),
    });
    return stack;
  }

  std::vector<CGRect> frames() const {
    std::vector<CGRect> out;
    for (const auto& v : views_) out.push_back(v->frame());
    return out;
  }

  std::shared_ptr<UIView> root_;
  std::vector<std::shared_ptr<UIView>> views_;
  std::vector<std::string> log_;
  LayoutLogHook previous_;
};

TEST_F(UIStackViewTest, HorizontalDistributions) {
  struct Case {
    UIStackViewDistribution distribution;
    std::vector<CGRect> expected;
  };
  // With spacing 10, widths 40, 20, 40 and length 200: fill hands the 80 left over to the last
  // view, and fillEqually gives (200 - 20) / 3 = 60. equalSpacing uses gaps of (200 - 100) / 2 =
  // 50, and equalCentering puts centres at 20, 100 and 180, which here gives the same frames.
  const Case cases[] = {
      {UIStackViewDistribution::fill,  // the last of equal huggers takes the room
       {CGRect(0, 0, 40, 30), CGRect(50, 0, 20, 30), CGRect(80, 0, 120, 30)}},
      {UIStackViewDistribution::fillEqually,
       {CGRect(0, 0, 60, 30), CGRect(70, 0, 60, 30), CGRect(140, 0, 60, 30)}},
      {UIStackViewDistribution::equalSpacing,
       {CGRect(0, 0, 40, 30), CGRect(90, 0, 20, 30), CGRect(160, 0, 40, 30)}},
      {UIStackViewDistribution::equalCentering,
       {CGRect(0, 0, 40, 30), CGRect(90, 0, 20, 30), CGRect(160, 0, 40, 30)}},
  };
  for (const Case& c : cases) {
    auto stack = stackOf({{40, 10}, {20, 10}, {40, 10}}, 200, 30);
    stack->setSpacing(10);
    stack->setDistribution(c.distribution);
    root_->layoutIfNeeded();
    // The distribution's number names the failing case.
    EXPECT_EQ(frames(), c.expected) << static_cast<int>(c.distribution);
  }
  EXPECT_TRUE(log_.empty());
}

TEST_F(UIStackViewTest, FillHandsRoomByHuggingAndTakesItByCompression) {
  auto stack = stackOf({{40, 10}, {20, 10}, {40, 10}}, 200, 30);
  // With spacing 0, the 100 points of room go to view 0, the lowest hugger: 40 + 100 = 140.
  views_[0]->setContentHuggingPriority(200, UILayoutConstraintAxis::horizontal);
  root_->layoutIfNeeded();
  EXPECT_EQ(frames()[0], CGRect(0, 0, 140, 30));
  root_->setFrame(CGRect(0, 0, 70, 30));
  // At width 70 the deficit is 100 - 70 = 30. View 1, at resistance 700, is taken first and drops
  // to 0; then view 2, the later of the remaining tie, gives 10.
  views_[1]->setContentCompressionResistancePriority(700, UILayoutConstraintAxis::horizontal);
  root_->layoutIfNeeded();
  // The least resistant view gives all it has, then the later of the tie.
  EXPECT_EQ(frames(),
            (std::vector{CGRect(0, 0, 40, 30), CGRect(40, 0, 0, 30), CGRect(40, 0, 30, 30)}));
}

TEST_F(UIStackViewTest, HiddenViewsTakeNoRoomAndAlignmentPlacesAcross) {
  auto stack = stackOf({{40, 10}, {20, 16}, {40, 20}}, 200, 30);
  stack->setDistribution(UIStackViewDistribution::equalSpacing);
  stack->setAlignment(UIStackViewAlignment::center);
  // With view 1 hidden, the shown views use 80, so the single gap is 200 - 80 = 120 and view 2
  // starts at 160. The hidden view sits at 40, where view 0 ends, with zero width. Centred in a
  // breadth of 30, heights 10, 16 and 20 start at 10, 7 and 5.
  views_[1]->setHidden(true);
  root_->layoutIfNeeded();
  EXPECT_EQ(frames(),
            (std::vector{CGRect(0, 10, 40, 10), CGRect(40, 7, 0, 16), CGRect(160, 5, 40, 20)}));
  views_[1]->setHidden(false);
  stack->setAlignment(UIStackViewAlignment::trailing);
  root_->layoutIfNeeded();
  // Shown again, view 1 starts at 40 + 50 = 90, and trailing puts its 16 at 30 - 16 = 14.
  EXPECT_EQ(frames()[1], CGRect(90, 14, 20, 16));
}

TEST_F(UIStackViewTest, VerticalEqualCenteringWithFixedEnds) {
  // An index column: the first and last entries 20 high by constraint.
  auto stack = stackOf({{12, 12}, {12, 14}, {12, 12}, {12, 14}}, 20, 200);
  stack->setAxis(UILayoutConstraintAxis::vertical);
  stack->setAlignment(UIStackViewAlignment::center);
  stack->setDistribution(UIStackViewDistribution::equalCentering);
  // The height constraints make the end views' fitting height 20. Centres then run from 10 to 190
  // in steps of (200 - 10 - 10) / 3 = 60, giving 70 and 130 in between, and the 12-wide views are
  // centred in 20 at x 4.
  views_.front()->heightAnchor().constraintEqualToConstant(20)->setActive(true);
  views_.back()->heightAnchor().constraintEqualToConstant(20)->setActive(true);
  root_->layoutIfNeeded();
  const auto f = frames();
  EXPECT_EQ(f[0], CGRect(4, 0, 12, 20));
  EXPECT_EQ(f[3], CGRect(4, 180, 12, 20));
  EXPECT_DOUBLE_EQ(f[1].midY(), 70);
  EXPECT_DOUBLE_EQ(f[2].midY(), 130);
  EXPECT_TRUE(log_.empty());
}

TEST_F(UIStackViewTest, UnconstrainedStackTakesItsContentSize) {
  auto root = UIView::create(CGRect(0, 0, 300, 300));
  auto stack = UIStackView::create({Fixed::create({30, 10}), Fixed::create({50, 20})});
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  stack->setSpacing(5);
  root->addSubview(stack);
  NSLayoutConstraint::activate({stack->topAnchor().constraint(root->topAnchor(), 8),
                                stack->centerXAnchor().constraint(root->centerXAnchor())});
  root->layoutIfNeeded();
  // The intrinsic size is 30 + 5 + 50 = 85 by max(10, 20) = 20; centred in 300, x is (300 - 85) /
  // 2 = 107.5.
  EXPECT_EQ(stack->frame(), CGRect(107.5, 8, 85, 20));
  // A view taken out of the superview leaves the stack too.
  stack->arrangedSubviews()[0]->removeFromSuperview();
  root->layoutIfNeeded();
  EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
  // Only the 50×20 view is left, so the stack is 50 wide, centred at x 125.
  EXPECT_EQ(stack->frame(), CGRect(125, 8, 50, 20));
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace uikit
