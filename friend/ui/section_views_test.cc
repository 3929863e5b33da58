/*
 * Checks the section header and footer made by create(): the variant each reuse identifier gives,
 * with its colours, font and constraint priorities; where the header's strip and title sit as the
 * line is shown and hidden; and what prepareForReuse() resets. After showLine() or hideLine(), the
 * header tests force a new pass with setNeedsLayout() and layoutIfNeeded(), because the strip's
 * height constraint is only brought up to date during a pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/ui/section_footer_view.h"
#include "friend/ui/section_header_view.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/font.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;

class SectionViewsTest : public LayoutCheckedTest {
 protected:
  // Lays `view` out at 375 pt wide and `height` high, as a table sizes it.
  static void layOut(uikit::UIView& view, double height) {
    // The frame is set first so the pass has a width to lay out in; at 375 pt the header's line
    // spans 375 - 2 × 16 = 343 pt.
    view.setFrame(CGRect(0, 0, 375, height));
    view.layoutIfNeeded();
  }
};

TEST_F(SectionViewsTest, VariantComesFromTheReuseIdentifier) {
  struct Case {
    std::optional<std::string> identifier;
    bool popup;
  };
  // Letter case does not matter but the word must be whole: "_POPUPPICKER_Footer" and
  // "_popuppicker" match, "_Popup_Picker" is split by an underscore, and an absent identifier
  // gives the full-screen variant.
  const Case cases[] = {
      {"_SectionHeader", false},     {"_PopupPickerSectionHeader", true},
      {"_POPUPPICKER_Footer", true}, {"_popuppicker", true},
      {"_Popup_Picker", false},      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier.value_or("(none)"));
    // The same card colour is expected behind the content view, the strip and the title.
    const auto card = SdkResource::UIColor(c.popup ? "pelto_gray001s" : "pelto_white000s");
    auto header = SectionHeaderView::create(c.identifier);
    EXPECT_EQ(header->isPopupPicker(), c.popup);
    EXPECT_EQ(header->contentView()->backgroundColor(), card);
    EXPECT_EQ(header->lineView()->backgroundColor(), card);
    EXPECT_EQ(header->lineView()->isPopupPicker(), c.popup);
    EXPECT_EQ(header->titleLabel()->backgroundColor(), card);
    EXPECT_EQ(header->titleLabel()->font(), uikit::UIFont::systemFont(c.popup ? 11 : 12));
    EXPECT_EQ(header->titleLabel()->textColor(), SdkResource::UIColor("pelto_gray600s"));
    EXPECT_EQ(header->titleLabel()->textAlignment(), uikit::NSTextAlignment::left);
    EXPECT_EQ(header->titleLabel()->numberOfLines(), 1);
    // Both side constraints of the strip sit at 999, just under UIKit's required priority of 1000.
    EXPECT_EQ(header->lineViewLeadingConstraint()->priority(), 999);
    EXPECT_EQ(header->lineViewTrailingConstraint()->priority(), 999);

    auto footer = SectionFooterView::create(c.identifier);
    EXPECT_EQ(footer->isPopupPicker(), c.popup);
    EXPECT_EQ(footer->contentView()->backgroundColor(), card);
    EXPECT_EQ(footer->lineView()->backgroundColor(), card);
    EXPECT_EQ(footer->lineViewLeadingConstraint()->priority(), 999);
  }
}

TEST_F(SectionViewsTest, HeaderStripFollowsTheLineAtTheNextLayoutPass) {
  struct Case {
    const char* identifier;
    double strip;     // height with the line shown
    double titleGap;  // below the strip
  };
  const Case cases[] = {{"_SectionHeader", 12, 15}, {"_PopupPickerSectionHeader", 8, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    auto header = SectionHeaderView::create(c.identifier);
    header->titleLabel()->setText("Friends");
    layOut(*header, 32);
    EXPECT_FALSE(header->shouldShowLine());
    EXPECT_TRUE(header->lineView()->line()->isHidden());
    // With the line hidden the strip is 0 high, so the title sits only the gap below the top: 15
    // full screen, 11 popup.
    EXPECT_EQ(header->lineView()->frame(), CGRect(0, 0, 375, 0));
    EXPECT_EQ(header->titleLabel()->frame().minY(), c.titleGap);
    EXPECT_NEAR(header->titleLabel()->frame().minX(), 16, 1e-9);
    EXPECT_EQ(header->titleLabel()->frame().height(), 12);

    // The line shows at once; the strip takes its height at the next pass.
    header->showLine();
    EXPECT_TRUE(header->shouldShowLine());
    EXPECT_FALSE(header->lineView()->line()->isHidden());
    // showLine() has changed the flag and the line but not the constraint yet, so the strip is
    // still 0 high.
    EXPECT_EQ(header->lineView()->frame().height(), 0);
    header->setNeedsLayout();
    header->layoutIfNeeded();
    EXPECT_EQ(header->lineView()->frame(), CGRect(0, 0, 375, c.strip));
    // The 0.5 pt line is centred in the strip, (12 - 0.5) / 2 = 5.75 full screen and (8 - 0.5) / 2
    // = 3.75 popup, inset 16 pt on each side.
    EXPECT_EQ(header->lineView()->line()->frame(), CGRect(16, (c.strip - 0.5) / 2, 343, 0.5));
    // For example 12 + 15 = 27 full screen and 8 + 11 = 19 popup.
    EXPECT_EQ(header->titleLabel()->frame().minY(), c.strip + c.titleGap);

    header->hideLine();
    header->setNeedsLayout();
    header->layoutIfNeeded();
    EXPECT_EQ(header->lineView()->frame().height(), 0);
    EXPECT_EQ(header->titleLabel()->frame().minY(), c.titleGap);
  }
}

TEST_F(SectionViewsTest, ReusedHeaderHasNoTitleAndNoLine) {
  auto header = SectionHeaderView::create("_SectionHeader");
  header->titleLabel()->setText("Favorites");
  header->showLine();
  layOut(*header, 44);
  // The title is 64.8 pt wide, the width of its text, because no constraint sets its width; its y
  // of 27 is the 12 pt strip plus the 15 pt gap.
  EXPECT_EQ(uikit::describe(*header),
            "SectionHeaderView frame=(0,0,375,44) reuseIdentifier=\"_SectionHeader\"\n"
            "  UIView frame=(0,0,375,44) background=#FFFFFFFF\n"
            "    LineView frame=(0,0,375,12) background=#FFFFFFFF\n"
            "      UIView frame=(16,5.75,343,0.5) background=#0000001A\n"
            "    UILabel frame=(16,27,64.8,12) background=#FFFFFFFF "
            "accessibilityTraits=staticText accessibilityElement text=\"Favorites\" font=12\n");

  // The extra pass is what brings the strip back to 0 after prepareForReuse() hides the line.
  header->prepareForReuse();
  header->setNeedsLayout();
  header->layoutIfNeeded();
  EXPECT_EQ(header->titleLabel()->text(), std::nullopt);
  EXPECT_FALSE(header->shouldShowLine());
  EXPECT_TRUE(header->lineView()->line()->isHidden());
  EXPECT_EQ(header->lineView()->frame().height(), 0);
}

TEST_F(SectionViewsTest, FooterShowsItsLineUntilReused) {
  for (const char* identifier : {"_SectionFooter", "_PopupPickerSectionFooter"}) {
    SCOPED_TRACE(identifier);
    auto footer = SectionFooterView::create(identifier);
    layOut(*footer, 8.5);
    EXPECT_FALSE(footer->lineView()->line()->isHidden());
    // Unlike the header's, the footer's strip is only 0.5 pt high and shows its line straight
    // after creation; the line fills the strip's height, inset 16 pt on each side.
    EXPECT_EQ(footer->lineView()->frame(), CGRect(0, 7.4, 375, 0.5));
    EXPECT_EQ(footer->lineView()->line()->frame(), CGRect(16, 0, 343, 0.5));

    footer->prepareForReuse();
    EXPECT_TRUE(footer->lineView()->line()->isHidden());
    // The line of a reused footer comes back through the strip's own showLine().
    footer->lineView()->showLine();
    EXPECT_FALSE(footer->lineView()->line()->isHidden());
  }
}

}  // namespace
}  // namespace quoba::dudaruv
