/*
 * Tests UILabel against a fake text measurer: intrinsic size from text, font and line limit;
 * wrapping within a given width; Auto Layout picking up size changes; the attributes it describes;
 * and its defaults and drawing colours. Each test makes its own label, so no state carries from
 * one test to the next. Expected sizes follow from the measurer's two factors and the point size,
 * as the worked numbers below show.
 */
#include "platform/uikit/label.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/uikit/graphics_context.h"

namespace uikit {
namespace {

// The fake measurer: a Latin character is 0.6 x the point size wide, a line
// 1.2 x the point size high.

TEST(UILabelTest, IntrinsicSizeIsTheMeasuredText) {
  auto label = UILabel::create();
  EXPECT_EQ(label->intrinsicContentSize(), (CGSize{0, 0}));  // no text
  label->setText("");
  EXPECT_EQ(label->intrinsicContentSize(), (CGSize{0, 0}));
  label->setText("Hello");
  label->setFont(UIFont::systemFont(10));
  // "Hello" is 5 characters × 0.6 × 10 = 30 wide, and one line is 1.2 × 10 = 12 high.
  EXPECT_EQ(label->intrinsicContentSize(), (CGSize{30, 12}));
  EXPECT_EQ(label->font().pointSize(), 10);

  // One line by default: a second paragraph is cut off with an ellipsis.
  label->setText("ab\ncd");
  // With the default limit of one line, only the first line counts, so the height stays at 12.
  EXPECT_EQ(label->intrinsicContentSize().height, 12);
  label->setNumberOfLines(0);
  // With no line limit, "ab" and "cd" are each 2 × 6 = 12 wide, and two lines are 2 × 12 = 24
  // high.
  EXPECT_EQ(label->intrinsicContentSize(), (CGSize{12, 24}));
}

TEST(UILabelTest, WrapsWithinAWidthUnderTheLineLimit) {
  auto label = UILabel::create();
  label->setFont(UIFont::systemFont(10));  // 6 points a character
  label->setText("aaa bbb ccc");
  label->setNumberOfLines(0);
  // "aaa bbb" is 42 wide; adding " ccc" would make 66.
  EXPECT_EQ(label->sizeThatFits({50, 1000}), (CGSize{42, 24}));
  EXPECT_EQ(label->sizeThatFits({0, 0}), (CGSize{66, 12}));  // no width limit
  label->setNumberOfLines(1);
  EXPECT_EQ(label->sizeThatFits({50, 1000}).height, 12);
  label->setNumberOfLines(2);
  label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
  // A width of 20 fits one 18-wide word per line; the two-line limit keeps "aaa" and "bbb", so the
  // height is 24.
  EXPECT_EQ(label->sizeThatFits({20, 1000}), (CGSize{18, 24}));  // "ccc" cut off
}

TEST(UILabelTest, TextFontAndLineChangesReachTheLayout) {
  auto root = UIView::create(CGRect(0, 0, 300, 300));
  auto label = UILabel::create();
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(label);
  NSLayoutConstraint::activate({label->leadingAnchor().constraint(root->leadingAnchor(), 10),
                                label->topAnchor().constraint(root->topAnchor(), 20)});
  label->setText("abcd");
  root->layoutIfNeeded();
  // The origin comes from the constraints (10, 20); the size is "abcd" at the default 17 points: 4
  // × 0.6 × 17 = 40.8 wide and 1.2 × 17 = 20.4 high.
  EXPECT_EQ(label->frame(), CGRect(10, 20, 40.8, 20.4));  // system font 17

  // Each change must alter the intrinsic size; the loop then checks that the constraint-driven
  // frame follows it.
  const std::vector<std::pair<const char*, void (*)(UILabel&)>> changes = {
      {"text", [](UILabel& l) { l.setText("abcdabcd"); }},
      {"font", [](UILabel& l) { l.setFont(UIFont::systemFont(30)); }},
      {"lines",
       [](UILabel& l) {
         // Two paragraphs under the default one-line limit measure one line high; raising the
         // limit to two doubles the height.
         l.setText("ab\ncd");
         l.setNumberOfLines(2);
       }},
  };
  for (const auto& [name, change] : changes) {
    const CGRect before = label->frame();
    change(*label);
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().size, label->intrinsicContentSize()) << name;
    // A change that left the measured size as it was would fail here, even if the layout were
    // correct.
    EXPECT_NE(label->frame(), before) << name;
  }
}

TEST(UILabelTest, DescribesTextAndFont) {
  auto label = UILabel::create();
  std::vector<std::pair<std::string, std::string>> out;
  label->describeAttributes(out);
  // With no text and the default font, nothing is appended.
  EXPECT_TRUE(out.empty());

  label->setText("");
  label->describeAttributes(out);
  // Empty text is still described, quoted, and the default font is still left out.
  EXPECT_EQ(out, (std::vector<std::pair<std::string, std::string>>{{"text", "\"\""}}));

  out.clear();
  label->setText("Say \"hi\"");
  label->setFont(UIFont::systemFont(12.5, UIFontWeight::bold));
  label->describeAttributes(out);
  // The text is quoted with its inner quotes backslash-escaped; the 12.5-point bold font is listed
  // after it.
  EXPECT_EQ(out, (std::vector<std::pair<std::string, std::string>>{{"text", "\"Say \\\"hi\\\"\""},
                                                                   {"font", "12.5 bold"}}));
}

TEST(UILabelTest, DefaultsAndDrawingWithTheLabelsOwnTraits) {
  auto label = UILabel::create(CGRect(0, 0, 80, 40));
  EXPECT_EQ(label->font(), UIFont::systemFont(17));
  EXPECT_EQ(label->textColor(), UIColor::black());
  EXPECT_EQ(label->numberOfLines(), 1);
  EXPECT_EQ(label->lineBreakMode(), NSLineBreakMode::byTruncatingTail);
  EXPECT_EQ(label->textAlignment(), NSTextAlignment::natural);
  EXPECT_FALSE(label->isUserInteractionEnabled());
  EXPECT_TRUE(label->isAccessibilityElement());

  label->setTextColor(UIColor(0, 0, 1));
  // Clearing the colour brings back the default black.
  label->setTextColor(std::nullopt);
  EXPECT_EQ(label->textColor(), UIColor::black());

  // Light blue, dark red; the label is dark, the context light.
  label->setTextColor(UIColor::dynamic(UIColor(0, 0, 1), UIColor(1, 0, 0)));
  label->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
  label->setFont(UIFont::systemFont(30, UIFontWeight::bold));
  label->setText("MMM");
  // The context is light but the label overrides itself to dark, so the dynamic colour must
  // resolve for the label's own traits: red, not blue.
  CGContext context({80, 40}, 1, {UIUserInterfaceStyle::light});
  label->draw(context, label->bounds());
  int red = 0;
  int blue = 0;
  for (int y = 0; y < context.pixelHeight(); ++y) {
    for (int x = 0; x < context.pixelWidth(); ++x) {
      const auto p = context.pixelAt(x, y);
      // An alpha above 128 and a dominant channel count a pixel as clearly red or blue, so
      // antialiased edges do not matter.
      if (p.a > 128 && p.r > 200 && p.b < 50) ++red;
      if (p.a > 128 && p.b > 200 && p.r < 50) ++blue;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(blue, 0);
}

}  // namespace
}  // namespace uikit
