/*
 * Checks the main screen's defaults, that the setters reject bad values, and that reset() restores
 * everything. The screen is process-wide state, so the fixture resets it after each test to keep
 * the change from reaching other tests.
 */
#include "platform/uikit/screen.h"

#include <gtest/gtest.h>

#include <limits>

namespace uikit {
namespace {

class UIScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { UIScreen::main().reset(); }
};

TEST_F(UIScreenTest, SettersKeepValuesSaneAndResetRestoresDefaults) {
  UIScreen& screen = UIScreen::main();
  EXPECT_EQ(screen.bounds(), CGRect(0, 0, 375, 812));
  EXPECT_EQ(screen.scale(), 3);
  EXPECT_EQ(screen.traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);

  screen.setBounds(CGRect(10, 20, -100, 200));
  EXPECT_EQ(screen.bounds(), CGRect(-90, 20, 100, 200));
  // A NaN anywhere rejects the whole rectangle, so the previous bounds remain.
  screen.setBounds(CGRect(0, 0, std::numeric_limits<double>::quiet_NaN(), 1));
  EXPECT_EQ(screen.bounds(), CGRect(-90, 20, 100, 200));

  screen.setScale(2);
  // Zero, negative and infinite scales are each ignored, so the earlier scale of 2 survives all
  // three.
  for (const double bad : {0.0, -1.0, std::numeric_limits<double>::infinity()}) {
    screen.setScale(bad);
  }
  EXPECT_EQ(screen.scale(), 2);

  screen.setTraitCollection({UIUserInterfaceStyle::dark});
  EXPECT_EQ(screen.traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);

  screen.reset();
  EXPECT_EQ(screen.bounds(), CGRect(0, 0, 375, 812));
  EXPECT_EQ(screen.scale(), 3);
  EXPECT_EQ(screen.traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);
}

}  // namespace
}  // namespace uikit
