/*
 * Checks UIBezierPath building with and without a current point, transforms, bounds that count
 * control points, and the rect, oval and rounded-rectangle factories with their radius limits.
 */
#include "platform/uikit/bezier_path.h"

#include <gtest/gtest.h>

namespace uikit {
namespace {

TEST(UIBezierPathTest, BuildsTransformsAndMeasuresOutlines) {
  UIBezierPath path;
  path.addLine({4, 4});  // without a current point: starts a sub-path
  path.addCurve({8, 0}, {4, -2}, {10, 2});
  path.close();
  ASSERT_EQ(path.elements().size(), 3u);
  EXPECT_EQ(path.elements()[0].type, UIBezierPath::ElementType::moveTo);
  EXPECT_EQ(path.currentPoint(), (CGPoint{4, 4}));
  EXPECT_EQ(path.bounds(), CGRect(4, -2, 6, 6));  // control points included
  path.apply(CGAffineTransform::scale(0.5, 0.5));
  EXPECT_EQ(path.bounds(), CGRect(2, -1, 3, 3));
  // The curve's end point (8, 0), halved by the scale.
  EXPECT_EQ(path.elements()[1].points[2], (CGPoint{4, 0}));

  // The curve ends touch each side's midpoint and the control points lie on the sides, so the
  // bounds are the rect itself.
  EXPECT_EQ(UIBezierPath::ovalIn(CGRect(0, 0, 384, 200)).bounds(), CGRect(0, 0, 384, 200));
  EXPECT_EQ(UIBezierPath::rect(CGRect(1, 2, 3, 4)).elements().size(), 5u);
  const UIBezierPath rounded = UIBezierPath::roundedRect(CGRect(0, 0, 40, 20), 50);
  EXPECT_EQ(rounded.bounds(), CGRect(0, 0, 40, 20));  // radius limited to 10
  EXPECT_EQ(rounded.elements()[0].points[0], (CGPoint{10, 0}));

  // Corners of their own: square ones start and end on the corner point.
  const UIBezierPath bottomOnly =
      UIBezierPath::roundedRect(CGRect(0, 0, 40, 20), {.bottomRight = 8, .bottomLeft = 50});
  EXPECT_EQ(bottomOnly.bounds(), CGRect(0, 0, 40, 20));
  // With square top corners the path starts on the top-left corner itself, not inset by a radius.
  EXPECT_EQ(bottomOnly.elements()[0].points[0], (CGPoint{0, 0}));
  EXPECT_EQ(bottomOnly.elements()[1].points[0], (CGPoint{40, 0}));
  EXPECT_EQ(bottomOnly.elements()[3].type, UIBezierPath::ElementType::curveTo);
  EXPECT_EQ(bottomOnly.elements()[3].points[2], (CGPoint{32, 20}));
  EXPECT_EQ(bottomOnly.elements()[5].points[2], (CGPoint{0, 10}));  // limited to 10
  // Equal per-corner radii take the single-radius path.
  EXPECT_EQ(UIBezierPath::roundedRect(CGRect(0, 0, 40, 20), {7, 7, 7, 7}),
            UIBezierPath::roundedRect(CGRect(0, 0, 40, 20), 7));
  EXPECT_TRUE(UIBezierPath().isEmpty());
  EXPECT_EQ(UIBezierPath().bounds(), CGRect());
}

}  // namespace
}  // namespace uikit
