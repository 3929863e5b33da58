/*
 * Tests CGContext by drawing into small bitmaps and reading single pixels back through pixelAt as
 * straight RGBA bytes. Each test builds its own contexts, so no state passes between them. IsPixel
 * allows each channel to be off by two, which absorbs rounding where alpha is multiplied. anyInk
 * scans a pixel rectangle for anything not fully transparent, so a test can check where text
 * landed without knowing the glyph shapes.
 */
#include "platform/uikit/graphics_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

namespace uikit {
namespace {

using Pixel = CGContext::Pixel;

MATCHER_P4(IsPixel, r, g, b, a, "") {
  // A tolerance of two on each side, so an expected 128 accepts 126 to 130; half of 255 is 127.5,
  // which may round either way.
  const auto near = [](int x, int y) { return x >= y - 2 && x <= y + 2; };
  *result_listener << "pixel (" << arg.r << "," << arg.g << "," << arg.b << "," << arg.a << ")";
  return near(arg.r, r) && near(arg.g, g) && near(arg.b, b) && near(arg.a, a);
}

// Whether any pixel in [x0, x1) x [y0, y1) is not fully transparent.
bool anyInk(const CGContext& context, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // pixelAt reports zero outside the bitmap, so a range that runs past an edge adds no ink
      // from there.
      if (context.pixelAt(x, y).a != 0) return true;
    }
  }
  return false;
}

const UIColor kRed(1, 0, 0);
const UIColor kBlue(0, 0, 1);

TEST(CGContextTest, MapsPointsToPixelsByScale) {
  // 10 x 5 points at scale 3 gives 30 x 15 pixels; the fill is 5 points wide, so it covers pixel
  // columns 0 to 14, and column 15 stays clear.
  CGContext context({10, 5}, 3, {});
  EXPECT_EQ(context.pixelWidth(), 30);
  EXPECT_EQ(context.pixelHeight(), 15);
  context.fill(UIBezierPath::rect(CGRect(0, 0, 5, 5)), kRed);
  EXPECT_THAT(context.pixelAt(14, 7), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context.pixelAt(15, 7), IsPixel(0, 0, 0, 0));
  EXPECT_THAT(context.pixelAt(-1, 0), IsPixel(0, 0, 0, 0));
  EXPECT_THAT(context.pixelAt(30, 0), IsPixel(0, 0, 0, 0));

  // A scale that is not positive counts as 1; a size that is not finite
  // gives no pixels; neither fails.
  CGContext plain({4, 4}, 0, {});
  EXPECT_EQ(plain.pixelWidth(), 4);
  CGContext empty({std::numeric_limits<double>::quiet_NaN(), -3}, 2, {});
  EXPECT_EQ(empty.pixelWidth(), 0);
  empty.fill(UIBezierPath::rect(CGRect(0, 0, 1, 1)), kRed);
  // A NaN width gives no pixels, so the fill draws nothing and there is no bitmap for writePNG to
  // write.
  EXPECT_FALSE(empty.writePNG("/tmp/never-written.png"));
}

TEST(CGContextTest, AlphaAppliesToALevelAsAWhole) {
  CGContext context({20, 10}, 1, {});
  context.saveGState();
  context.multiplyAlpha(0.5);
  // Blue over red inside one level: the red does not show through.
  context.fill(UIBezierPath::rect(CGRect(0, 0, 10, 10)), kRed);
  context.fill(UIBezierPath::rect(CGRect(0, 0, 10, 10)), kBlue);
  context.restoreGState();
  // Back at full alpha after the restore.
  context.fill(UIBezierPath::rect(CGRect(10, 0, 10, 10)), kRed);
  // The level is composited once at 0.5, so only the top blue shows: 255 x 0.5 rounds to about
  // 128, with no red mixed in.
  EXPECT_THAT(context.pixelAt(5, 5), IsPixel(0, 0, 255, 128));
  EXPECT_THAT(context.pixelAt(15, 5), IsPixel(255, 0, 0, 255));

  // Nested levels multiply; alpha outside any level applies to each drawing.
  CGContext nested({10, 10}, 1, {});
  nested.multiplyAlpha(0.5);
  nested.saveGState();
  nested.multiplyAlpha(0.5);
  nested.fill(UIBezierPath::rect(CGRect(0, 0, 10, 10)), UIColor::white());
  nested.restoreGState();
  // The first restore balances the one save; the second finds nothing saved. The 0.5 set outside
  // any level stays in force.
  nested.restoreGState();  // unbalanced: ignored
  // The 0.5 outside and the 0.5 inside multiply to 0.25: 255 x 0.25 is about 64.
  EXPECT_THAT(nested.pixelAt(5, 5), IsPixel(255, 255, 255, 64));
}

