/*
 * Checks the tab bar through a real constraint layout. Each test places a bar in a root view with
 * placed(), then inspects status, fonts, colours, frames and delegate calls. TabRecorder stands in
 * for the tab screen: it logs the reported tabs and, when given the bar, whether the reported tab
 * already looked selected when told. The cases cover both variants, absent tabs, repeated and
 * invalid taps, a missing or released delegate, ownership without a cycle, the width arithmetic,
 * relayout after the root widens, and a full description dump. The last test checks a helper that
 * turns a button background colour into a 1 by 1 image.
 */
#include "friend/ui/tab_button_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/ui/button_background.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/font.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIFont;
using uikit::UIFontWeight;

class TabRecorder : public TabButtonViewDelegate {
 public:
  // With a null bar the selected-state check is skipped.
  explicit TabRecorder(const TabButtonView* bar = nullptr) : bar_(bar) {}

  void didSelectTab(PickerTab tab) override {
    tabs.push_back(tab);
    // The bar shows the new tab before anyone is told.
    if (bar_ != nullptr) {
      // This reads the tab's button at the moment of telling, which shows that the bar restyles
      // before it notifies.
      selectedWhenTold.push_back(tab == PickerTab::Friend ? bar_->leftButton()->isSelected()
                                                          : bar_->rightButton()->isSelected());
    }
  }

  std::vector<PickerTab> tabs;
  std::vector<bool> selectedWhenTold;
  // Lets a test tie the bar's life to its delegate, as the tab screen does.
  std::shared_ptr<TabButtonView> owned;

 private:
  // A raw pointer that is not owned; the test keeps the bar alive.
  const TabButtonView* bar_;
};

class TabButtonViewTest : public LayoutCheckedTest {
 protected:
  // A bar placed in a root by constraints, `width` x `height`, as the tab
  // screen places it below its navigation bar.
  std::shared_ptr<TabButtonView> placed(double width, double height, bool popup = false) {
    // The root's width fixes the bar's width through the leading and trailing constraints. The
    // height of 200 leaves room for the bar placed 52 below the top.
    root_ = uikit::UIView::create(CGRect(0, 0, width, 200));
    auto bar = TabButtonView::create(CGRect(), popup);
    bar->setTranslatesAutoresizingMaskIntoConstraints(false);
    root_->addSubview(bar);
    uikit::NSLayoutConstraint::activate({
        bar->topAnchor().constraint(root_->topAnchor(), 52),
        bar->leadingAnchor().constraint(root_->leadingAnchor()),
        bar->trailingAnchor().constraint(root_->trailingAnchor()),
        bar->heightAnchor().constraintEqualToConstant(height),
    });
    // One layout pass here runs layoutSubviews(), so the tab widths are already set when the test
    // looks.
    root_->layoutIfNeeded();
    return bar;
  }

  std::shared_ptr<uikit::UIView> root_;
};

TEST_F(TabButtonViewTest, StatusShowsOneTabOrNone) {
  struct Case {
    std::optional<PickerTab> tab;
    bool leftSelected;
    bool rightSelected;
  };
  // The absent tab comes both first and last, so going from Chat back to no tab is checked too.
  const Case cases[] = {
      {std::nullopt, false, false},
      {PickerTab::Friend, true, false},
      {PickerTab::Chat, false, true},
      {std::nullopt, false, false},
  };
  const auto grey = SdkResource::UIColor("pelto_gray500s");
  const auto ink = SdkResource::UIColor("pelto_gray900s");
  for (const bool popup : {false, true}) {
    // Heights 44 and 38 change only the frame; the font size follows the popup flag.
    auto bar = placed(375, popup ? 38 : 44, popup);
    auto recorder = std::make_shared<TabRecorder>();
    bar->setTabButtonDelegate(recorder);
    const double size = popup ? 14 : 16;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.tab ? std::string(toString(*c.tab)) : "none");
      bar->updateTabButtonStatus(c.tab);
      for (const auto& [button, selected] :
           {std::pair{bar->leftButton(), c.leftSelected}, {bar->rightButton(), c.rightSelected}}) {
        EXPECT_EQ(button->isSelected(), selected);
        EXPECT_EQ(button->underLine()->isHidden(), !selected);
        EXPECT_EQ(button->titleLabel()->font(),
                  UIFont::systemFont(size, selected ? UIFontWeight::bold : UIFontWeight::semibold));
        // The current title colour is the selected-state colour only while isSelected is true.
        // This checks that the flag and the colour for the matching state were set together.
        EXPECT_EQ(button->currentTitleColor(), selected ? *ink : *grey);
      }
    }
    // updateTabButtonStatus() never calls the delegate, so after the four updates the list is
    // still empty.
    EXPECT_TRUE(recorder->tabs.empty());  // only taps are reported
  }
}

