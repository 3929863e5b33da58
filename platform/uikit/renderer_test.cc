/*
 * Builds small view trees, renders them with render() or renderPNG(), and checks single pixels of
 * the returned context or of a PNG read back from a temporary file. Most tests render once, change
 * one property, and render again, so each case depends on the state left by the one before.
 * PaintingView supplies a draw() for images and text. rootWith() gives an opaque white backdrop.
 * Where a root has no background, pixels nothing drew read as fully transparent (0, 0, 0, 0).
 * Expected values allow 2 units per channel.
 */
#include "platform/uikit/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/image_view.h"
#include "platform/uikit/screen.h"

namespace uikit {
namespace {

// Each channel may differ from the expected value by up to 2, so rounded blends still match (half
// alpha can come out as 127 or 128). On failure the listener prints the actual pixel.
MATCHER_P4(IsPixel, r, g, b, a, "") {
  const auto near = [](int x, int y) { return x >= y - 2 && x <= y + 2; };
  *result_listener << "pixel (" << arg.r << "," << arg.g << "," << arg.b << "," << arg.a << ")";
  return near(arg.r, r) && near(arg.g, g) && near(arg.b, b) && near(arg.a, a);
}

const UIColor kRed(1, 0, 0);
const UIColor kBlue(0, 0, 1);
const UIColor kWhite = UIColor::white();

// A view that paints an image (with its tint) or a text, as image views and
// labels do from their draw().
class PaintingView : public UIView {
 public:
  // The constructors are private (the using-declaration sits under private:), so create() is the
  // only way to make one, and it comes back shared like other views.
  static std::shared_ptr<PaintingView> create(const CGRect& frame) {
    return std::shared_ptr<PaintingView>(new PaintingView(frame));
  }

  std::optional<UIImage> image;
  std::string text;

  // Template images take the view's tintColor() in place of their own colours, while other
  // rendering modes keep them. Text is black 14-point system font, word-wrapped inside `rect`. If
  // both are set, the text draws over the image.
  void draw(CGContext& context, const CGRect& rect) const override {
    if (image.has_value()) {
      std::optional<UIColor> tint;
      if (image->renderingMode() == UIImageRenderingMode::alwaysTemplate) tint = tintColor();
      context.drawImage(*image, rect, tint);
    }
    if (!text.empty()) {
      context.drawText(text, UIFont::systemFont(14), UIColor::black(), rect, NSTextAlignment::left,
                       0, NSLineBreakMode::byWordWrapping);
    }
  }

 private:
  using UIView::UIView;
};

// A white 100 x 100 root with `child` in it.
std::shared_ptr<UIView> rootWith(const std::shared_ptr<UIView>& child) {
  // The white background makes every pixel the child leaves untouched read (255, 255, 255, 255)
  // instead of transparent.
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  root->setBackgroundColor(kWhite);
  root->addSubview(child);
  return root;
}

// The frame is 40 x 30 points, so at scale 3 the PNG is 120 x 90 pixels, and at scale 1 it is 40
// wide. rgba()[0] is the red channel of the top-left pixel. It is 255 only because the frame
// origin (50, 50) does not offset the drawing.
TEST(RendererTest, WritesAPngOfTheBoundsAtTheScreenScale) {
  // The screen is shared by the whole process, and renderPNG's default scale 0 reads its scale.
  // Resetting pins that scale to 3.
  UIScreen::main().reset();  // scale 3
  auto root = UIView::create(CGRect(50, 50, 40, 30));
  root->setBackgroundColor(kRed);
  const std::string path = (std::filesystem::temp_directory_path() / "renderer_test.png").string();
  ASSERT_TRUE(renderPNG(*root, path));
  std::optional<UIImage> image = UIImage::contentsOfFile(path);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->pixelWidth(), 120);
  EXPECT_EQ(image->pixelHeight(), 90);
  EXPECT_EQ(image->rgba()[0], 255);  // the root's frame origin is not drawn

  ASSERT_TRUE(renderPNG(*root, path, 1));
  image = UIImage::contentsOfFile(path);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->pixelWidth(), 40);
  std::remove(path.c_str());

  // Both failure cases return false: a directory that does not exist, and a view created without a
  // frame, whose bounds size is empty.
  EXPECT_FALSE(renderPNG(*root, "/nonexistent-directory/out.png"));
  auto empty = UIView::create();
  EXPECT_FALSE(renderPNG(*empty, path));
}

