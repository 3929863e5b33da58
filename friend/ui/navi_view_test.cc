/*
 * Checks NaviView, the picker's top bar with a close or back button, a centred title, a count
 * label and an "OK" button. Each test places the bar in a root view, runs layout passes and reads
 * back frames, fonts, colours and width constraints. The fixture's placed() builds a fresh root
 * and bar for each case. After changing text, the tests call setNeedsLayout before layoutIfNeeded,
 * because the count, title and button widths checked here change only in a pass. Expected widths
 * come from getLabelWidth plus the 2 pt every text width carries, and the final dump fixes the
 * whole arrangement at 375 pt.
 */
#include "friend/ui/navi_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/data/hangul.h"
#include "platform/uikit/describe.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIFont;
using uikit::UIFontWeight;

class NaviViewTest : public LayoutCheckedTest {
 protected:
  // A bar `width` wide and 52 high inside a screen-wide root.
  std::shared_ptr<NaviView> placed(double width, bool popup = false, bool chatMember = false) {
    // The root is only 100 high, so the bar's own 52 pt height sets every vertical position
    // checked below.
    root_ = uikit::UIView::create(CGRect(0, 0, width, 100));
    auto bar = NaviView::create(CGRect(0, 0, width, 52), popup, chatMember);
    root_->addSubview(bar);
    // One layout pass runs before the bar is returned, so callers read laid-out frames without
    // asking for one.
    root_->layoutIfNeeded();
    return bar;
  }

  static double measured(const std::string& text, const UIFont& font) {
    // Width of `text` in `font` without the 2 pt padding, which the expected widths add back
    // themselves.
    return getLabelWidth(text, font);
  }

  // Owns the root so the bar stays in a hierarchy for later passes on root_; each placed() call
  // replaces it.
  std::shared_ptr<uikit::UIView> root_;
};

TEST_F(NaviViewTest, VariantsAndModeAtCreation) {
  struct Case {
    bool popup;
    bool chatMember;
    double fontSize;
    double titleFontSize;
    double leading;
    double buttonHeight;
    const char* card;
  };
  // Popup rows shrink the fonts, the leading and the button height. chatMember changes only the
  // left icon and its accessibility label, so rows 1 and 3 (and rows 2 and 4) expect the same
  // metrics.
  const Case cases[] = {
      {false, false, 17, 18, 16, 18, "pelto_white000s"},
      {true, false, 16, 16, 14, 17, "pelto_gray001s"},
      {false, true, 17, 18, 16, 18, "pelto_white000s"},
      {true, true, 16, 16, 14, 17, "pelto_gray001s"},
  };
  for (const Case& c : cases) {
    // Both flags are traced so a failure names its case.
    SCOPED_TRACE(c.popup);
    SCOPED_TRACE(c.chatMember);
    auto bar = placed(375, c.popup, c.chatMember);
    const auto card = SdkResource::UIColor(c.card);
    const auto ink = SdkResource::UIColor("pelto_gray900s");
    const std::vector<const uikit::UIView*> views = {
        bar.get(), bar->leftButton().get(), bar->rightButton().get(), bar->titleLabel().get(),
        bar->countLabel().get()};
    for (const uikit::UIView* view : views) {
      EXPECT_EQ(view->backgroundColor(), card);
    }
    EXPECT_EQ(bar->titleLabel()->font(),
              UIFont::systemFont(c.titleFontSize, UIFontWeight::semibold));
    EXPECT_EQ(bar->rightButton()->titleLabel()->font(), UIFont::systemFont(c.fontSize));
    EXPECT_EQ(bar->countLabel()->font(), UIFont::systemFont(c.fontSize, UIFontWeight::bold));
    EXPECT_EQ(bar->countLabel()->textColor(), uikit::UIColor::rgb255(250, 198, 0));
    EXPECT_EQ(bar->countLabel()->textAlignment(), uikit::NSTextAlignment::right);
    EXPECT_EQ(bar->titleLabel()->textAlignment(), uikit::NSTextAlignment::center);
    EXPECT_EQ(bar->titleLabel()->textColor(), ink);
    EXPECT_EQ(bar->titleLabel()->lineBreakMode(), uikit::NSLineBreakMode::byTruncatingTail);

    EXPECT_EQ(bar->leftButton()->frame(), CGRect(c.leading, 14, 24, 24));
    const auto icon =
        SdkResource::UIImage(c.chatMember ? "friendspickerBtnBack" : "friendspickerBtnClose");
    // ASSERT stops this case before the pixel comparison reads either image.
    ASSERT_TRUE(icon && bar->leftButton()->currentImage());
    EXPECT_EQ(bar->leftButton()->currentImage()->rgba(), icon->rgba());
    EXPECT_EQ(bar->leftButton()->currentImage()->renderingMode(),
              uikit::UIImageRenderingMode::alwaysTemplate);
    EXPECT_EQ(bar->leftButton()->tintColor(), *ink);
    EXPECT_EQ(bar->leftButton()->accessibilityLabel(), c.chatMember ? "Back" : "Close");
    EXPECT_EQ(bar->rightButton()->frame().height(), c.buttonHeight);
    // The button's trailing edge sits 16 pt in from the bar's right, whatever its width.
    EXPECT_NEAR(bar->rightButton()->frame().maxX(), 375 - 16, 1e-9);
    EXPECT_EQ(bar->rightButton()->currentTitle(), "OK");
    EXPECT_FALSE(bar->rightButton()->isEnabled());
    // Disabled at creation, with its title drawn in the ink colour at 15 % alpha.
    EXPECT_EQ(bar->rightButton()->titleColor(uikit::UIControl::State::disabled),
              ink->withAlphaComponent(0.15));

    // Right after creation: count 0 wide, title 100, the button its "OK".
    EXPECT_EQ(bar->countLabelWidthAnchorConstraint()->constant(), 0);
    EXPECT_EQ(bar->titleLabelWidthConstraint()->constant(), 100);
    // At creation the button width is already measured from "OK", unlike the count and title
    // widths.
    EXPECT_DOUBLE_EQ(bar->rightButtonWidthConstraint()->constant(),
                     measured("OK", UIFont::systemFont(c.fontSize)) + 2);
  }
}

