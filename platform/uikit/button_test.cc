/*
 * Exercises UIButton: per-state values and their fallback to normal, image and title layout with
 * the three kinds of edge insets, and sizing under constraints. It also covers subview order for
 * subclasses, taps through touches and simulateTap, and the differences between custom and system
 * buttons.
 */
#include "platform/uikit/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/layout_engine.h"
#include "platform/uikit/touch.h"

namespace uikit {
namespace {

using State = UIControl::State;
using Event = UIControl::Event;

const UIColor kRed(1, 0, 0);
const UIColor kGreen(0, 1, 0);
const UIColor kBlue(0, 0, 1);

TEST(UIButtonTest, StateValuesFallBackToNormal) {
  auto button = UIButton::create();
  // No title is set in any state yet.
  EXPECT_EQ(button->currentTitle(), std::nullopt);
  EXPECT_EQ(button->currentTitleColor(), UIColor::white());  // custom default

  button->setTitle("OK", State::normal);
  button->setTitle("Busy", State::disabled);
  button->setTitleColor(kRed, State::normal);
  button->setTitleColor(kGreen, State::selected);
  const UIImage normalImage = UIImage::filled(kRed, {10, 10});
  const UIImage highlightedImage = UIImage::filled(kBlue, {10, 10});
  button->setImage(normalImage, State::normal);
  button->setImage(highlightedImage, State::highlighted);

  // Highlighted has no title of its own, so it shows normal's.
  EXPECT_EQ(button->title(State::highlighted), "OK");
  EXPECT_EQ(button->title(State::disabled), "Busy");
  EXPECT_EQ(button->titleColor(State::selected), kGreen);
  // A combined state is its own state: selected and highlighted shows normal.
  EXPECT_EQ(button->titleColor(State::selected | State::highlighted), kRed);

  button->setSelected(true);
  EXPECT_EQ(button->titleLabel()->textColor(), kGreen);
  button->setEnabled(false);  // selected and disabled: the normal values
  EXPECT_EQ(button->titleLabel()->text(), "OK");
  EXPECT_EQ(button->titleLabel()->textColor(), kRed);
  button->setSelected(false);
  // With selected cleared the state is plain disabled, which has its own title.
  EXPECT_EQ(button->titleLabel()->text(), "Busy");
  button->setEnabled(true);
  button->setHighlighted(true);
  EXPECT_EQ(button->imageView()->image(), highlightedImage);
  EXPECT_EQ(button->imageView()->alpha(), 1);  // its own highlighted image
  button->setHighlighted(false);
  EXPECT_EQ(button->imageView()->image(), normalImage);

  // Removing a state's value returns it to the fallback.
  button->setTitle(std::nullopt, State::disabled);
  EXPECT_EQ(button->title(State::disabled), "OK");
  button->setTitleColor(std::nullopt, State::normal);
  EXPECT_EQ(button->titleColor(State::normal), UIColor::white());
}

TEST(UIButtonTest, ImageAndTitleAreCentredTogetherWithTheInsets) {
  auto button = UIButton::create(CGRect(0, 0, 100, 40));
  button->titleLabel()->setFont(UIFont::systemFont(10));  // 6 x 12 a character
  EXPECT_TRUE(button->subviews().empty());
  // Neither title nor image is shown, so nothing is attached and the size is zero.
  EXPECT_EQ(button->intrinsicContentSize(), (CGSize{0, 0}));

  button->setTitle("abcde", State::normal);  // 30 x 12
  button->setImage(UIImage::filled(kRed, {20, 16}), State::normal);
  // Image first, then title, in the order updateContent attaches them.
  EXPECT_EQ(button->subviews(),
            (std::vector<std::shared_ptr<UIView>>{button->imageView(), button->titleLabel()}));
  // 20 + 30 wide, and the taller of 16 and 12.
  EXPECT_EQ(button->intrinsicContentSize(), (CGSize{50, 16}));
  button->layoutIfNeeded();
  // The combined width 50, centred at x 50, starts at 25; each view is centred vertically on y 20.
  EXPECT_EQ(button->imageView()->frame(), CGRect(25, 12, 20, 16));
  EXPECT_EQ(button->titleLabel()->frame(), CGRect(45, 14, 30, 12));

  button->setContentEdgeInsets({4, 10, 6, 0});  // content (10, 4, 90, 30)
  button->setImageEdgeInsets({0, -8, 0, 8});    // image 8 further left
  button->setTitleEdgeInsets({0, 0, 10, 0});    // title 5 higher
  // 50 plus left 10 and right 0 wide; 16 plus top 4 and bottom 6 high.
  EXPECT_EQ(button->intrinsicContentSize(), (CGSize{60, 26}));
  button->layoutIfNeeded();
  // The image's area is the content moved 8 left, centre x 47, so x is 47 - 25 = 22 and y is 19 -
  // 8 = 11; the title's area loses 10 at the bottom, centre (55, 14), so x is 55 - 25 + 20 = 50
  // and y is 14 - 6 = 8.
  EXPECT_EQ(button->imageView()->frame(), CGRect(22, 11, 20, 16));
  EXPECT_EQ(button->titleLabel()->frame(), CGRect(50, 8, 30, 12));

  // A font change of the title label places it again.
  button->titleLabel()->setFont(UIFont::systemFont(20));  // 60 x 24
  // setFont reaches the button through the label's textLayoutDidChange, so layout runs again
  // without any call on the button.
  button->layoutIfNeeded();
  // The combined width is now 80: image x 47 - 40 = 7, title x 55 - 40 + 20 = 35, title y 14 - 12
  // = 2.
  EXPECT_EQ(button->imageView()->frame(), CGRect(7, 11, 20, 16));
  EXPECT_EQ(button->titleLabel()->frame(), CGRect(35, 2, 60, 24));
  // 20 + 60 + 10 wide, max(16, 24) + 10 high.
  EXPECT_EQ(button->intrinsicContentSize(), (CGSize{90, 34}));

  // A title wider than the room the image leaves (70) is cut to it.
  button->setTitle("abcdefghijklmnop", State::normal);
  button->layoutIfNeeded();
  const CGRect title = button->titleLabel()->frame();
  EXPECT_GT(title.width(), 0);
  EXPECT_LE(title.width(), 70);
  // Still side by side, apart by the difference of their insets.
  EXPECT_DOUBLE_EQ(button->imageView()->frame().maxX() + 8, title.minX());

  // Views with nothing to show leave the button.
  button->setImage(std::nullopt, State::normal);
  // An empty title counts as nothing to show.
  button->setTitle("", State::normal);
  EXPECT_TRUE(button->subviews().empty());
}

TEST(UIButtonTest, SizesItselfInAConstraintLayout) {
  std::vector<std::string> warnings;
  // The hook collects layout messages; it is restored at the end so other tests are unaffected.
  const LayoutLogHook previous =
      setLayoutLogHook([&](const std::string& message) { warnings.push_back(message); });
  auto root = UIView::create(CGRect(0, 0, 300, 100));
  auto button = UIButton::create();
  button->titleLabel()->setFont(UIFont::systemFont(10));
  button->setTitle("abcde", State::normal);
  button->setContentEdgeInsets({5, 5, 5, 5});
  // Constraints, not the frame, place the button; its size comes from the intrinsic content size.
  button->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(button);
  NSLayoutConstraint::activate({button->trailingAnchor().constraint(root->trailingAnchor(), -10),
                                button->centerYAnchor().constraint(root->centerYAnchor())});
  root->layoutIfNeeded();
  // 40 by 22 is 30 by 12 plus 5 on each side; x = 300 - 10 - 40 = 250 and y = 50 - 11 = 39.
  EXPECT_EQ(button->frame(), CGRect(250, 39, 40, 22));
  EXPECT_EQ(button->titleLabel()->frame(), CGRect(5, 5, 30, 12));

  button->setTitle("abcdefghij", State::normal);
  root->layoutIfNeeded();
  // Ten characters, 60 wide, grow the button to 70 while its trailing edge stays at 290.
  EXPECT_EQ(button->frame(), CGRect(220, 39, 70, 22));
  EXPECT_EQ(button->titleLabel()->frame(), CGRect(5, 5, 60, 12));
  // No layout messages were logged.
  EXPECT_EQ(warnings, std::vector<std::string>{});
  setLayoutLogHook(previous);
}

// A button subclass with a view of its own, as a tab with an underline.
class UnderlinedButton : public UIButton {
 public:
  static std::shared_ptr<UnderlinedButton> create() {
    std::shared_ptr<UnderlinedButton> button(new UnderlinedButton());
    // Added after construction, so it lands above the views set up by the constructor.
    button->addSubview(button->underline);
    return button;
  }
  const std::shared_ptr<UIView> underline = UIView::create(CGRect(0, 38, 100, 2));