TEST_F(TabButtonViewTest, TapsSwitchTabsAndTellTheDelegate) {
  auto bar = placed(375, 44);
  auto recorder = std::make_shared<TabRecorder>(bar.get());
  bar->setTabButtonDelegate(recorder);
  bar->updateTabButtonStatus(PickerTab::Friend);

  EXPECT_TRUE(bar->rightButton()->simulateTap());
  EXPECT_TRUE(bar->rightButton()->isSelected());
  EXPECT_FALSE(bar->leftButton()->isSelected());
  // A tap on the tab that is already current is still reported; it gives the second Chat below.
  EXPECT_TRUE(bar->rightButton()->simulateTap());  // the current tab again
  EXPECT_TRUE(bar->leftButton()->simulateTap());
  EXPECT_EQ(recorder->tabs, (std::vector{PickerTab::Chat, PickerTab::Chat, PickerTab::Friend}));
  EXPECT_EQ(recorder->selectedWhenTold, (std::vector{true, true, true}));

  // A tab whose tag is no tab's raw value, or a sender that is no button,
  // changes nothing and tells no one.
  bar->rightButton()->setTag(5);
  EXPECT_TRUE(bar->rightButton()->simulateTap());
  bar->tabButtonSelected(nullptr);
  // line() is a plain view rather than a button, so the cast check rejects it.
  bar->tabButtonSelected(bar->line().get());
  // The left tab stays selected from the last valid tap.
  EXPECT_TRUE(bar->leftButton()->isSelected());
  EXPECT_FALSE(bar->rightButton()->isSelected());
  EXPECT_EQ(recorder->tabs.size(), 3u);

  // Without a delegate a tap still changes the look.
  bar->setTabButtonDelegate(nullptr);
  // Restores the Chat tag so that the tap below is valid again.
  bar->rightButton()->setTag(rawValue(PickerTab::Chat));
  EXPECT_TRUE(bar->rightButton()->simulateTap());
  EXPECT_TRUE(bar->rightButton()->isSelected());
  // Still three, because the recorder gets no calls once the delegate is cleared.
  EXPECT_EQ(recorder->tabs.size(), 3u);
}

TEST_F(TabButtonViewTest, TheDelegateIsHeldWeakly) {
  auto bar = placed(375, 44);
  auto delegate = std::make_shared<TabRecorder>();
  std::weak_ptr<TabRecorder> watched = delegate;
  std::weak_ptr<TabButtonView> watchedBar = bar;
  // The tab screen owns the bar and is its delegate: no cycle.
  delegate->owned = bar;
  bar->setTabButtonDelegate(delegate);
  // Dropping the test's and the root's references leaves the delegate as the bar's only owner.
  bar.reset();
  root_.reset();
  EXPECT_FALSE(watchedBar.expired());  // the delegate still holds it
  delegate.reset();
  // Releasing the delegate frees both; if the bar held the delegate strongly, neither would be
  // freed.
  EXPECT_TRUE(watched.expired());
  EXPECT_TRUE(watchedBar.expired());

  // A released delegate is not called.
  bar = placed(375, 44);
  delegate = std::make_shared<TabRecorder>();
  bar->setTabButtonDelegate(delegate);
  delegate.reset();
  // The weak reference expires with its last owner, so the getter returns null.
  EXPECT_EQ(bar->tabButtonDelegate(), nullptr);
  // The tap still restyles the tab; the failed lock skips the delegate call.
  EXPECT_TRUE(bar->leftButton()->simulateTap());
  EXPECT_TRUE(bar->leftButton()->isSelected());
}