// The child covers x 20 to 60 and y 30 to 50 of the root. (40, 40) is inside it, (61, 40) is just
// right of it, and (10, 10) is above and left of it.
TEST(RendererTest, PlacesViewsByFrameBoundsOriginAndTransform) {
  auto child = UIView::create(CGRect(20, 30, 40, 20));
  child->setBackgroundColor(kRed);
  auto root = rootWith(child);
  auto context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(40, 40), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(10, 10), IsPixel(255, 255, 255, 255));
  EXPECT_THAT(context->pixelAt(61, 40), IsPixel(255, 255, 255, 255));

  // A grandchild moves with its parent's bounds origin (a scrolled view).
  auto inner = UIView::create(CGRect(10, 0, 10, 10));
  inner->setBackgroundColor(kBlue);
  child->addSubview(inner);
  // Setting the bounds origin to (10, 0) shifts the child's content 10 points left. Inner's x of
  // 10 therefore lands at child x 0, which is root x 20 to 30 and y 30 to 40, so (25, 35) reads
  // blue.
  child->setBounds(CGRect(10, 0, 40, 20));
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(25, 35), IsPixel(0, 0, 255, 255));

  // The transform turns about the centre: doubling the width keeps it there.
  child->setTransform(CGAffineTransform::scale(2, 1));
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(1, 40), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(79, 40), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(81, 40), IsPixel(255, 255, 255, 255));
}

TEST(RendererTest, CornerRadiusAndMasksClip) {
  // The root has no background, so pixels that are clipped away read transparent.
  auto child = UIView::create(CGRect(0, 0, 100, 100));
  child->setBackgroundColor(kRed);
  child->layer()->setCornerRadius(30);
  auto grandchild = UIView::create(CGRect(0, 0, 100, 100));
  grandchild->setBackgroundColor(kBlue);
  child->addSubview(grandchild);
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  root->addSubview(child);

  // Without clipping the subview fills the corners.
  auto context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(1, 1), IsPixel(0, 0, 255, 255));
  // With a radius of 30, the clip cuts away the corner pixels (1, 1) and (98, 98) together with
  // the blue subview there, while the centre keeps the subview.
  child->setClipsToBounds(true);
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(1, 1), IsPixel(0, 0, 0, 0));
  EXPECT_THAT(context->pixelAt(98, 98), IsPixel(0, 0, 0, 0));
  EXPECT_THAT(context->pixelAt(50, 50), IsPixel(0, 0, 255, 255));

  // A shape mask keeps only its filled path, subviews included.
  child->setClipsToBounds(false);
  // The radius is cleared so that only the oval mask decides what is kept. (5, 5) lies outside the
  // oval, and the centre lies inside it.
  child->layer()->setCornerRadius(0);
  auto mask = CAShapeLayer::create();
  mask->setFrame(CGRect(0, 0, 100, 100));
  mask->setPath(UIBezierPath::ovalIn(CGRect(0, 0, 100, 100)));
  child->layer()->setMask(mask);
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(5, 5), IsPixel(0, 0, 0, 0));
  EXPECT_THAT(context->pixelAt(50, 50), IsPixel(0, 0, 255, 255));

  // A plain layer as the mask keeps its frame.
  auto plain = CALayer::create();
  // The plain mask's frame covers x 0 to 50, so (25, 50) keeps the blue subview and (75, 50) is
  // cut.
  plain->setFrame(CGRect(0, 0, 50, 100));
  child->layer()->setMask(plain);
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(25, 50), IsPixel(0, 0, 255, 255));
  EXPECT_THAT(context->pixelAt(75, 50), IsPixel(0, 0, 0, 0));
}

