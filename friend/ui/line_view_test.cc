/*
 * Checks three things about the separator strip: its colours per variant, the line's geometry once
 * constraints lay out the strip, and that showing or hiding the line changes nothing else. place()
 * builds the container-and-strip pair the geometry tests use. It pins all four strip edges and
 * runs one layout pass.
 */
#include "friend/ui/line_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "friend/api/sdk_resource.h"
#include "platform/uikit/layout_constraint.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::NSLayoutConstraint;
using uikit::UIView;

// A strip placed in a container of `width` x `height` by constraints.
struct PlacedStrip {
  std::shared_ptr<UIView> container;
  std::shared_ptr<LineView> strip;
};

// Turning off the strip's autoresizing translation is the placer's job, not the strip's, so it
// happens here before the edge constraints.
PlacedStrip place(double width, double height, bool popup = false) {
  PlacedStrip placed{UIView::create(CGRect(0, 0, width, height)),
                     LineView::create(CGRect(), popup)};
  placed.container->addSubview(placed.strip);
  placed.strip->setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({
      placed.strip->leadingAnchor().constraint(placed.container->leadingAnchor()),
      placed.strip->trailingAnchor().constraint(placed.container->trailingAnchor()),
      placed.strip->topAnchor().constraint(placed.container->topAnchor()),
      placed.strip->bottomAnchor().constraint(placed.container->bottomAnchor()),
  });
  placed.container->layoutIfNeeded();
  return placed;
}

TEST(LineViewTest, VariantsTakeTheirCardColoursOnce) {
  const auto white = SdkResource::UIColor("pelto_white000s");
  const auto popupGray = SdkResource::UIColor("pelto_gray001s");
  const auto lineGray = SdkResource::UIColor("pelto_gray150a");
  ASSERT_TRUE(white && popupGray && lineGray);

  auto fullScreen = LineView::create(CGRect());
  EXPECT_EQ(fullScreen->isPopupPicker(), false);
  EXPECT_EQ(fullScreen->backgroundColor(), white);
  EXPECT_EQ(fullScreen->line()->backgroundColor(), lineGray);
  // Changing the variant after creation must leave the colour chosen at creation.
  fullScreen->setIsPopupPicker(true);
  EXPECT_EQ(fullScreen->backgroundColor(), white);

  auto popup = LineView::create(CGRect(), true);
  EXPECT_EQ(popup->backgroundColor(), popupGray);
  EXPECT_EQ(popup->line()->backgroundColor(), lineGray);
}

TEST(LineViewTest, LineStaysCentredHalfPointHighAndInset) {
  struct Case {
    double width, height;
    CGRect line;
  };
  // Worked case: width 375, height 12 puts the line at x 16, width 375 - 2 * 16 = 343, y (12 -
  // 0.5) / 2 = 5.75. A 0.5 pt high strip leaves y 0.
  const Case cases[] = {
      {375, 12, CGRect(16, 5.75, 343, 0.5)},
      {320, 0.5, CGRect(16, 0, 288, 0.5)},
      {100, 40, CGRect(16, 19.75, 68, 0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    PlacedStrip placed = place(c.width, c.height);
    EXPECT_EQ(placed.strip->frame(), CGRect(0, 0, c.width, c.height));
    EXPECT_EQ(placed.strip->line()->frame(), c.line);
  }
  // A strip made on its own: only the line has translation off, and the line is its only subview.
  auto strip = LineView::create(CGRect());
  EXPECT_FALSE(strip->line()->translatesAutoresizingMaskIntoConstraints());
  EXPECT_TRUE(strip->translatesAutoresizingMaskIntoConstraints());
  EXPECT_EQ(strip->subviews().size(), 1u);
}

TEST(LineViewTest, ShowAndHideChangeOnlyTheLine) {
  PlacedStrip placed = place(375, 12, true);
  LineView& strip = *placed.strip;
  const auto background = strip.backgroundColor();
  EXPECT_TRUE(strip.line()->isHidden());
  EXPECT_FALSE(strip.isHidden());

  // Hiding an already hidden line and showing it twice must not toggle: each call sets the state
  // outright.
  strip.hideLine();
  EXPECT_TRUE(strip.line()->isHidden());
  strip.showLine();
  strip.showLine();
  EXPECT_FALSE(strip.line()->isHidden());
  strip.hideLine();
  EXPECT_TRUE(strip.line()->isHidden());

  // A further layout pass confirms that the line's visibility moved neither the strip's frame nor
  // its background.
  placed.container->layoutIfNeeded();
  EXPECT_EQ(strip.frame(), CGRect(0, 0, 375, 12));
  EXPECT_EQ(strip.backgroundColor(), background);
}

}  // namespace
}  // namespace quoba::dudaruv
