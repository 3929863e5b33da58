/*
 * Tests SearchTextField. Each rectangle is checked against the base class's rectangle for the same
 * bounds and against worked numbers. The field is laid out inside a bar the way the screens do it,
 * its clear button is reached by key, and a draw call checks that text ink stays inside the inset
 * area.
 */
#include "friend/ui/search_text_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/uikit/describe.h"
#include "platform/uikit/graphics_context.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UITextField;
using uikit::UITextFieldViewMode;

// The cases vary the bounds (offset, zero, narrower than the 30 pt of insets), the clear-button
// mode and the text. The rule must hold whatever rectangle the platform gives.
TEST(SearchTextFieldTest, RectanglesFollowThePlatformsWithTheFieldsInsets) {
  const struct {
    const char* name;
    CGRect bounds;
    UITextFieldViewMode clearMode;
    const char* text;
  } cases[] = {
      {"plain", CGRect(0, 0, 300, 36), UITextFieldViewMode::never, ""},
      {"clear button shown", CGRect(0, 0, 300, 36), UITextFieldViewMode::always, "가"},
      {"offset bounds", CGRect(5, 3, 120, 20), UITextFieldViewMode::always, "ab"},
      {"zero frame", CGRect(), UITextFieldViewMode::always, ""},
      {"narrower than the insets", CGRect(0, 0, 20, 10), UITextFieldViewMode::never, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto field = SearchTextField::create(c.bounds);
    field->setClearButtonMode(c.clearMode);
    field->setText(std::string(c.text));
    const CGRect b = c.bounds;
    // The platform's rectangles for the same bounds are the base class's.
    const CGRect clear = field->UITextField::clearButtonRect(b);
    EXPECT_EQ(field->clearButtonRect(b), clear.offsetBy(-6, 0));
    const CGRect text = field->UITextField::textRect(b);
    // The 30 is the left inset of 14 plus the right inset of 16.
    const CGRect expected(text.minX() + 14, text.minY(), text.size.width - 30, text.size.height);
    EXPECT_EQ(field->textRect(b), expected);
    const CGRect editing = field->UITextField::editingRect(b);
    EXPECT_EQ(field->editingRect(b), CGRect(editing.minX() + 14, editing.minY(),
                                            editing.size.width - 30, editing.size.height));
  }
}

TEST(SearchTextFieldTest, KnownRectangles) {
  auto field = SearchTextField::create(CGRect(0, 0, 300, 36));
  // These numbers mean the platform's text rectangle for (0,0,300,36) is the whole bounds, giving
  // x 0+14 and width 300−30=270. The clear button lands at 275, so the platform placed it at 281,
  // flush with the right edge (281+19=300).
  EXPECT_EQ(field->textRect(field->bounds()), CGRect(14, 0, 270, 36));
  EXPECT_EQ(field->editingRect(field->bounds()), CGRect(14, 0, 270, 36));
  EXPECT_EQ(field->clearButtonRect(field->bounds()), CGRect(275, 8.5, 19, 19));
  // A zero frame gives a negative width, passed on unclamped.
  auto zero = SearchTextField::create();
  // Worked case: zero bounds give x 0+14 and width 0−30=−30.
  EXPECT_EQ(zero->textRect(zero->bounds()), CGRect(14, 0, -30, 0));
}

TEST(SearchTextFieldTest, LaidOutInASearchBarLikeTheScreensDo) {
  auto bar = uikit::UIView::create(CGRect(0, 0, 375, 50));
  auto field = SearchTextField::create();
  field->setTranslatesAutoresizingMaskIntoConstraints(false);
  bar->addSubview(field);
  uikit::NSLayoutConstraint::activate({
      field->topAnchor().constraint(bar->topAnchor(), 7),
      field->leadingAnchor().constraint(bar->leadingAnchor(), 16),
      field->trailingAnchor().constraint(bar->trailingAnchor(), -16),
      field->heightAnchor().constraintEqualToConstant(36),
  });
  field->setClearButtonMode(UITextFieldViewMode::always);
  field->setAttributedPlaceholder(
      uikit::NSAttributedString{"이름 검색", uikit::UIColor::rgb255(128, 128, 128), std::nullopt});
  bar->layoutIfNeeded();
  // Insets of 16 on each side of a 375-wide bar give 375−32=343, at top 7 with the height of 36.
  EXPECT_EQ(field->frame(), CGRect(16, 7, 343, 36));
  // The mode is `always`, yet the button is expected to stay hidden while the text is empty and to
  // show once text is typed.
  EXPECT_TRUE(field->clearButton()->isHidden());
  EXPECT_NE(uikit::describe(*bar).find("placeholder=\"이름 검색\""), std::string::npos);

  field->simulateTyping("ㄱㄴ");
  bar->layoutIfNeeded();
  EXPECT_FALSE(field->clearButton()->isHidden());
  // 343−19−6=318: the platform's button sits flush right at 324, and the field moves it 6 pt left.
  EXPECT_EQ(field->clearButton()->frame(), CGRect(343 - 19 - 6, 8.5, 19, 19));
  EXPECT_TRUE(field->simulateClear());
  EXPECT_EQ(field->text(), "");
}

TEST(SearchTextFieldTest, ClearButtonStyledThroughItsKeyOrLeftAlone) {
  auto field = SearchTextField::create();
  const uikit::UIImage icon = uikit::UIImage::filled(uikit::UIColor::black(), {10, 10});
  // The screens' rule: style the button only when the key yields a button.
  auto style = [&](const std::string& key) {
    // An unknown key yields no button, so the cast gives null and the styling is skipped.
    auto button = std::dynamic_pointer_cast<uikit::UIButton>(field->viewForKey(key));
    if (!button) return false;
    button->setImage(icon.withRenderingMode(uikit::UIImageRenderingMode::alwaysTemplate),
                     uikit::UIControl::State::normal);
    button->setTintColor(uikit::UIColor::white());
    return true;
  };
  EXPECT_FALSE(style("_clearButtonMissing"));
  // After the failed lookup the clear button still has no image.
  EXPECT_EQ(field->clearButton()->currentImage(), std::nullopt);
  EXPECT_TRUE(style("_clearButton"));
  EXPECT_EQ(field->clearButton()->currentImage()->renderingMode(),
            uikit::UIImageRenderingMode::alwaysTemplate);
}

// The field is 100 wide, so the inset area runs from column 14 to column 84 (100−30=70 wide).
// Twenty W's are more than that, and no ink may fall outside those columns.
TEST(SearchTextFieldTest, TextIsDrawnInsideTheInsetArea) {
  auto field = SearchTextField::create(CGRect(0, 0, 100, 30));
  field->setTextColor(uikit::UIColor::black());
  field->setText("WWWWWWWWWWWWWWWWWWWW");
  uikit::CGContext context({100, 30}, 1, uikit::UITraitCollection());
  field->draw(context, field->bounds());
  auto inkInColumns = [&](int from, int to) {
    for (int x = from; x < to; ++x)
      for (int y = 0; y < 30; ++y)
        if (context.pixelAt(x, y).a > 0) return true;
    return false;
  };
  EXPECT_FALSE(inkInColumns(0, 14));
  EXPECT_TRUE(inkInColumns(14, 84));
  EXPECT_FALSE(inkInColumns(84, 100));
}

}  // namespace
}  // namespace quoba::dudaruv