TEST(CGContextTest, TransformsAndClipsAreSavedWithTheState) {
  CGContext context({20, 20}, 1, {});
  context.saveGState();
  context.translate(10, 10);
  context.clip(UIBezierPath::rect(CGRect(0, 0, 5, 5)));
  // After the translate, the clip covers pixels 10 to 14 on both axes, so the 40-point fill shows
  // only there.
  context.fill(UIBezierPath::rect(CGRect(-10, -10, 40, 40)), kRed);
  context.restoreGState();
  EXPECT_THAT(context.pixelAt(12, 12), IsPixel(255, 0, 0, 255));
  EXPECT_THAT(context.pixelAt(16, 12), IsPixel(0, 0, 0, 0));
  EXPECT_THAT(context.pixelAt(5, 5), IsPixel(0, 0, 0, 0));

  // A transform that cannot be inverted hides what is drawn through it and
  // leaves the context usable afterwards.
  context.saveGState();
  context.concatenate(CGAffineTransform::scale(0, 1));
  context.fill(UIBezierPath::rect(CGRect(0, 0, 20, 20)), kBlue);
  context.restoreGState();
  context.saveGState();
  // The zero-scale fill above must leave no blue; pixel (11, 15) checks this, since it lies below
  // this path, which at scale 2 ends at pixel row 10.
  context.concatenate(CGAffineTransform::scale(2, 2));
  UIBezierPath path;
  path.move({0, 0});
  path.addLine({5, 0});
  path.addCurve({5, 5}, {6, 1}, {6, 4});
  path.addLine({0, 5});
  path.close();
  context.fill(path, kBlue);
  context.restoreGState();
  EXPECT_THAT(context.pixelAt(1, 1), IsPixel(0, 0, 255, 255));
  EXPECT_THAT(context.pixelAt(9, 1), IsPixel(0, 0, 255, 255));
  EXPECT_THAT(context.pixelAt(11, 15), IsPixel(0, 0, 0, 0));
}

TEST(CGContextTest, StrokesAndResolvesDynamicColoursForItsTraits) {
  const UIColor dynamic = UIColor::dynamic(kRed, kBlue);
  CGContext dark({10, 10}, 1, {UIUserInterfaceStyle::dark});
  // A 2-point stroke centred on the edge at x = 1 covers pixels 0 to 2, so (1, 5) gets ink while
  // the inside stays clear. The dark traits pick the second colour, blue.
  dark.stroke(UIBezierPath::rect(CGRect(1, 1, 8, 8)), dynamic, 2);
  EXPECT_THAT(dark.pixelAt(1, 5), IsPixel(0, 0, 255, 255));
  EXPECT_THAT(dark.pixelAt(5, 5), IsPixel(0, 0, 0, 0));

  CGContext light({10, 10}, 1, {});
  light.fill(UIBezierPath::rect(CGRect(0, 0, 10, 10)), dynamic);
  EXPECT_THAT(light.pixelAt(5, 5), IsPixel(255, 0, 0, 255));
}

TEST(CGContextTest, DrawsImagesScaledIntoTheRectAndTintsTemplates) {
  CGContext context({40, 20}, 1, {});
  const UIImage green = UIImage::filled(UIColor(0, 1, 0, 0.5), {2, 2});
  context.drawImage(green, CGRect(0, 0, 20, 20), std::nullopt);
  // The 2 x 2 image is stretched over 20 x 20 pixels; its half alpha reads as about 128 at both
  // corners.
  EXPECT_THAT(context.pixelAt(0, 0), IsPixel(0, 255, 0, 128));
  EXPECT_THAT(context.pixelAt(19, 19), IsPixel(0, 255, 0, 128));
  EXPECT_THAT(context.pixelAt(20, 10), IsPixel(0, 0, 0, 0));

  // The image's alpha shapes the tint; its colours do not show.
  const UIImage shape = UIImage::filled(UIColor(0, 1, 0, 0.5), {1, 1})
                            .withRenderingMode(UIImageRenderingMode::alwaysTemplate);
  context.drawImage(shape, CGRect(20, 0, 20, 20), kBlue);
  // Only the image's alpha survives: green drops to 0, and the blue tint shows at about 128.
  EXPECT_THAT(context.pixelAt(30, 10), IsPixel(0, 0, 255, 128));
}