 protected:
  UnderlinedButton() : UIButton(CGRect(0, 0, 100, 40), ButtonType::custom) {}
};

TEST(UIButtonTest, SubclassesKeepTheirViewsAboveTheTitleAndImage) {
  auto button = UnderlinedButton::create();
  EXPECT_EQ(button->accessibilityTraits(), UIAccessibilityTraits::button);
  button->setTitle("Tab", State::normal);
  button->setImage(UIImage::filled(kRed, {4, 4}), State::normal);
  // The image is set last yet inserted at index 0, pushing the title to 1, while the underline
  // stays on top.
  EXPECT_EQ(button->subviews(), (std::vector<std::shared_ptr<UIView>>{
                                    button->imageView(), button->titleLabel(), button->underline}));
}

TEST(UIButtonTest, TapsFireOncePerTapAndNotWhenDisabled) {
  auto root = UIView::create(CGRect(0, 0, 200, 200));
  auto button = UIButton::create(CGRect(50, 50, 60, 30));
  button->setTitle("Go", State::normal);
  button->setTitle("Going", State::highlighted);
  root->addSubview(button);
  root->layoutIfNeeded();
  int taps = 0;
  button->addTarget(
      nullptr,
      [&](UIControl& sender) {
        EXPECT_NE(dynamic_cast<UIButton*>(&sender), nullptr);
        ++taps;
      },
      Event::touchUpInside);

  // The touch lands on the button, not on its title label.
  auto touch = UITouch::begin(root, {80, 65});
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->view(), button);
  // The touch highlights the button, which shows its highlighted title.
  EXPECT_EQ(button->titleLabel()->text(), "Going");
  touch->end();
  EXPECT_EQ(button->titleLabel()->text(), "Go");
  // Ending inside the button fired touchUpInside once and cleared the highlight.
  EXPECT_EQ(taps, 1);
  button->simulateTap();
  button->simulateTap();
  // Each simulated tap fires the action once more.
  EXPECT_EQ(taps, 3);

