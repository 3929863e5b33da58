/*
 * Checks the select-all row in both variants. For each state the tests confirm the title text, the
 * mark, the accessibility label, the font and the exact frame of every subview after layout, and
 * they compare dumps against golden files. Other tests check that a tap anywhere on the row
 * reaches the one action without changing its state, and that the row reads as a single button
 * whose label follows the title and the language. The last test checks that getTextLabelWidth()
 * never goes below zero. Every row is made through placed(), which lays it out in a fresh root
 * first.
 */
#include "friend/screens/friend/select_all_button_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/data/hangul.h"
#include "platform/foundation/locale.h"
#include "testing/picker_rows_test_support.h"
#include "testing/test_main/golden_file.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIFont;
using uikit::UIUserInterfaceStyle;

class SelectAllButtonViewTest : public LayoutCheckedTest {
 protected:
  // A row as the screen gives it: 375 wide, 48 high (popup 38), in a root.
  std::shared_ptr<SelectAllButtonView> placed(bool popup, double width = 375) {
    // Each call makes a fresh root, so every case in a loop starts with its own row;
    // layoutIfNeeded() resolves the constraints before any frame is read.
    root_ = uikit::UIView::create(CGRect(0, 0, width, 100));
    auto row = SelectAllButtonView::create(CGRect(0, 0, width, popup ? 38 : 48), popup);
    root_->addSubview(row);
    root_->layoutIfNeeded();
    return row;
  }

  std::shared_ptr<uikit::UIView> root_;
};

TEST_F(SelectAllButtonViewTest, StatesOfEachVariant) {
  struct Case {
    bool popup;
    bool on;
    const char* key;
    const char* mark;
    double font;
    double leading;
    double titleHeight;
    double icon;
    double markSide;
  };
  // Full screen off, for example, expects the title at y (48 - 16) / 2 = 16 and the mark at x 375
  // - 16 - 22 = 337; the popup cases give 11.75 and 341.
  const Case cases[] = {
      {false, false, "select_all", "off tint=#00000033", 13, 16, 16, 14, 22},
      {false, true, "deselect_all", "check tint=#FAC600FF", 13, 16, 16, 14, 22},
      {true, false, "select_all", "off tint=#00000033", 12, 14, 14.5, 12, 18},
      {true, true, "deselect_all", "check tint=#FAC600FF", 12, 14, 14.5, 12, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.popup << " " << c.on);
    auto row = placed(c.popup);
    const double height = c.popup ? 38 : 48;
    if (c.on) row->selectAllButtonOn();
    // Laid out again, because selectAllButtonOn() changed only the width constant.
    root_->layoutIfNeeded();

    const auto title = SdkResource::LocalizedString(c.key);
    EXPECT_EQ(row->titleLabel()->text(), title);
    EXPECT_EQ(row->selectedButtonStatus(),
              c.on ? SelectButtonStatus::selected : SelectButtonStatus::off);
    EXPECT_EQ(selectMarkSummary(*row->selectButtonImageView()), c.mark);
    EXPECT_EQ(row->accessibilityLabel(), title);

    const UIFont font = UIFont::systemFont(c.font);
    EXPECT_EQ(row->titleLabel()->font(), font);
    // The expected width is measured with the same font and padding, so it holds for whatever text
    // the strings table gives.
    const double titleWidth = getLabelWidth(*title, font) + 2;
    EXPECT_DOUBLE_EQ(row->titleLabelWidthAnchorConstraint()->constant(), titleWidth);
    EXPECT_EQ(row->titleLabel()->frame(),
              CGRect(c.leading, (height - c.titleHeight) / 2, titleWidth, c.titleHeight));
    // The icon starts 3 after the title's right edge, at 16 + width + 3 in full screen, centred at
    // y (48 - 14) / 2 = 17.
    EXPECT_EQ(row->iconImageView()->frame(),
              CGRect(c.leading + titleWidth + 3, (height - c.icon) / 2, c.icon, c.icon));
    EXPECT_EQ(row->selectButtonImageView()->frame(),
              CGRect(375 - 16 - c.markSide, (height - c.markSide) / 2, c.markSide, c.markSide));
    EXPECT_EQ(row->selectButton()->frame(), CGRect(0, 0, 375, height));
    // The button must be the last subview, so that it lies on top and takes every tap.
    EXPECT_EQ(row->subviews().back(), row->selectButton());

    // Back off: the width follows the shorter title again.
    row->selectAllButtonOff();
    root_->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(row->titleLabel()->frame().width(),
                     getLabelWidth(*SdkResource::LocalizedString("select_all"), font) + 2);
    EXPECT_EQ(row->selectedButtonStatus(), SelectButtonStatus::off);
  }
}