TEST(CGContextTest, DrawsTextOnlyInsideItsRect) {
  // Three or four lines when unlimited, which fit the rect's height.
  const CGRect rect(10, 10, 60, 40);
  for (const int lines : {0, 1}) {
    // At scale 2 the rect covers pixels 20 to 140 across and 20 to 100 down; the four later checks
    // are the bands around it.
    CGContext context({80, 60}, 2, {});
    context.drawText("Friends 친구 and more friends", UIFont::systemFont(10), UIColor::black(),
                     rect, NSTextAlignment::center, lines, NSLineBreakMode::byTruncatingTail);
    EXPECT_TRUE(anyInk(context, 20, 20, 140, 100)) << lines;
    EXPECT_FALSE(anyInk(context, 0, 0, 160, 20)) << lines;
    EXPECT_FALSE(anyInk(context, 0, 100, 160, 120)) << lines;
    EXPECT_FALSE(anyInk(context, 0, 0, 20, 120)) << lines;
    EXPECT_FALSE(anyInk(context, 140, 0, 160, 120)) << lines;
    if (lines == 1) {
      // One line, centred vertically: nothing near the rect's top or bottom.
      EXPECT_FALSE(anyInk(context, 0, 20, 160, 40));
      EXPECT_FALSE(anyInk(context, 0, 80, 160, 100));
    }
  }

  // Ill-formed text, an empty text and a zero-size font draw safely.
  CGContext context({40, 20}, 1, {});
  // The explicit length of 4 keeps the NUL and the 'b' after it; the bytes that cannot be decoded
  // must not stop the rest from being drawn.
  context.drawText(std::string("a\xFF\0b", 4), UIFont::systemFont(12), UIColor::black(),
                   CGRect(0, 0, 40, 20), NSTextAlignment::left, 0, NSLineBreakMode::byWordWrapping);
  EXPECT_TRUE(anyInk(context, 0, 0, 40, 20));
  CGContext blank({40, 20}, 1, {});
  blank.drawText("", UIFont::systemFont(12), UIColor::black(), CGRect(0, 0, 40, 20),
                 NSTextAlignment::left, 0, NSLineBreakMode::byWordWrapping);
  blank.drawText("x", UIFont::systemFont(0), UIColor::black(), CGRect(0, 0, 40, 20),
                 NSTextAlignment::left, 0, NSLineBreakMode::byWordWrapping);
  // Neither the empty text nor the zero-size font may leave any ink.
  EXPECT_FALSE(anyInk(blank, 0, 0, 40, 20));
}

TEST(CGContextTest, WritesAPngThatReadsBack) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "graphics_context_test.png").string();
  CGContext context({4, 3}, 2, {});
  context.fill(UIBezierPath::rect(CGRect(0, 0, 4, 3)), kRed);
  ASSERT_TRUE(context.writePNG(path));
  const std::optional<UIImage> image = UIImage::contentsOfFile(path);
  ASSERT_TRUE(image.has_value());
  // 4 x 3 points at scale 2 read back as 8 x 6 pixels; bytes 0 and 3 are the red and the alpha of
  // the first pixel.
  EXPECT_EQ(image->pixelWidth(), 8);
  EXPECT_EQ(image->pixelHeight(), 6);
  EXPECT_EQ(image->rgba()[0], 255);
  EXPECT_EQ(image->rgba()[3], 255);
  std::remove(path.c_str());
  // The directory does not exist, so the write fails and writePNG returns false rather than
  // throwing.
  EXPECT_FALSE(context.writePNG("/nonexistent-directory/out.png"));
}

}  // namespace
}  // namespace uikit