TEST_F(NaviViewTest, LayoutPassesMeasureCountAndButton) {
  auto bar = placed(375);
  const UIFont countFont = UIFont::systemFont(17, UIFontWeight::bold);
  bar->countLabel()->setText("3");
  bar->setNeedsLayout();
  root_->layoutIfNeeded();
  // A pass sizes the count label to its text plus 2 pt; in the dump at 375 pt, "3" gives 12.2.
  EXPECT_DOUBLE_EQ(bar->countLabel()->frame().width(), measured("3", countFont) + 2);
  // The count sits 4 pt left of the button: 336.6 − 4 = 332.6 is its maxX in the dump.
  EXPECT_DOUBLE_EQ(bar->countLabel()->frame().maxX(), bar->rightButton()->frame().minX() - 4);

  bar->countLabel()->setText(std::nullopt);
  bar->setNeedsLayout();
  root_->layoutIfNeeded();
  // Nil text collapses the label to 0 instead of keeping the last width.
  EXPECT_EQ(bar->countLabel()->frame().width(), 0);

  // A new title without a layout request keeps the old width until a pass.
  const double okWidth = bar->rightButton()->frame().width();
  bar->setRightButtonTitle("Next");
  // setRightButtonTitle alone leaves the constraint at the "OK" width; only the next pass
  // re-measures.
  EXPECT_NEAR(bar->rightButtonWidthConstraint()->constant(), okWidth, 1e-9);
  bar->setNeedsLayout();
  root_->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(bar->rightButton()->frame().width(),
                   measured("Next", UIFont::systemFont(17)) + 2);

  // A button without a title falls back to 31 pt (popup 28 pt).
  for (const bool popup : {false, true}) {
    // The fallback depends on the mode at the time of the pass, so the mode is set before the
    // title is cleared.
    bar->setIsPopupPicker(popup);
    bar->rightButton()->setTitle(std::nullopt, uikit::UIControl::State::normal);
    bar->setNeedsLayout();
    root_->layoutIfNeeded();
    EXPECT_EQ(bar->rightButton()->frame().width(), popup ? 28 : 31);
  }
}

