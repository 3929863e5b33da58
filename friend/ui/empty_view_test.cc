/*
 * Checks EmptyView's colours, fonts, frames and constraint states for each mode, popup flag and
 * orientation, and across mode changes after creation. laidOut() sets the orientation before
 * creating the view because the metric helpers read it while the constraints are built, then runs
 * one layout pass so the frames are resolved. TearDown resets the current device before the base
 * class's own teardown.
 */
#include "friend/ui/empty_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/device.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIDevice;
using uikit::UIDeviceOrientation;
using uikit::UIFont;

class EmptyViewTest : public LayoutCheckedTest {
 protected:
  void TearDown() override {
    UIDevice::current().reset();
    LayoutCheckedTest::TearDown();
  }

  // A view of 375 x 600 laid out in the given orientation.
  static std::shared_ptr<EmptyView> laidOut(EmptyViewMode mode, bool popup,
                                            UIDeviceOrientation orientation) {
    // Must come before create(): addSubviewsConstraint() reads the orientation for the first
    // constants.
    UIDevice::current().setOrientation(orientation);
    auto view = EmptyView::create(mode, popup, CGRect(0, 0, 375, 600));
    view->titleLabel()->setText("Nothing here");
    // Resolves the constraints into frames, which the tests then compare.
    view->layoutIfNeeded();
    return view;
  }

  static std::optional<uikit::UIColor> color(const char* name) {
    return SdkResource::UIColor(name);
  }
};

TEST_F(EmptyViewTest, SearchModeShowsTheTitleNearTheTop) {
  auto view = laidOut(EmptyViewMode::noSearchResult, false, UIDeviceOrientation::portrait);
  EXPECT_EQ(view->backgroundColor(), color("pelto_white000s"));
  EXPECT_EQ(view->backgroundView()->backgroundColor(), color("pelto_white000s"));
  EXPECT_TRUE(view->iconImageView()->isHidden());
  // In portrait search mode the block is 19 high at y 90, and the title fills it from its top.
  EXPECT_EQ(view->backgroundView()->frame(), CGRect(0, 90, 375, 19));
  EXPECT_EQ(view->titleLabel()->frame(), CGRect(0, 0, 375, 19));
  EXPECT_EQ(view->titleLabel()->font(), UIFont::systemFont(15));
  EXPECT_EQ(view->titleLabel()->textColor(), color("pelto_gray600s"));
  EXPECT_EQ(view->titleLabel()->textAlignment(), uikit::NSTextAlignment::center);
  EXPECT_EQ(view->titleLabel()->numberOfLines(), 1);
  EXPECT_TRUE(view->bgViewTopAnchorConstraint()->isActive());
  EXPECT_FALSE(view->bgViewCenterYConstraint()->isActive());
  // The icon shows as 90 wide but 0 high and hidden: search mode gives it no height.
  EXPECT_EQ(uikit::describe(*view),
            "EmptyView frame=(0,0,375,600) background=#FFFFFFFF\n"
            "  UIView frame=(0,90,375,19) background=#FFFFFFFF\n"
            "    UIImageView frame=(142.5,0,90,0) hidden image=90x90 "
            "renderingMode=alwaysOriginal\n"
            "    UILabel frame=(0,0,375,19) background=#FFFFFFFF accessibilityTraits=staticText "
            "accessibilityElement text=\"Nothing here\" font=15\n");

  // Turning the device reaches the view through its next layout pass.
  UIDevice::current().setOrientation(UIDeviceOrientation::landscapeLeft);
  // Marks the view as needing layout; without it layoutIfNeeded() would skip the pass and the
  // orientation would not be read.
  view->setNeedsLayout();
  view->layoutIfNeeded();
  // The landscape margin of 30 replaces the portrait 90.
  EXPECT_EQ(view->backgroundView()->frame(), CGRect(0, 30, 375, 19));
  EXPECT_TRUE(view->iconImageView()->isHidden());
}

