#include "platform/uikit/color.h"

#include <gtest/gtest.h>

namespace uikit {
namespace {

TEST(UIColorTest, DynamicColoursResolveByAppearance) {
  const UIColor light = UIColor::rgb255(250, 198, 0);
  const UIColor dark = UIColor(0.1, 0.2, 0.3, 0.5);
  const UIColor both = UIColor::dynamic(light, dark);
  EXPECT_TRUE(both.isDynamic());
  EXPECT_EQ(both.resolvedColor({UIUserInterfaceStyle::dark}), dark);
  EXPECT_EQ(both.resolvedColor({UIUserInterfaceStyle::light}), light);
  EXPECT_EQ(both.resolvedColor({UIUserInterfaceStyle::unspecified}), light);
  EXPECT_FALSE(both.resolvedColor({}).isDynamic());
  EXPECT_NE(both, light);
  EXPECT_EQ(both.withAlphaComponent(0.7).resolvedColor({UIUserInterfaceStyle::dark}).alpha(), 0.7);
}

TEST(UIColorTest, ComponentsAreClamped) {
  const UIColor color(-1, 2, 0.5, 3);
  EXPECT_EQ(color.red(), 0);
  EXPECT_EQ(color.green(), 1);
  EXPECT_EQ(color.alpha(), 1);
}

}  // namespace
}  // namespace uikit