TEST(RendererTest, MaskedCornersRoundOnlyTheirCorners) {
  // A popup card: only the two bottom corners rounded, for the background,
  // the clip of its content and the border alike.
  auto card = UIView::create(CGRect(0, 0, 100, 100));
  card->setBackgroundColor(kRed);
  card->layer()->setCornerRadius(30);
  // With y growing downward, MinXMaxY is the bottom-left corner and MaxXMaxY is the bottom-right,
  // as the probes confirm. The bottom-left arc begins at y 100 - 30 = 70, so (1, 69) is still red.
  card->layer()->setMaskedCorners(CACornerMask::layerMinXMaxYCorner |
                                  CACornerMask::layerMaxXMaxYCorner);
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  root->addSubview(card);
  auto context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(1, 1), IsPixel(255, 0, 0, 255));    // top left square
  EXPECT_THAT(context->pixelAt(98, 1), IsPixel(255, 0, 0, 255));   // top right square
  EXPECT_THAT(context->pixelAt(1, 98), IsPixel(0, 0, 0, 0));       // bottom left rounded
  EXPECT_THAT(context->pixelAt(98, 98), IsPixel(0, 0, 0, 0));      // bottom right rounded
  EXPECT_THAT(context->pixelAt(50, 98), IsPixel(255, 0, 0, 255));  // bottom edge between
  EXPECT_THAT(context->pixelAt(1, 69), IsPixel(255, 0, 0, 255));   // above the arc

  auto content = UIView::create(CGRect(0, 0, 100, 100));
  content->setBackgroundColor(kBlue);
  card->addSubview(content);
  // Clipping now follows the same two rounded corners. The 2-point border draws over the content:
  // (0, 0) is the border's square top-left corner. (2, 97) is inside the border's width but
  // outside the bottom-left arc, so both the content and the border leave it transparent.
  card->setClipsToBounds(true);
  card->layer()->setBorderWidth(2);
  card->layer()->setBorderColor(UIColor(0, 1, 0));
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(0, 0), IsPixel(0, 255, 0, 255));  // the border's square corner
  EXPECT_THAT(context->pixelAt(50, 50), IsPixel(0, 0, 255, 255));
  EXPECT_THAT(context->pixelAt(2, 97), IsPixel(0, 0, 0, 0));  // content clipped at the arc
  EXPECT_THAT(context->pixelAt(50, 99), IsPixel(0, 255, 0, 255));

  // No masked corner leaves every corner square; all four round all.
  card->layer()->setMaskedCorners({});
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(2, 97), IsPixel(0, 0, 255, 255));
  card->layer()->setMaskedCorners(CACornerMask::all);
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(2, 2), IsPixel(0, 0, 0, 0));
}

TEST(RendererTest, AlphaHalvesAndHiddenViewsDrawNothing) {
  auto child = UIView::create(CGRect(0, 0, 50, 50));
  child->setBackgroundColor(kRed);
  auto overlapping = UIView::create(CGRect(0, 0, 50, 50));
  overlapping->setBackgroundColor(kBlue);
  child->addSubview(overlapping);
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  root->addSubview(child);

  // The child's alpha applies to the child and its subview as one group. The blue subview covers
  // the red child completely, so the result is blue at alpha 128 with no red mixed in. Fading each
  // view separately would let red show through.
  child->setAlpha(0.5);
  auto context = render(*root, 1);
  // The view and its subviews fade as one: blue at half, no red showing.
  EXPECT_THAT(context->pixelAt(25, 25), IsPixel(0, 0, 255, 128));

  // The first pass is hidden at full alpha, the second visible at alpha 0. Both must leave the
  // pixel transparent.
  for (const bool hidden : {true, false}) {
    child->setHidden(hidden);
    child->setAlpha(hidden ? 1 : 0);
    context = render(*root, 1);
    EXPECT_THAT(context->pixelAt(25, 25), IsPixel(0, 0, 0, 0)) << hidden;
  }
}

TEST(RendererTest, DrawsBordersAndShapeLayersInLayerOrder) {
  // The child spans root x 10 to 90, and its 4-point border lies inside that, at x 10 to 14. So x
  // 11 and x 13 are red, x 15 is the white background, and x 9 is outside the child and
  // transparent.
  auto child = UIView::create(CGRect(10, 10, 80, 80));
  child->setBackgroundColor(kWhite);
  child->layer()->setBorderWidth(4);
  child->layer()->setBorderColor(kRed);
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  root->addSubview(child);
  auto context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(11, 50), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(13, 50), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(15, 50), IsPixel(255, 255, 255, 255));
  EXPECT_THAT(context->pixelAt(9, 50), IsPixel(0, 0, 0, 0));  // inside the bounds only

  // A free shape layer added after a subview draws above it; one inserted
  // below it is covered.
  auto below = UIView::create(CGRect(20, 20, 20, 20));
  below->setBackgroundColor(kBlue);
  child->addSubview(below);
  auto outline = CAShapeLayer::create();
  outline->setFrame(CGRect(0, 0, 80, 80));
  // The outline's path rectangle is in the child's layer coordinates, so it sits at root 20 to 40
  // with a 2-point stroke and no fill. (30, 20) lies on its top edge.
  outline->setPath(UIBezierPath::rect(CGRect(10, 10, 20, 20)));
  outline->setFillColor(std::nullopt);
  outline->setStrokeColor(UIColor(0, 1, 0));
  outline->setLineWidth(2);
  child->layer()->addSublayer(outline);
  // Inserted at index 0, this shape layer draws before the sublayer of `below`, which spans root
  // 30 to 50. Its fill, left at its default, is therefore hidden under the blue at (30, 30).
  auto hiddenBelow = CAShapeLayer::create();
  hiddenBelow->setFrame(CGRect(0, 0, 80, 80));
  hiddenBelow->setPath(UIBezierPath::rect(CGRect(12, 12, 16, 16)));
  child->layer()->insertSublayer(hiddenBelow, 0);
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(30, 20), IsPixel(0, 255, 0, 255));  // stroke over the subview
  EXPECT_THAT(context->pixelAt(30, 30), IsPixel(0, 0, 255, 255));  // black fill covered
}