TEST_F(TabButtonViewTest, TabsShareTheWidthLessTheMargins) {
  struct Case {
    double width;
    double tab;
  };
  // 375 gives (375 - 32) / 2 = 171.5 and 360 gives 164. 32 leaves 0, and 20 gives -6 from the same
  // formula.
  const Case cases[] = {{375, 171.5}, {360, 164}, {32, 0}, {20, -6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    auto bar = placed(c.width, 44);
    EXPECT_EQ(bar->getButtonWidth(), c.tab);
    EXPECT_EQ(bar->leftButtonWidthAnchorConstraint()->constant(), c.tab);
    EXPECT_EQ(bar->rightButtonWidthAnchorConstraint()->constant(), c.tab);
    // The strip height, 44 - 4 = 40, sets the tab height; the left tab starts at the 16 pt side
    // margin.
    EXPECT_EQ(bar->leftButton()->frame(), CGRect(16, 0, c.tab, 40));
    EXPECT_EQ(bar->rightButton()->frame(), CGRect(16 + c.tab, 0, c.tab, 40));
  }
  // Before it is placed the bar has no width, and the tabs none either.
  EXPECT_EQ(TabButtonView::create(CGRect())->getButtonWidth(), 0);

  // Turning the screen reaches the tabs through the next layout pass.
  auto bar = placed(375, 44);
  // Widening the root to 812 gives tabs (812 - 32) / 2 = 390 wide, so the right tab starts at 16 +
  // 390 = 406.
  root_->setFrame(CGRect(0, 0, 812, 200));
  root_->layoutIfNeeded();
  EXPECT_EQ(bar->rightButton()->frame(), CGRect(406, 0, 390, 40));
}

TEST_F(TabButtonViewTest, DumpOnTheFriendsTab) {
  auto bar = placed(375, 44);
  bar->updateTabButtonStatus(PickerTab::Friend);
  root_->layoutIfNeeded();
  // The frames follow from width 375 and height 44: strip 40 high, tabs 171.5 wide, line at y 39
  // and band at y 40. Only the left tab's underline is shown.
  EXPECT_EQ(uikit::describe(*bar),
            "TabButtonView frame=(0,52,375,44) background=#FFFFFFFF\n"
            "  UIView frame=(0,0,375,40) background=#FFFFFFFF\n"
            "    TabButton frame=(16,0,171.5,40) background=#FFFFFFFF "
            "accessibilityTraits=button|selected accessibilityElement selected=true\n"
            "      UIButtonLabel frame=(52.15,10.4,67.2,19.2) accessibilityTraits=staticText "
            "text=\"Friends\" font=16 bold\n"
            "      UIView frame=(0,38,171.5,2) background=#191919FF\n"
            "    TabButton frame=(187.5,0,171.5,40) tag=1 background=#FFFFFFFF "
            "accessibilityTraits=button accessibilityElement\n"
            "      UIButtonLabel frame=(61.75,10.4,48,19.2) accessibilityTraits=staticText "
            "text=\"Chats\" font=16 semibold\n"
            "      UIView frame=(0,38,171.5,2) hidden background=#191919FF\n"
            "    UIView frame=(0,39,375,0.5) background=#00000033\n"
            "  UIView frame=(0,40,375,4) background=#FFFFFFFF\n");
}

TEST_F(TabButtonViewTest, ButtonBackgroundColourIsAOnePointImage) {
  auto button = uikit::UIButton::create(CGRect(0, 0, 80, 30));
  // This sets the highlighted state only, so the normal state stays without an image.
  setBackgroundColor(*button, uikit::UIColor::rgb255(250, 198, 0),
                     uikit::UIControl::State::highlighted);
  EXPECT_FALSE(button->backgroundImage(uikit::UIControl::State::normal));
  const auto image = button->backgroundImage(uikit::UIControl::State::highlighted);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (uikit::CGSize{1, 1}));
  // The single pixel holds the colour's bytes with alpha 255.
  EXPECT_EQ(image->rgba(), (std::vector<std::uint8_t>{250, 198, 0, 255}));
}

}  // namespace
}  // namespace quoba::dudaruv
