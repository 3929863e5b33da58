/*
 * Tests CALayer's sublayer order, depth-first name lookup, moving and removing sublayers, and that
 * a mask gets no superlayer. It also checks CAShapeLayer's defaults and how the frame follows from
 * position, size and transform.
 */
#include "platform/uikit/layer.h"

#include <gtest/gtest.h>

namespace uikit {
namespace {

TEST(CALayerTest, SublayersMaskAndNames) {
  auto root = CALayer::create();
  auto a = CALayer::create();
  auto b = CAShapeLayer::create();
  a->setName("a");
  b->setName("borderLayer-1-48.0");
  root->addSublayer(a);
  // Inserting at 0 places b below a, so the order is {b, a}.
  root->insertSublayer(b, 0);
  auto nested = CALayer::create();
  nested->setName("deep");
  a->addSublayer(nested);
  EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<CALayer>>{b, a}));
  // Found two levels down, under a.
  EXPECT_EQ(root->sublayerNamed("deep"), nested);
  EXPECT_EQ(root->sublayerNamed("none"), nullptr);
  EXPECT_EQ(b->superlayer(), root);
  // Adding a layer that is already a child removes it first, then appends it.
  root->addSublayer(b);  // moves to the top
  EXPECT_EQ(root->sublayers().back(), b);
  b->removeFromSuperlayer();
  EXPECT_EQ(root->sublayers().size(), 1u);
  EXPECT_EQ(b->superlayer(), nullptr);

  auto mask = CAShapeLayer::create();
  root->setMask(mask);
  EXPECT_EQ(root->mask(), mask);
  // Setting a mask keeps it out of the sublayer tree.
  EXPECT_EQ(mask->superlayer(), nullptr);
}

TEST(CALayerTest, ShapeLayerDefaultsAndGeometry) {
  auto shape = CAShapeLayer::create();
  EXPECT_EQ(shape->fillColor(), UIColor::black());
  EXPECT_FALSE(shape->strokeColor().has_value());
  EXPECT_EQ(shape->lineWidth(), 1);
  EXPECT_FALSE(shape->path().has_value());
  EXPECT_EQ(shape->frame(), CGRect());
  EXPECT_FALSE(shape->name().has_value());

  auto layer = CALayer::create();
  layer->setFrame(CGRect(10, 20, 40, 20));
  EXPECT_EQ(layer->position(), (CGPoint{30, 30}));
  layer->setAffineTransform(CGAffineTransform::scale(2, 0.5));
  // The 40×20 bounds scale about the centre (30,30) to 80×10, so the origin is (30-40, 30-5).
  EXPECT_EQ(layer->frame(), CGRect(-10, 25, 80, 10));
}

}  // namespace
}  // namespace uikit
