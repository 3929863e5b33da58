/*
 * Tests the device-size helpers against a fixed table of phone models and against the bounds of
 * the shared main screen. ModelTable checks each model's row; QueriesOnTheMainScreen sets the
 * screen's bounds per case and checks every size query; the notch test feeds the table's own sizes
 * back through the screen. The fixture resets the main screen and the current device after each
 * test, because the tests change that shared state and later tests expect the defaults.
 */
#include "friend/ui/device_metrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/uikit/screen.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIDevice;
using uikit::UIScreen;

class DeviceMetricsTest : public ::testing::Test {
 protected:
  // Without these resets, bounds or an idiom set by one test would carry into the next;
  // IdiomAndSubdeviceName expects isPad() false at its start.
  void TearDown() override {
    UIScreen::main().reset();
    UIDevice::current().reset();
  }
};

TEST_F(DeviceMetricsTest, ModelTable) {
  struct Row {
    DeviceModel model;
    double width, height;
  };
  const Row rows[] = {
      {DeviceModel::iPhone12ProMax, 428, 926}, {DeviceModel::iPhone12Pro, 390, 844},
      {DeviceModel::iPhone12, 390, 844},       {DeviceModel::iPhone12Mini, 360, 780},
      {DeviceModel::iPhoneXR, 414, 896},       {DeviceModel::iPhoneXsMax, 414, 896},
      {DeviceModel::iPhoneXs, 375, 812},       {DeviceModel::iPhoneX, 375, 812},
      {DeviceModel::iPhone8Plus, 414, 736},    {DeviceModel::iPhone7Plus, 414, 736},
      {DeviceModel::iPhone6Plus, 414, 736},    {DeviceModel::iPhone8, 375, 667},
      {DeviceModel::iPhone7, 375, 667},        {DeviceModel::iPhone6, 375, 667},
      {DeviceModel::iPhoneSE, 320, 568},       {DeviceModel::iPhone5, 320, 568},
      {DeviceModel::iPhone4, 320, 480},
  };
  std::set<std::size_t> hashes;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    // The enumeration order must follow the table: iPhone12ProMax is 0 and iPhone4 is 16, the last
    // of the 17 rows.
    EXPECT_EQ(static_cast<std::size_t>(row.model), i);
    EXPECT_EQ(width(row.model), row.width) << i;
    EXPECT_EQ(height(row.model), row.height) << i;
    EXPECT_EQ(size(row.model), (uikit::CGSize{row.width, row.height})) << i;
    // The set grows only for a hash not yet seen, so the check after the loop holds just when all
    // 17 models hash apart.
    hashes.insert(std::hash<DeviceModel>{}(row.model));
  }
  EXPECT_EQ(hashes.size(), std::size(rows));
  // Same size, different models.
  EXPECT_EQ(size(DeviceModel::iPhone12), size(DeviceModel::iPhone12Pro));
  EXPECT_NE(DeviceModel::iPhone12, DeviceModel::iPhone12Pro);
}