TEST_F(SelectAllButtonViewTest, GoldenDumpOfEachState) {
  struct Case {
    const char* golden;
    bool popup;
    bool on;
    UIUserInterfaceStyle style;
  };
  const Case cases[] = {
      {"select_all_off", false, false, UIUserInterfaceStyle::light},
      {"select_all_on_dark", false, true, UIUserInterfaceStyle::dark},
      {"select_all_popup_on", true, true, UIUserInterfaceStyle::light},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    auto row = placed(c.popup);
    row->setOverrideUserInterfaceStyle(c.style);
    if (c.on) row->selectAllButtonOn();
    root_->layoutIfNeeded();
    // Each dump is compared with its named golden file next to this source, which covers the dark
    // style and the popup as well as the default.
    EXPECT_TRUE(quoba::testing::matchesGoldenFile(rowDump(*row, *row->selectButtonImageView()),
                                                  __FILE__, c.golden));
  }
}

TEST_F(SelectAllButtonViewTest, EveryTapAnywhereOnTheRowSendsTheActionOnce) {
  auto row = placed(false);
  int taps = 0;
  row->setSelectAllButtonAction(this, [&](uikit::UIControl&) { ++taps; });
  // A direct tap on the button fires the action exactly once.
  EXPECT_TRUE(row->selectButton()->simulateTap());
  EXPECT_EQ(taps, 1);
  // On the title, the icon and the mark: the button above them takes it.
  for (const auto& view : {std::static_pointer_cast<uikit::UIView>(row->titleLabel()),
                           std::static_pointer_cast<uikit::UIView>(row->iconImageView()),
                           std::static_pointer_cast<uikit::UIView>(row->selectButtonImageView())}) {
    // Each centre is converted into the root's coordinates, because the hit test is asked of the
    // root.
    const uikit::CGPoint point =
        view->convertTo(uikit::CGPoint{view->bounds().midX(), view->bounds().midY()}, root_.get());
    EXPECT_EQ(root_->hitTest(point), row->selectButton());
  }
  // The tap changes nothing by itself.
  EXPECT_EQ(row->selectedButtonStatus(), SelectButtonStatus::off);
}

TEST_F(SelectAllButtonViewTest, ReadsAsOneButtonWithTheTitle) {
  auto row = placed(false);
  EXPECT_TRUE(row->isAccessibilityElement());
  EXPECT_EQ(row->accessibilityTraits(), uikit::UIAccessibilityTraits::button);
  for (const auto& view : row->subviews()) EXPECT_FALSE(view->isAccessibilityElement());
  // A label set from outside has no effect; the title text is returned instead.
  row->setAccessibilityLabel("written from outside");
  EXPECT_EQ(row->accessibilityLabel(), "Select All");
  row->titleLabel()->setText(std::nullopt);
  // With no title, the label is an empty string, not nullopt.
  EXPECT_EQ(row->accessibilityLabel(), "");

  // The Korean interface reads its own texts.
  foundation::Locale::setPreferredLanguagesForTesting(std::vector<std::string>{"ko"});
  // After the language switch, turning the row on reloads its title from the Korean strings, and
  // the label reads that title.
  row->selectAllButtonOn();
  EXPECT_EQ(row->accessibilityLabel(), "전체 해제");
}

TEST_F(SelectAllButtonViewTest, TitleWidthIsNeverNegative) {
  const UIFont font = UIFont::systemFont(13);
  struct Case {
    std::optional<std::string> text;
    std::optional<UIFont> font;
    std::optional<double> maxWidth;
    double width;
  };
  // A cap of 20 gives 22 after padding, and -40 would go negative, so it is clamped to 0. A
  // missing text or font gives 0, but empty text still gets the 2 of padding.
  const Case cases[] = {
      {"Select All", font, std::nullopt, getLabelWidth("Select All", font) + 2},
      {"Select All", font, 20, 22},
      {"Select All", font, -40, 0},
      {std::nullopt, font, std::nullopt, 0},
      {"Select All", std::nullopt, std::nullopt, 0},
      {"", font, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SelectAllButtonView::getTextLabelWidth(c.text, c.font, c.maxWidth), c.width)
        << c.text.value_or("(none)") << " " << c.maxWidth.value_or(0);
  }
}

}  // namespace
}  // namespace quoba::dudaruv