  button->setEnabled(false);
  // A disabled button returns false and fires nothing.
  EXPECT_FALSE(button->simulateTap());
  EXPECT_EQ(taps, 3);
}

TEST(UIButtonTest, TypesAndAccessibility) {
  auto custom = UIButton::create();
  EXPECT_EQ(custom->buttonType(), UIButton::ButtonType::custom);
  EXPECT_EQ(custom->titleLabel()->font(), UIFont::systemFont(UIButton::kCustomFontSize));
  EXPECT_TRUE(custom->isAccessibilityElement());
  EXPECT_EQ(custom->accessibilityTraits(), UIAccessibilityTraits::button);
  EXPECT_FALSE(custom->titleLabel()->isAccessibilityElement());

  // Highlighted without an image of its own: the normal image dims.
  custom->setImage(UIImage::filled(kRed, {4, 4}), State::normal);
  custom->setHighlighted(true);
  EXPECT_EQ(custom->imageView()->alpha(), UIButton::kHighlightedImageAlpha);
  // Turning the adjustment off refreshes the content at once, back to full opacity.
  custom->setAdjustsImageWhenHighlighted(false);
  EXPECT_EQ(custom->imageView()->alpha(), 1);

  auto system = UIButton::create(CGRect(), UIButton::ButtonType::system);
  system->setTintColor(kBlue);
  system->setTitle("OK", State::normal);
  system->setImage(UIImage::filled(kRed, {4, 4}), State::normal);
  EXPECT_EQ(system->titleLabel()->font(), UIFont::systemFont(UIButton::kSystemFontSize));
  // No title colour is set, so a system button uses its tint while enabled and the gray while
  // disabled.
  EXPECT_EQ(system->titleColor(State::normal), kBlue);
  EXPECT_NE(system->titleColor(State::disabled), kBlue);
  // updateContent shows a system button's automatic images as templates.
  EXPECT_EQ(system->imageView()->image()->renderingMode(), UIImageRenderingMode::alwaysTemplate);
  system->setEnabled(false);
  // Disabling adds the notEnabled trait to the button trait.
  EXPECT_EQ(system->accessibilityTraits(),
            UIAccessibilityTraits::button | UIAccessibilityTraits::notEnabled);
}

}  // namespace
}  // namespace uikit
