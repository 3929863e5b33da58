/*
 * Checks the image view's intrinsic size as the image, highlighted image and flag change, and that
 * a new image reaches layout. Also checks where each content mode places a 20 x 10 image in an 80
 * x 80 view, that template images draw in the tint colour, and the attribute pairs the view
 * describes.
 */
#include "platform/uikit/image_view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/graphics_context.h"

namespace uikit {
namespace {

TEST(UIImageViewTest, IntrinsicSizeFollowsTheShownImage) {
  auto view = UIImageView::create();
  EXPECT_EQ(view->intrinsicContentSize(),
            (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
  view->setImage(UIImage::filled(UIColor::black(), {20, 10}, 2));
  EXPECT_EQ(view->intrinsicContentSize(), (CGSize{20, 10}));
  view->setHighlightedImage(UIImage::filled(UIColor::black(), {8, 8}));
  // Not highlighted yet, so the highlighted image does not affect the size.
  EXPECT_EQ(view->intrinsicContentSize(), (CGSize{20, 10}));
  view->setHighlighted(true);
  EXPECT_EQ(view->intrinsicContentSize(), (CGSize{8, 8}));
  view->setHighlightedImage(std::nullopt);  // highlighted without its own image
  // The flag is still set, but the size falls back to the normal image.
  EXPECT_EQ(view->intrinsicContentSize(), (CGSize{20, 10}));

  // A new image reaches the layout.
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  // This lets only the constraints below and the intrinsic size decide the frame.
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(view);
  // Only leading and top are pinned, so the width and height come from the intrinsic size.
  NSLayoutConstraint::activate({view->leadingAnchor().constraint(root->leadingAnchor()),
                                view->topAnchor().constraint(root->topAnchor())});
  root->layoutIfNeeded();
  EXPECT_EQ(view->frame(), CGRect(0, 0, 20, 10));
  // setImage invalidates the intrinsic size, so the next layout pass picks up 30 x 40.
  view->setImage(UIImage::filled(UIColor::black(), {30, 40}));
  root->layoutIfNeeded();
  EXPECT_EQ(view->frame(), CGRect(0, 0, 30, 40));
}

TEST(UIImageViewTest, ContentModesPlaceTheImage) {
  // A 20 x 10 image in an 80 x 80 view.
  struct Case {
    UIViewContentMode mode;
    CGRect rect;
  };
  const Case cases[] = {
      {UIViewContentMode::scaleToFill, CGRect(0, 0, 80, 80)},
      {UIViewContentMode::scaleAspectFit, CGRect(0, 20, 80, 40)},
      {UIViewContentMode::scaleAspectFill, CGRect(-40, 0, 160, 80)},
      {UIViewContentMode::center, CGRect(30, 35, 20, 10)},
      {UIViewContentMode::top, CGRect(30, 0, 20, 10)},
      {UIViewContentMode::bottomRight, CGRect(60, 70, 20, 10)},
  };
  // The frame origin (5, 5) does not shift the expected rects, which are in bounds coordinates.
  // For center, (80 - 20) / 2 = 30 and (80 - 10) / 2 = 35.
  auto view = UIImageView::create(CGRect(5, 5, 80, 80));
  EXPECT_EQ(view->contentRectForImage(), std::nullopt);
  view->setImage(UIImage::filled(UIColor::black(), {20, 10}));
  for (const Case& c : cases) {
    view->setContentMode(c.mode);
    // The mode's number is printed with a failing case to identify it.
    EXPECT_EQ(view->contentRectForImage(), c.rect) << static_cast<int>(c.mode);
  }
  // An empty view shrinks a fitted image to nothing rather than failing.
  view->setFrame(CGRect());
  view->setContentMode(UIViewContentMode::scaleAspectFit);
  // Both ratios are 0 / 20 and 0 / 10, so the scale is 0 and the image collapses to a point at the
  // centre (0, 0).
  EXPECT_EQ(view->contentRectForImage(), CGRect(0, 0, 0, 0));
}

TEST(UIImageViewTest, DrawsTemplateImagesInTheTint) {
  auto view = UIImageView::create(CGRect(0, 0, 10, 10));
  view->setTintColor(UIColor(0, 0, 1));
  // Center keeps the 4 x 4 image at (3, 3) to (7, 7), so pixel (5, 5) is inside it and pixel (1,
  // 1) is outside.
  view->setContentMode(UIViewContentMode::center);
  view->setImage(UIImage::filled(UIColor(1, 0, 0), {4, 4}));
  {
    CGContext context({10, 10}, 1, {});
    view->draw(context, view->bounds());
    const auto p = context.pixelAt(5, 5);
    // Automatic rendering keeps the image's own red.
    EXPECT_EQ((std::vector{p.r, p.g, p.b, p.a}), (std::vector{255, 0, 0, 255}));
    EXPECT_EQ(context.pixelAt(1, 1).a, 0);  // outside the centred image
  }
  // Same pixels, but template rendering now draws them in the blue tint.
  view->setImage(view->image()->withRenderingMode(UIImageRenderingMode::alwaysTemplate));
  {
    CGContext context({10, 10}, 1, {});
    view->draw(context, view->bounds());
    const auto p = context.pixelAt(5, 5);
    EXPECT_EQ((std::vector{p.r, p.g, p.b, p.a}), (std::vector{0, 0, 255, 255}));
  }
}

TEST(UIImageViewTest, DescribesTheImage) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  auto view = UIImageView::create();
  // A new image view has user interaction off.
  EXPECT_FALSE(view->isUserInteractionEnabled());
  Pairs out;
  view->describeAttributes(out);
  // A default view adds only the image entry here.
  EXPECT_EQ(out, (Pairs{{"image", "none"}}));
  out.clear();
  view->setImage(UIImage::filled(UIColor::black(), {24, 12.5}, 2)
                     .withRenderingMode(UIImageRenderingMode::alwaysTemplate));
  // Highlighted with no highlighted image: the normal image is still described, and
  // highlighted="true" comes last.
  view->setHighlighted(true);
  view->describeAttributes(out);
  EXPECT_EQ(
      out,
      (Pairs{{"image", "24x12.5"}, {"renderingMode", "alwaysTemplate"}, {"highlighted", "true"}}));

  out.clear();
  view->setHighlighted(false);
  // A resizable image adds its cap insets as top, left, bottom, right.
  view->setImage(UIImage::filled(UIColor::black(), {16, 16}).resizableImage({7, 0, 7.5, 0}));
  view->describeAttributes(out);
  EXPECT_EQ(
      out, (Pairs{{"image", "16x16"}, {"renderingMode", "automatic"}, {"capInsets", "7,0,7.5,0"}}));
}

}  // namespace
}  // namespace uikit
