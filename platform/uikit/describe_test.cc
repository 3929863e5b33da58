/*
 * Checks describe() output against hand-written dumps, character for character. The tests cover
 * tree order, which fields appear only when they differ from a plain view, colours resolved for
 * each view's own traits, labels a view computes when asked, masked corner text and
 * describeNumber's rounding. Two local UIView subclasses supply custom attributes and a computed
 * label.
 */
#include "platform/uikit/describe.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace uikit {
namespace {

// A control-like view that adds its own attributes.
class SwitchView : public UIView {
 public:
  // The constructor is private (inherited through using), so std::make_shared cannot reach it, and
  // the object is built with new.
  static std::shared_ptr<SwitchView> create(const CGRect& frame) {
    return std::shared_ptr<SwitchView>(new SwitchView(frame));
  }

  // These pairs must appear after all standard fields, in this order. The title goes through
  // describeQuoted, so its quotes and newline are escaped in the dump.
  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override {
    out.emplace_back("title", describeQuoted("Say \"hi\"\n"));
    out.emplace_back("selected", "true");
  }

 private:
  using UIView::UIView;
};

TEST(DescribeTest, DumpsATreeOneLinePerView) {
  auto root = UIView::create(CGRect(0, 0, 375, 812));
  // The root has no style override, so the dump shows the first variant, white.
  root->setBackgroundColor(UIColor::dynamic(UIColor::white(), UIColor::black()));
  // 8.25 prints as is, and 343.3333333 rounds to 343.333.
  auto row = UIView::create(CGRect(16, 8.25, 343.3333333, 44));
  row->setAlpha(0.5);
  row->setTag(7);
  row->setHidden(true);
  auto toggle = SwitchView::create(CGRect(-2, 0, 51, 31));
  toggle->setAccessibilityLabel("Notify");
  toggle->setAccessibilityTraits(UIAccessibilityTraits::button | UIAccessibilityTraits::selected);
  toggle->setIsAccessibilityElement(true);
  // The dark override makes the toggle resolve the second variant, red at half alpha, printed
  // #FF000080.
  toggle->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
  toggle->setBackgroundColor(UIColor::dynamic(UIColor::white(), UIColor::rgb255(255, 0, 0, 0.5)));
  row->addSubview(toggle);
  root->addSubview(row);
  root->addSubview(UIView::create(CGRect(0, 100, 10, 10)));

  const std::string expected =
      "UIView frame=(0,0,375,812) background=#FFFFFFFF\n"
      "  UIView frame=(16,8.25,343.333,44) hidden alpha=0.5 tag=7\n"
      "    SwitchView frame=(-2,0,51,31) background=#FF000080 accessibilityLabel=\"Notify\" "
      "accessibilityTraits=button|selected accessibilityElement title=\"Say \\\"hi\\\"\\n\" "
      "selected=true\n"
      "  UIView frame=(0,100,10,10)\n";
  EXPECT_EQ(describe(*root), expected);
  // A second dump must match the first.
  EXPECT_EQ(describe(*root), expected);  // describing changes nothing

  // Lines follow the subview order.
  root->bringSubviewToFront(row);
  EXPECT_EQ(describe(*root),
            "UIView frame=(0,0,375,812) background=#FFFFFFFF\n"
            "  UIView frame=(0,100,10,10)\n"
            "  UIView frame=(16,8.25,343.333,44) hidden alpha=0.5 tag=7\n"
            "    SwitchView frame=(-2,0,51,31) background=#FF000080 accessibilityLabel=\"Notify\" "
            "accessibilityTraits=button|selected accessibilityElement title=\"Say \\\"hi\\\"\\n\" "
            "selected=true\n");
}

// A row that composes what it says from its texts when asked, as list rows
// do, and ignores the label set on it.
class ComposedRow : public UIView {
 public:
  static std::shared_ptr<ComposedRow> create(const CGRect& frame) {
    return std::shared_ptr<ComposedRow>(new ComposedRow(frame));
  }

  std::string nickname;
  std::string note;

  // Returns nothing without a nickname, whatever label was set, so no accessibilityLabel field is
  // printed.
  std::optional<std::string> accessibilityLabel() const override {
    if (nickname.empty()) return std::nullopt;
    return note.empty() ? nickname : nickname + ", " + note;
  }

 private:
  using UIView::UIView;
};

TEST(DescribeTest, ShowsComputedLabelsAndPartlyRoundedCorners) {
  auto card = UIView::create(CGRect(0, 0, 320, 480));
  card->layer()->setCornerRadius(10);
  card->layer()->setMaskedCorners(CACornerMask::layerMinXMaxYCorner |
                                  CACornerMask::layerMaxXMaxYCorner);
  auto row = ComposedRow::create(CGRect(0, 0, 320, 56));
  row->setAccessibilityLabel("set, not read");
  row->nickname = "Minji";
  card->addSubview(row);
  EXPECT_EQ(describe(*card),
            "UIView frame=(0,0,320,480) maskedCorners=layerMinXMaxYCorner|layerMaxXMaxYCorner\n"
            "  ComposedRow frame=(0,0,320,56) accessibilityLabel=\"Minji\"\n");

  // What the row says follows its texts at the time of the dump.
  row->note = "Not receiving messages";
  // An empty mask prints "none".
  row->layer()->setMaskedCorners({});
  // The card's full mask drops its field from the line.
  card->layer()->setMaskedCorners(CACornerMask::all);
  EXPECT_EQ(describe(*card),
            "UIView frame=(0,0,320,480)\n"
            "  ComposedRow frame=(0,0,320,56) maskedCorners=none "
            "accessibilityLabel=\"Minji, Not receiving messages\"\n");
  row->nickname.clear();
  // Describing the row alone puts it at depth 0, so it has no indent.
  EXPECT_EQ(describe(*row), "ComposedRow frame=(0,0,320,56) maskedCorners=none\n");
}

TEST(DescribeTest, WritesNumbersCompactly) {
  // 2/3 gives 666.67 thousandths, which rounds to 667. ±0.0004 rounds to zero and prints without a
  // sign. 1e20 takes the whole-number path.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {16, "16"},
      {0.5, "0.5"},
      {1.0 / 3, "0.333"},
      {2.0 / 3, "0.667"},
      {-1.25, "-1.25"},
      {0.0004, "0"},
      {-0.0004, "0"},
      {1e-3, "0.001"},
      {1234567.8905, "1234567.891"},
      {1e20, "100000000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(describeNumber(value), text) << value;
}

}  // namespace
}  // namespace uikit