TEST(RendererTest, TintsTemplateImagesAndDrawsText) {
  // At scale 2, pixel (20, 20) is point (10, 10), the middle of the 20-point picture.
  auto picture = PaintingView::create(CGRect(0, 0, 20, 20));
  picture->image =
      UIImage::filled(kRed, {4, 4}).withRenderingMode(UIImageRenderingMode::alwaysTemplate);
  picture->setTintColor(UIColor(0, 1, 0));
  auto root = rootWith(picture);
  auto context = render(*root, 2);
  EXPECT_THAT(context->pixelAt(20, 20), IsPixel(0, 255, 0, 255));

  picture->image = picture->image->withRenderingMode(UIImageRenderingMode::alwaysOriginal);
  context = render(*root, 2);
  EXPECT_THAT(context->pixelAt(20, 20), IsPixel(255, 0, 0, 255));

  // At scale 2 the label's frame (10, 40, 80, 20) covers pixels x 20 to 180 and y 80 to 120. A
  // pixel counts as ink when both red and green are below 200, which excludes white, the red image
  // and the green image but includes dark text. Some ink must fall inside the frame and none
  // outside it. The string mixes Latin and Hangul characters.
  auto label = PaintingView::create(CGRect(10, 40, 80, 20));
  label->text = "Hello 친구";
  root->addSubview(label);
  context = render(*root, 2);
  bool inside = false;
  bool outside = false;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const CGContext::Pixel pixel = context->pixelAt(x, y);
      const bool ink = pixel.r < 200 && pixel.g < 200;  // neither white nor green/red
      const bool inRect = x >= 20 && x < 180 && y >= 80 && y < 120;
      (inRect ? inside : outside) |= ink;
    }
  }
  EXPECT_TRUE(inside);
  EXPECT_FALSE(outside);
}

// A 9 x 9 point image at scale 1: red 3-point corners, green edges, a
// blue middle.
UIImage nineSliceTestImage() {
  // The image is made by rendering a view tree to PNG at scale 1 and reading it back. If the read
  // fails, the EXPECT has already recorded the failure and a white image is returned so the caller
  // can still run.
  auto square = UIView::create(CGRect(0, 0, 9, 9));
  square->setBackgroundColor(UIColor(0, 1, 0));
  auto middle = UIView::create(CGRect(3, 3, 3, 3));
  middle->setBackgroundColor(kBlue);
  square->addSubview(middle);
  for (const CGPoint corner : {CGPoint{0, 0}, CGPoint{6, 0}, CGPoint{0, 6}, CGPoint{6, 6}}) {
    auto red = UIView::create(CGRect(corner, CGSize{3, 3}));
    red->setBackgroundColor(kRed);
    square->addSubview(red);
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / "renderer_test_nine_slice.png").string();
  EXPECT_TRUE(renderPNG(*square, path, 1));
  std::optional<UIImage> image = UIImage::contentsOfFile(path);
  std::remove(path.c_str());
  return image.value_or(UIImage::filled(kWhite));
}

