/*
 * Checks the squircle outline for each count, the layer names built from count and frame width,
 * and how the mask helper installs, keeps, replaces and removes its mask and border. Also covers
 * the guards that leave a view untouched and the width used under a transform. The helpers find
 * the mask and the "borderLayer" family on a view's layer, and compare rectangles within 1e-9
 * because scaled outline points are not exact.
 */
#include "friend/ui/squircle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/layer.h"

namespace quoba::dudaruv {
namespace {

using uikit::CALayer;
using uikit::CAShapeLayer;
using uikit::CGAffineTransform;
using uikit::CGRect;
using uikit::UIColor;
using uikit::UIView;

std::shared_ptr<UIView> squareView(double side) { return UIView::create(CGRect(0, 0, side, side)); }

std::shared_ptr<CAShapeLayer> maskOf(const UIView& view) {
  // Null when no mask is set or when the mask is not a shape layer.
  return std::dynamic_pointer_cast<CAShapeLayer>(view.layer()->mask());
}

// The sublayers whose names begin with "borderLayer", bottom to top.
std::vector<std::shared_ptr<CAShapeLayer>> bordersOf(const UIView& view) {
  std::vector<std::shared_ptr<CAShapeLayer>> out;
  for (const auto& layer : view.layer()->sublayers()) {
    if (layer->name() && layer->name()->starts_with("borderLayer")) {
      out.push_back(std::dynamic_pointer_cast<CAShapeLayer>(layer));
    }
  }
  return out;
}

void expectRectNear(const CGRect& actual, const CGRect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

TEST(SquirclePathTest, EveryCountFillsTheDesignBoxWidth) {
  struct Case {
    std::int64_t count;
    std::size_t faces;
    std::size_t elements;  // moves, curves and closes
  };
  // Each face adds one move, its curves and one close: 1 + 4 + 1 = 6 for one face, 8 + 6 = 14 for
  // two, 7 + 8 + 6 = 21 for three and 4 × 6 = 24 for four.
  const Case cases[] = {{1, 1, 6}, {2, 2, 14}, {3, 3, 21}, {4, 4, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const uikit::UIBezierPath path = getSquirclePath(c.count);
    EXPECT_EQ(path.elements().size(), c.elements);
    std::size_t moves = 0;
    for (const auto& element : path.elements()) {
      if (element.type == uikit::UIBezierPath::ElementType::moveTo) ++moves;
    }
    EXPECT_EQ(moves, c.faces);
    // Every outline starts at x 0 and is 384 wide, so dividing a view's width by the path width
    // scales the outline exactly to the view.
    EXPECT_DOUBLE_EQ(path.bounds().origin.x, 0);
    EXPECT_DOUBLE_EQ(path.bounds().size.width, kSquircleDesignSize);
  }
}

TEST(SquirclePathTest, OtherCountsGiveTheOneFaceOutline) {
  const uikit::UIBezierPath one = getSquirclePath(1);
  EXPECT_EQ(getSquirclePath(), one);
  for (std::int64_t count : {0, 5, -1, 100}) EXPECT_EQ(getSquirclePath(count), one) << count;
  expectRectNear(one.bounds(), CGRect(0, 0, 384, 384));
  // The left side runs up into the top-left corner with its control point at 56.
  EXPECT_EQ(one.elements()[3].points[0], (uikit::CGPoint{0, 56}));
}

TEST(SquircleNameTest, WidthIsWrittenInShortestRoundTripForm) {
  // 48 prints as "48" and gets ".0"; 40.5 and 0.1 already have a point; 1/3 needs 16 digits to
  // read back.
  EXPECT_EQ(squircleMaskName(1, 48), "squircle-1-48.0");
  EXPECT_EQ(squircleMaskName(3, 40.5), "squircle-3-40.5");
  EXPECT_EQ(squircleMaskName(2, 0.1), "squircle-2-0.1");
  EXPECT_EQ(squircleBorderName(1, 48), "borderLayer-1-48.0");
  EXPECT_EQ(squircleBorderName(4, 1.0 / 3), "borderLayer-4-0.3333333333333333");
}

TEST(SquircleShapeTest, DefaultsInstallMaskAndGrayBorderOnce) {
  auto view = squareView(48);
  auto subview = UIView::create(CGRect(0, 0, 10, 10));
  view->addSubview(subview);
  // There is no mask and no border yet, so this first call builds both.
  makeSquircleShapeWithPath(*view);

  auto mask = maskOf(*view);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->name(), "squircle-1-48.0");
  EXPECT_TRUE(view->layer()->masksToBounds());
  ASSERT_TRUE(mask->path());
  // The 384 design box scaled by 48 / 384 = 0.125 gives a 48 x 48 outline.
  expectRectNear(mask->path()->bounds(), CGRect(0, 0, 48, 48));
  EXPECT_FALSE(mask->strokeColor());

  auto borders = bordersOf(*view);
  ASSERT_EQ(borders.size(), 1u);
  auto border = borders[0];
  EXPECT_EQ(view->layer()->sublayers().back(), border);  // topmost, above the subview
  EXPECT_EQ(view->layer()->sublayerNamed("borderLayer-1-48.0"), border);
  EXPECT_EQ(border->strokeColor(), UIColor(0.5, 0.5, 0.5));
  EXPECT_EQ(border->fillColor(), UIColor::clear());
  EXPECT_DOUBLE_EQ(border->lineWidth(), 1.0);
  EXPECT_EQ(border->path(), mask->path());

  // On the second call the mask's name is current and the first border found has the current name,
  // so nothing is rebuilt and the same layers stay.
  makeSquircleShapeWithPath(*view);
  EXPECT_EQ(maskOf(*view), mask);
  EXPECT_EQ(bordersOf(*view), std::vector<std::shared_ptr<CAShapeLayer>>{border});
}

TEST(SquircleShapeTest, ChangedWidthOrCountReplacesMaskAndBorder) {
  auto view = squareView(48);
  makeSquircleShapeWithPath(*view, 1, true, UIColor::black(), 0.5, false);
  view->setFrame(CGRect(0, 0, 56, 56));
  // Width 56 changes both names: the mask is renewed, and the border named for 48 is removed
  // before a new one for 56 is added.
  makeSquircleShapeWithPath(*view, 1, true, UIColor::black(), 0.5, false);
  EXPECT_EQ(maskOf(*view)->name(), "squircle-1-56.0");
  auto borders = bordersOf(*view);
  ASSERT_EQ(borders.size(), 1u);
  EXPECT_EQ(borders[0]->name(), "borderLayer-1-56.0");
  EXPECT_DOUBLE_EQ(borders[0]->lineWidth(), 0.5);
  expectRectNear(borders[0]->path()->bounds(), CGRect(0, 0, 56, 56));

  makeSquircleShapeWithPath(*view, 4, true, UIColor::black(), 0.5, false);
  EXPECT_EQ(maskOf(*view)->name(), "squircle-4-56.0");
  borders = bordersOf(*view);
  ASSERT_EQ(borders.size(), 1u);
  EXPECT_EQ(borders[0]->name(), "borderLayer-4-56.0");
}

TEST(SquircleShapeTest, RefreshRenewsTheMaskOnlyAndTwoArgumentFormRefreshes) {
  auto view = squareView(48);
  makeSquircleShapeWithPath(*view);
  auto mask = maskOf(*view);
  auto border = bordersOf(*view).at(0);

  // refresh renews only the mask. The border is kept by its name even though black was asked for,
  // since the colour is not part of the name.
  makeSquircleShapeWithPath(*view, 1, true, UIColor::black(), 1.0, true);
  EXPECT_NE(maskOf(*view), mask);
  EXPECT_EQ(maskOf(*view)->name(), "squircle-1-48.0");
  EXPECT_EQ(bordersOf(*view), std::vector<std::shared_ptr<CAShapeLayer>>{border});

  mask = maskOf(*view);
  // The (view, count, needBorder) form passes refresh as true, so the mask changes again.
  makeSquircleShapeWithPath(*view, 1, true);
  EXPECT_NE(maskOf(*view), mask);
  EXPECT_EQ(bordersOf(*view), std::vector<std::shared_ptr<CAShapeLayer>>{border});
}

TEST(SquircleShapeTest, NoBorderWantedRemovesTheBorderAndKeepsACurrentMask) {
  auto view = squareView(48);
  makeSquircleShapeWithPath(*view);
  auto mask = maskOf(*view);
  // The existing border is unwanted and is removed; with the mask current and no border to add,
  // the call returns before building anything.
  makeSquircleShapeWithPath(*view, 1, false, std::nullopt, 1.0, false);
  EXPECT_TRUE(bordersOf(*view).empty());
  EXPECT_EQ(maskOf(*view), mask);

  // A border wanted again renews the mask with it; an absent colour still
  // gives a border, one without stroke.
  makeSquircleShapeWithPath(*view, 1, true, std::nullopt, 1.0, false);
  ASSERT_EQ(bordersOf(*view).size(), 1u);
  EXPECT_FALSE(bordersOf(*view)[0]->strokeColor());
  // Adding the border carries the call past the early return, so the mask is rebuilt with it.
  EXPECT_NE(maskOf(*view), mask);
  EXPECT_EQ(maskOf(*view)->name(), "squircle-1-48.0");
}

TEST(SquircleShapeTest, UnusableViewsAndCountsChangeNothing) {
  struct Case {
    const char* what;
    CGRect frame;
    CGAffineTransform transform;
    std::int64_t count;
  };
  // The last case gives a horizontal scale of sqrt(0² + 0²) = 0, which is not positive; even with
  // refresh on, every case returns before the layer is touched.
  const Case cases[] = {
      {"count 0", CGRect(0, 0, 48, 48), {}, 0},
      {"count 5", CGRect(0, 0, 48, 48), {}, 5},
      {"zero width", CGRect(0, 0, 0, 48), {}, 1},
      {"zero size", CGRect(), {}, 1},
      {"negative width", CGRect(0, 0, -48, 48), {}, 1},
      {"no horizontal scale", CGRect(0, 0, 48, 48), CGAffineTransform::scale(0, 1), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto view = UIView::create(c.frame);
    view->setTransform(c.transform);
    makeSquircleShapeWithPath(*view, c.count, true, UIColor::black(), 1.0, true);
    EXPECT_EQ(view->layer()->mask(), nullptr);
    EXPECT_FALSE(view->layer()->masksToBounds());
    EXPECT_TRUE(view->layer()->sublayers().empty());
  }
}

TEST(SquircleShapeTest, TransformedViewScalesByItsUntransformedWidth) {
  auto view = squareView(48);
  view->setTransform(CGAffineTransform::scale(0.5, 0.5));
  ASSERT_DOUBLE_EQ(view->frame().size.width, 24);
  makeSquircleShapeWithPath(*view);
  // The names use the frame width, 24, but the outline is 24 / 0.5 = 48 wide in the layer's own
  // untransformed space.
  EXPECT_EQ(maskOf(*view)->name(), "squircle-1-24.0");
  EXPECT_EQ(bordersOf(*view).at(0)->name(), "borderLayer-1-24.0");
  expectRectNear(maskOf(*view)->path()->bounds(), CGRect(0, 0, 48, 48));
}

TEST(SquircleShapeTest, RemovalsTakeOffTheirOwnLayersOnly) {
  auto view = squareView(48);
  // The plain unnamed layer shows that neither removal touches it.
  auto plain = CALayer::create();
  view->layer()->addSublayer(plain);
  makeSquircleShapeWithPath(*view);
  makeSquircleBorder(*view, 2, UIColor::white());

  // removeSquircleShape takes only the exact name "borderLayer", so the helper's
  // "borderLayer-1-48.0" stays.
  removeSquircleShape(*view);
  EXPECT_EQ(view->layer()->mask(), nullptr);
  EXPECT_FALSE(view->layer()->masksToBounds());
  auto borders = bordersOf(*view);
  ASSERT_EQ(borders.size(), 1u);
  EXPECT_EQ(borders[0]->name(), "borderLayer-1-48.0");

  // The mask is missing, so it is rebuilt; the border with the current name is kept.
  makeSquircleShapeWithPath(*view);
  makeSquircleBorder(*view, 2, UIColor::white());
  makeSquircleBorder(*view, 2, UIColor::white());
  removeSquircleBorder(*view);
  EXPECT_TRUE(bordersOf(*view).empty());
  EXPECT_NE(view->layer()->mask(), nullptr);
  EXPECT_EQ(view->layer()->sublayers(), std::vector<std::shared_ptr<CALayer>>{plain});
}

TEST(SquircleShapeTest, FirstFamilyBorderIsTheOneReplaced) {
  auto view = squareView(48);
  makeSquircleBorder(*view, 1, UIColor::white());
  makeSquircleBorder(*view, 1, UIColor::white());
  // The mask helper examines only the first "borderLayer" it meets. That one does not match, so it
  // is removed as stale and the search stops, which leaves the second and puts the named border on
  // top.
  makeSquircleShapeWithPath(*view);
  auto borders = bordersOf(*view);
  ASSERT_EQ(borders.size(), 2u);
  EXPECT_EQ(borders[0]->name(), "borderLayer");
  EXPECT_EQ(borders[1]->name(), "borderLayer-1-48.0");
}

TEST(SquircleBorderTest, EachCallAddsALayerScaledToTheFrameWidth) {
  auto view = squareView(0);
  // makeSquircleBorder has no width check: a 0-wide frame gives a factor of 0 / 384 = 0 and
  // collapses the outline to an empty rect at the origin.
  makeSquircleBorder(*view, 0.5, UIColor::black(), 2);
  makeSquircleBorder(*view, 0.5, UIColor::black(), 2);
  auto borders = bordersOf(*view);
  ASSERT_EQ(borders.size(), 2u);
  EXPECT_EQ(view->layer()->mask(), nullptr);
  expectRectNear(borders[0]->path()->bounds(), CGRect());

  auto halved = squareView(96);
  halved->setTransform(CGAffineTransform::scale(0.5, 0.5));
  makeSquircleBorder(*halved, 1, UIColor::black(), 3);
  auto border = bordersOf(*halved).at(0);
  EXPECT_EQ(border->name(), "borderLayer");
  EXPECT_EQ(border->strokeColor(), UIColor::black());
  EXPECT_EQ(border->fillColor(), UIColor::clear());
  // The 96-wide view scaled by 0.5 has a 48-wide frame, and this helper uses that width without
  // dividing by the scale; the mask helper would give 96.
  EXPECT_NEAR(border->path()->bounds().size.width, 48, 1e-9);  // frame width, no correction
}

}  // namespace
}  // namespace quoba::dudaruv