TEST_F(NaviViewTest, TitleIsBoundedByTheCountAndNeverNegative) {
  // Titles in the 18-point semibold title font: each Hangul syllable is
  // 18 pt wide to the test measurer.
  struct Case {
    double width;
    std::optional<std::string> count;
    std::string title;
    bool cut;
  };
  const Case cases[] = {
      {375, std::nullopt, "친구 선택", false},
      {375, "12", "친구 선택", false},
      {375, "12", "우리 동네 주말 아침 축구 모임 친구들", true},
      {320, "128", "우리 동네 주말 아침 축구 모임 친구들", true},
      {360, "5", "우리 동네 주말 아침 축구 모임", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto bar = placed(c.width);
    bar->countLabel()->setText(c.count);
    bar->setTitle(c.title);
    root_->layoutIfNeeded();
    const double count = bar->countLabel()->frame().width();
    const double button = bar->rightButton()->frame().width();
    // The title is centred, so each half runs from the middle to the count. That room is half the
    // bar minus the count width, the 12 pt title–count gap, the 4 pt count–button gap, the button
    // and the 16 pt trailing margin, then doubled. At 375 with "3" (12.2) and "OK" (22.4): (187.5
    // − 66.6) × 2 = 241.8.
    const double maxTitle = (c.width / 2 - (count + 12 + 4 + button + 16)) * 2;
    const double text = measured(c.title, bar->titleLabel()->font());
    // ASSERT holds the table's cut flag to the arithmetic, so a changed measurer fails here and
    // not as a width mismatch below.
    ASSERT_EQ(text > maxTitle, c.cut);
    const CGRect title = bar->titleLabel()->frame();
    EXPECT_DOUBLE_EQ(title.width(), (c.cut ? maxTitle : text) + 2);
    // Centred at half the bar width, whether cut or not.
    EXPECT_DOUBLE_EQ(title.midX(), c.width / 2);
    // With 21.5 pt height, the dump puts y at (52 − 21.5) / 2 = 15.25.
    EXPECT_EQ(title.height(), 21.5);
    // Clear of the count but for the 2 pt every text width carries.
    EXPECT_LE(title.maxX(), bar->countLabel()->frame().minX() - 12 + 1 + 1e-9);
  }

  // Too narrow for any title: width 0, not the negative maximum; a wider
  // bar gives the room back.
  auto bar = placed(120);
  bar->countLabel()->setText("30");
  bar->setTitle("친구 선택");
  root_->layoutIfNeeded();
  // At 120 the half is 60, and "OK" with its margins and gaps takes 54.4 before the count, so the
  // maximum comes out negative and the constant is clamped to 0.
  EXPECT_EQ(bar->titleLabelWidthConstraint()->constant(), 0);
  EXPECT_EQ(bar->titleLabel()->frame().width(), 0);
  // Only a resize, with no new title or count; the next pass recomputes the title room.
  bar->setFrame(CGRect(0, 0, 375, 52));
  root_->layoutIfNeeded();
  EXPECT_GT(bar->titleLabel()->frame().width(), 0);

  // Without a title the width stays at 100 through any number of passes.
  bar = placed(375);
  // Repeated passes with no title leave the creation width unchanged.
  for (int i = 0; i < 3; ++i) {
    bar->setNeedsLayout();
    root_->layoutIfNeeded();
  }
  EXPECT_EQ(bar->titleLabel()->frame().width(), 100);
}

TEST_F(NaviViewTest, ButtonsSendEveryRegisteredAction) {
  auto bar = placed(375);
  std::vector<std::string> sent;
  int owner = 0;
  bar->setLeftButtonAction(&owner, [&](uikit::UIControl&) { sent.push_back("close"); });
  // A null owner still registers, and the two left actions run in registration order.
  bar->setLeftButtonAction(nullptr, [&](uikit::UIControl&) { sent.push_back("log"); });
  bar->setRightButtonAction(&owner, [&](uikit::UIControl&) { sent.push_back("ok"); });
  EXPECT_TRUE(bar->leftButton()->simulateTap());
  EXPECT_EQ(sent, (std::vector<std::string>{"close", "log"}));

  // Disabled until the screen has a selection.
  bar->rightButton()->simulateTap();
  EXPECT_EQ(sent.size(), 2u);
  bar->rightButton()->setEnabled(true);
  EXPECT_TRUE(bar->rightButton()->simulateTap());
  EXPECT_EQ(sent.back(), "ok");
}

TEST_F(NaviViewTest, DumpWithTitleAndCount) {
  auto bar = placed(375);
  bar->setTitle("친구 선택");
  bar->countLabel()->setText("3");
  bar->rightButton()->setEnabled(true);
  bar->setNeedsLayout();
  root_->layoutIfNeeded();
  // The dump fixes every position. Button and labels are centred in 52 (y 14, 17, 15.25), the left
  // button sits at the 16 pt leading, the right button ends at 359, and the title's centre is
  // 145.1 + 84.8 / 2 = 187.5.
  EXPECT_EQ(
      uikit::describe(*bar),
      "NaviView frame=(0,0,375,52) background=#FFFFFFFF\n"
      "  UIButton frame=(16,14,24,24) background=#FFFFFFFF accessibilityLabel=\"Close\" "
      "accessibilityTraits=button accessibilityElement\n"
      "    UIImageView frame=(0,0,24,24) image=24x24 renderingMode=alwaysTemplate\n"
      "  UIButton frame=(336.6,17,22.4,18) background=#FFFFFFFF accessibilityTraits=button "
      "accessibilityElement\n"
      "    UIButtonLabel frame=(1,-1.2,20.4,20.4) accessibilityTraits=staticText text=\"OK\" "
      "font=17\n"
      "  UILabel frame=(145.1,15.25,84.8,21.5) background=#FFFFFFFF "
      "accessibilityTraits=staticText accessibilityElement text=\"친구 선택\" font=18 "
      "semibold\n"
      "  UILabel frame=(320.4,17,12.2,18) background=#FFFFFFFF accessibilityTraits=staticText "
      "accessibilityElement text=\"3\" font=17 bold\n");
}

}  // namespace
}  // namespace quoba::dudaruv
