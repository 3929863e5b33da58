/*
 * Tests UIDevice's size queries against screen bounds set by each case, and the orientation raw
 * values and predicates. The screen and the device are both process-wide, so TearDown resets them
 * and no setting leaks into later tests.
 */
#include "platform/uikit/device.h"

#include <gtest/gtest.h>

#include "platform/uikit/screen.h"

namespace uikit {
namespace {

class UIDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    UIScreen::main().reset();
    UIDevice::current().reset();
  }
};

TEST_F(UIDeviceTest, NotchDisplayIsDecidedByTheLongSideOfTheScreen) {
  struct Case {
    double width, height;
    bool notch;
  };
  // Includes landscape bounds of notched phones, non-notched sizes, one half a point off a notched
  // height, and an empty screen.
  const Case cases[] = {
      {428, 926, true},    {390, 844, true},  {360, 780, true},  {414, 896, true},
      {375, 812, true},    {812, 375, true},  {926, 428, true},  {414, 736, false},
      {375, 667, false},   {320, 568, false}, {320, 480, false}, {768, 1024, false},
      {375, 812.5, false}, {0, 0, false},
  };
  for (const Case& c : cases) {
    UIScreen::main().setBounds(CGRect(0, 0, c.width, c.height));
    // The long side is taken, so 812 x 375 and 375 x 812 both give 812.
    EXPECT_EQ(UIDevice::deviceHeight(), std::max(c.width, c.height)) << c.width << "x" << c.height;
    EXPECT_EQ(UIDevice::isNotchDisplayiPhone(), c.notch) << c.width << "x" << c.height;
  }
}

TEST_F(UIDeviceTest, OrientationQueriesAndRawValues) {
  struct Case {
    UIDeviceOrientation orientation;
    std::int64_t raw;
    bool landscape, portrait;
  };
  const Case cases[] = {
      {UIDeviceOrientation::unknown, 0, false, false},
      {UIDeviceOrientation::portrait, 1, false, true},
      {UIDeviceOrientation::portraitUpsideDown, 2, false, true},
      {UIDeviceOrientation::landscapeLeft, 3, true, false},
      {UIDeviceOrientation::landscapeRight, 4, true, false},
      {UIDeviceOrientation::faceUp, 5, false, false},
      {UIDeviceOrientation::faceDown, 6, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rawValue(c.orientation), c.raw);
    // Each raw value converts back to the same orientation.
    EXPECT_EQ(uiDeviceOrientationFromRawValue(c.raw), c.orientation);
    EXPECT_EQ(UIDeviceOrientationIsLandscape(c.orientation), c.landscape) << c.raw;
    EXPECT_EQ(UIDeviceOrientationIsPortrait(c.orientation), c.portrait) << c.raw;
  }
  // Values just past each end of 0 to 6 give no orientation.
  EXPECT_EQ(uiDeviceOrientationFromRawValue(7), std::nullopt);
  EXPECT_EQ(uiDeviceOrientationFromRawValue(-1), std::nullopt);
}

TEST_F(UIDeviceTest, ResetRestoresTheDefaults) {
  UIDevice& device = UIDevice::current();
  device.setOrientation(UIDeviceOrientation::faceUp);
  device.setUserInterfaceIdiom(UIUserInterfaceIdiom::pad);
  device.setName("Tablet");
  device.reset();
  EXPECT_EQ(device.orientation(), UIDeviceOrientation::portrait);
  EXPECT_EQ(device.userInterfaceIdiom(), UIUserInterfaceIdiom::phone);
  EXPECT_EQ(device.name(), "Headless Device");
}

}  // namespace
}  // namespace uikit