TEST(RendererTest, ResizableImagesDrawAsNineSlices) {
  // The caps are 3 points on every side. Stretched to 30 x 21, the columns are 0 to 3, 3 to 27 and
  // 27 to 30, and the rows are 0 to 3, 3 to 18 and 18 to 21. Each probe is converted to a scale-2
  // pixel by doubling its coordinates.
  const UIImage image = nineSliceTestImage().resizableImage({3, 3, 3, 3});
  auto view = UIImageView::create(CGRect(0, 0, 30, 21));
  view->setImage(image);
  auto root = rootWith(view);
  auto context = render(*root, 2);
  struct Probe {
    double x, y;  // points
    UIColor color;
  };
  const UIColor green(0, 1, 0);
  // Corners keep their 3 points, edges stretch along, the middle both ways.
  const Probe probes[] = {
      {1, 1, kRed},         {2.75, 2.75, kRed}, {3.25, 1, green}, {15, 1, green},
      {26.75, 1, green},    {27.25, 1, kRed},   {1, 10, green},   {15, 10, kBlue},
      {3.25, 17.75, kBlue}, {29, 20, kRed},     {15, 20, green},  {29, 10, green},
  };
  for (const Probe& p : probes) {
    EXPECT_THAT(
        context->pixelAt(static_cast<int>(p.x * 2), static_cast<int>(p.y * 2)),
        IsPixel(static_cast<int>(p.color.red() * 255), static_cast<int>(p.color.green() * 255),
                static_cast<int>(p.color.blue() * 255), 255))
        << p.x << "," << p.y;
  }

  // Smaller than its caps: the caps shrink evenly, 2 points of each 3.
  view->setFrame(CGRect(0, 0, 4, 4));
  context = render(*root, 2);
  EXPECT_THAT(context->pixelAt(0, 0), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(7, 7), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(9, 9), IsPixel(255, 255, 255, 255));

  // A tinted capsule stretched across fractional pixel boundaries shows no
  // seam where its slices meet.
  const UIImage capsule = UIImage::filled(kRed, {16, 16}, 2)
                              .withRenderingMode(UIImageRenderingMode::alwaysTemplate)
                              .resizableImage({7, 0, 7, 0});
  view->setImage(capsule);
  view->setTintColor(kBlue);
  // At scale 3 this frame spans pixels 30.9 to 78.9 across and 0.9 to 271.95 down. Column 50 at
  // rows 3 to 269 is fully covered, so any lighter row there would be a seam between slices.
  // ASSERT stops at the first bad row.
  view->setFrame(CGRect(10.3, 0.3, 16, 90.35));
  context = render(*root, 3);
  for (int y = 3; y < 270; ++y) {
    ASSERT_THAT(context->pixelAt(50, y), IsPixel(0, 0, 255, 255)) << y;
  }
}

TEST(RendererTest, ResolvesColoursWithEachViewsTraits) {
  // The probes show the first colour is used in light mode and the second in dark. Each view
  // resolves its colour from its own traits: the child's override beats the root's base traits in
  // both directions.
  const UIColor dynamic = UIColor::dynamic(kRed, kBlue);
  auto child = UIView::create(CGRect(0, 0, 50, 50));
  child->setBackgroundColor(dynamic);
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  root->setBackgroundColor(dynamic);
  root->addSubview(child);
  child->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
  auto context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(25, 25), IsPixel(0, 0, 255, 255));
  EXPECT_THAT(context->pixelAt(75, 75), IsPixel(255, 0, 0, 255));

  root->setBaseTraitCollection({UIUserInterfaceStyle::dark});
  child->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
  context = render(*root, 1);
  EXPECT_THAT(context->pixelAt(25, 25), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context->pixelAt(75, 75), IsPixel(0, 0, 255, 255));
}

TEST(RendererTest, LaysTheTreeOutBeforeDrawing) {
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  auto child = UIView::create();
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  child->setBackgroundColor(kRed);
  root->addSubview(child);
  // Nothing lays the tree out before render(). The child's frame (60, 0, 20, 20) and its red pixel
  // at (70, 10) both come from the layout pass that render() runs itself.
  NSLayoutConstraint::activate({
      child->leadingAnchor().constraint(root->leadingAnchor(), 60),
      child->topAnchor().constraint(root->topAnchor(), 0),
      child->widthAnchor().constraintEqualToConstant(20),
      child->heightAnchor().constraintEqualToConstant(20),
  });
  auto context = render(*root, 1);
  EXPECT_EQ(child->frame(), CGRect(60, 0, 20, 20));
  EXPECT_THAT(context->pixelAt(70, 10), IsPixel(255, 0, 0, 255));
}

}  // namespace
}  // namespace uikit