TEST_F(EmptyViewTest, ListModesCentreIconAndTitle) {
  struct Case {
    EmptyViewMode mode;
    bool popup;
    UIDeviceOrientation orientation;
    CGRect block;
    double iconHeight;
  };
  // faceUp and unknown lay out like portrait: a 124-high block at (600 - 124) / 2 = 238.
  // landscapeRight gives a 19-high block at (600 - 19) / 2 = 290.5 with a visible 0-high icon.
  const Case cases[] = {
      {EmptyViewMode::noFriend, true, UIDeviceOrientation::portrait, CGRect(0, 238, 375, 124), 90},
      {EmptyViewMode::noChat, false, UIDeviceOrientation::faceUp, CGRect(0, 238, 375, 124), 90},
      {EmptyViewMode::networkError, false, UIDeviceOrientation::unknown, CGRect(0, 238, 375, 124),
       90},
      {EmptyViewMode::noFriend, false, UIDeviceOrientation::landscapeRight,
       CGRect(0, 290.5, 375, 19), 0},
  };
  for (const Case& c : cases) {
    // Enum values as integers identify the failing case in the message.
    SCOPED_TRACE(static_cast<int>(c.mode));
    SCOPED_TRACE(static_cast<int>(c.orientation));
    auto view = laidOut(c.mode, c.popup, c.orientation);
    const auto background = color(c.popup ? "pelto_gray001s" : "pelto_white000s");
    EXPECT_EQ(view->backgroundColor(), background);
    EXPECT_EQ(view->backgroundView()->backgroundColor(), background);
    EXPECT_EQ(view->titleLabel()->backgroundColor(), background);
    EXPECT_EQ(view->titleLabel()->font(), UIFont::systemFont(16));
    EXPECT_EQ(view->titleLabel()->textColor(), color("pelto_gray900s"));

    EXPECT_EQ(view->backgroundView()->frame(), c.block);
    EXPECT_FALSE(view->iconImageView()->isHidden());
    EXPECT_EQ(view->iconImageView()->frame(), CGRect(142.5, 0, 90, c.iconHeight));
    // The title sits at the block's height less 19: 105 in portrait, 0 in landscape.
    EXPECT_EQ(view->titleLabel()->frame(), CGRect(0, c.block.size.height - 19, 375, 19));
    EXPECT_FALSE(view->bgViewTopAnchorConstraint()->isActive());
    EXPECT_TRUE(view->bgViewCenterYConstraint()->isActive());
  }
}

TEST_F(EmptyViewTest, IconIsTheEmptyImageInItsOwnColours) {
  auto view = laidOut(EmptyViewMode::noFriend, false, UIDeviceOrientation::portrait);
  const auto& image = view->iconImageView()->image();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->renderingMode(), uikit::UIImageRenderingMode::alwaysOriginal);
  // The image's own size matches the 90-point icon square.
  EXPECT_EQ(image->size(), (uikit::CGSize{90, 90}));
  EXPECT_EQ(view->iconImageView()->contentMode(), uikit::UIViewContentMode::scaleAspectFit);
  EXPECT_EQ(view->iconImageView()->superview(), view->backgroundView());
  EXPECT_EQ(view->titleLabel()->superview(), view->backgroundView());
}

TEST_F(EmptyViewTest, SwitchingBetweenListModesChangesNothingShown) {
  auto view = laidOut(EmptyViewMode::noFriend, false, UIDeviceOrientation::portrait);
  const std::string before = uikit::describe(*view);
  // The list modes share font, colours and placement, so after the next pass the description must
  // be unchanged.
  view->setMode(EmptyViewMode::noChat);
  view->setNeedsLayout();
  view->layoutIfNeeded();
  EXPECT_EQ(view->mode(), EmptyViewMode::noChat);
  EXPECT_EQ(uikit::describe(*view), before);
}

TEST_F(EmptyViewTest, SwitchingIntoAndOutOfSearchModeMovesTheBlock) {
  auto view = laidOut(EmptyViewMode::noFriend, false, UIDeviceOrientation::portrait);
  // Only a layout pass applies the new mode: it activates the top margin and hides the icon.
  view->setMode(EmptyViewMode::noSearchResult);
  view->setNeedsLayout();
  view->layoutIfNeeded();
  EXPECT_EQ(view->backgroundView()->frame(), CGRect(0, 90, 375, 19));
  EXPECT_TRUE(view->iconImageView()->isHidden());

  // Back in a list mode the centring returns, with the block again at y 238.
  view->setMode(EmptyViewMode::noFriend);
  view->setNeedsLayout();
  view->layoutIfNeeded();
  EXPECT_EQ(view->backgroundView()->frame(), CGRect(0, 238, 375, 124));
  EXPECT_FALSE(view->iconImageView()->isHidden());
}

}  // namespace
}  // namespace quoba::dudaruv