TEST_F(DeviceMetricsTest, QueriesOnTheMainScreen) {
  struct Case {
    CGRect bounds;
    double width, height;
    // The expected result of each query, in the order the loop checks them.
    bool notch, plus6, is6, is5, se, is4, ge6, gt6, ge5, gt5, gt4;
  };
  // The 812 x 375 case expects width 375 and height 812, so the test expects the shorter side as
  // width and the longer as height whatever the orientation. The 360 x 780 case expects a notch
  // yet isBiggerThanOrEqualiPhone6() false.
  const Case cases[] = {
      // A notched phone, in portrait and in landscape.
      {CGRect(0, 0, 375, 812), 375, 812, true, false, false, false, false, false, true, false, true,
       true, true},
      {CGRect(0, 0, 812, 375), 375, 812, true, false, false, false, false, false, true, false, true,
       true, true},
      {CGRect(0, 0, 360, 780), 360, 780, true, false, false, false, false, false, false, false,
       true, true, true},
      {CGRect(0, 0, 414, 736), 414, 736, false, true, false, false, false, false, true, true, true,
       true, true},
      {CGRect(0, 0, 375, 667), 375, 667, false, false, true, false, false, false, true, false, true,
       true, true},
      {CGRect(0, 0, 320, 568), 320, 568, false, false, false, true, true, false, false, false, true,
       false, true},
      {CGRect(0, 0, 320, 480), 320, 480, false, false, false, false, false, true, false, false,
       true, false, false},
      // A size in no row: only the size tests answer, by size.
      {CGRect(0, 0, 768, 1024), 768, 1024, false, false, false, false, false, false, true, true,
       true, true, true},
  };
  for (const Case& c : cases) {
    UIScreen::main().setBounds(c.bounds);
    // Labels every failure in this pass with its bounds, such as "812x375" for the landscape case.
    SCOPED_TRACE(testing::Message() << c.bounds.width() << "x" << c.bounds.height());
    EXPECT_EQ(deviceWidth(), c.width);
    EXPECT_EQ(UIDevice::deviceHeight(), c.height);
    EXPECT_EQ(UIDevice::isNotchDisplayiPhone(), c.notch);
    EXPECT_EQ(isiPhone6Plus(), c.plus6);
    EXPECT_EQ(isiPhone6(), c.is6);
    EXPECT_EQ(isiPhone5(), c.is5);
    EXPECT_EQ(isiPhoneSE(), c.se);
    EXPECT_EQ(isiPhone4(), c.is4);
    EXPECT_EQ(isBiggerThanOrEqualiPhone6(), c.ge6);
    EXPECT_EQ(isBiggerThaniPhone6(), c.gt6);
    EXPECT_EQ(isBiggerThanOrEqualiPhone5(), c.ge5);
    EXPECT_EQ(isBiggerThaniPhone5(), c.gt5);
    EXPECT_EQ(isBiggerThaniPhone4(), c.gt4);
  }
}

// Each of the eight notched models must read as notched when the screen takes its table size, and
// four older models must not.
TEST_F(DeviceMetricsTest, NotchTestMatchesTheNotchedRowsOfTheTable) {
  const DeviceModel notched[] = {DeviceModel::iPhoneX,      DeviceModel::iPhoneXs,
                                 DeviceModel::iPhoneXsMax,  DeviceModel::iPhoneXR,
                                 DeviceModel::iPhone12Mini, DeviceModel::iPhone12,
                                 DeviceModel::iPhone12Pro,  DeviceModel::iPhone12ProMax};
  for (DeviceModel model : notched) {
    UIScreen::main().setBounds(CGRect(0, 0, width(model), height(model)));
    // The streamed height names the failing row in the message.
    EXPECT_TRUE(UIDevice::isNotchDisplayiPhone()) << height(model);
  }
  for (DeviceModel model : {DeviceModel::iPhone8Plus, DeviceModel::iPhone8, DeviceModel::iPhoneSE,
                            DeviceModel::iPhone4}) {
    UIScreen::main().setBounds(CGRect(0, 0, width(model), height(model)));
    EXPECT_FALSE(UIDevice::isNotchDisplayiPhone()) << height(model);
  }
}

// isPad() follows the current device's idiom, so it turns true only after the idiom is set to pad.
TEST_F(DeviceMetricsTest, IdiomAndSubdeviceName) {
  EXPECT_FALSE(isPad());
  UIDevice::current().setUserInterfaceIdiom(uikit::UIUserInterfaceIdiom::pad);
  EXPECT_TRUE(isPad());
  UIDevice::current().setName("Kim's phone");
  // nameForSubdevice() appends "-simul" to the device's name.
  EXPECT_EQ(nameForSubdevice(UIDevice::current()), "Kim's phone-simul");
}

}  // namespace
}  // namespace quoba::dudaruv
