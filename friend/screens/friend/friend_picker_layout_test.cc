// The friend picker screen's layout: both presentations in portrait and
// landscape, the orientations it allows, its forced appearance, the empty
// list, sizes that never go below 0, and a provider it cannot use.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/friend_picker_test_support.h"
#include "testing/picker_fixtures.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using testing::FriendEntryPoint;
using testing::FriendPickerTest;
using Mask = uikit::UIInterfaceOrientationMask;

bool sameRect(const uikit::CGRect& a, const uikit::CGRect& b) {
  return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
         a.size.height == b.size.height;
}

TEST_F(FriendPickerTest, RotationResizesBothPresentations) {
  struct Case {
    const char* name;
    FriendEntryPoint entry;
    uikit::CGRect portraitCard;  // in the root view
    double portraitBar;
    uikit::CGRect landscapeCard;
  };
  const Case cases[] = {
      // Full screen: the card is the safe area.
      {"full screen", &PickerApi::selectFriends, {0, 47, 375, 731}, 44, {47, 0, 718, 354}},
      // Popup: at most 360 x 480, 30 (landscape 20) inside the safe area,
      // centred on it.
      {"popup", &PickerApi::selectFriendsPopup, {30, 172.5, 315, 480}, 38, {226, 20, 360, 314}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto shown = open(test.entry, PickerFriendRequestParams::create({}));
    ASSERT_TRUE(shown);
    tapRow("Alice");
    EXPECT_TRUE(sameRect(shown->backgroundView()->frame(), test.portraitCard))
        << uikit::describe(*shown->backgroundView()).substr(0, 80);
    EXPECT_EQ(shown->naviView()->frame().size.height, test.portraitBar);

    rotate(uikit::UIDeviceOrientation::landscapeLeft);
    EXPECT_TRUE(sameRect(shown->backgroundView()->frame(), test.landscapeCard))
        << uikit::describe(*shown->backgroundView()).substr(0, 80);
    EXPECT_EQ(shown->naviView()->frame().size.height, 32);
    // The strip keeps its height; the table fills the rest of the card.
    EXPECT_EQ(shown->selectedFriendCollectionView()->frame().size.height, 71);
    const uikit::CGRect table = shown->tableView()->frame();
    EXPECT_EQ(table.origin.y + table.size.height, test.landscapeCard.size.height);
    if (shown->isPopupPicker()) {
      waitForPictures();
      EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*shown->view()), __FILE__,
                                                    "picker_popup_landscape"));
    }

    rotate(uikit::UIDeviceOrientation::portrait);
    EXPECT_TRUE(sameRect(shown->backgroundView()->frame(), test.portraitCard));
    EXPECT_EQ(shown->naviView()->frame().size.height, test.portraitBar);
    tapClose();
    finishAnimations();
  }
}

TEST_F(FriendPickerTest, OrientationsFollowTheParameters) {
  struct Case {
    std::optional<PickerOrientation> orientation;
    Mask mask;
    bool turnsToLandscape;
  };
  const Case cases[] = {
      {PickerOrientation::portrait, Mask::portrait | Mask::portraitUpsideDown, false},
      {PickerOrientation::landscape, Mask::landscape, true},
      {PickerOrientation::auto_, Mask::all, true},
  };
  for (const Case& test : cases) {
    auto shown = open(&PickerApi::selectFriends,
                      PickerFriendRequestParams::create({.orientation = test.orientation}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->supportedInterfaceOrientations(), test.mask);
    EXPECT_TRUE(shown->shouldAutorotate());
    rotate(uikit::UIDeviceOrientation::landscapeRight);
    EXPECT_EQ(uikit::UIInterfaceOrientationIsLandscape(
                  uikit::UIApplication::shared().statusBarOrientation()),
              test.turnsToLandscape);
    rotate(uikit::UIDeviceOrientation::portrait);
    tapClose();
    finishAnimations();
  }
}

TEST_F(FriendPickerTest, TheRequestedAppearanceIsForcedOnTheScreen) {
  struct Case {
    std::optional<ViewAppearance> appearance;
    uikit::UIUserInterfaceStyle forced;
  };
  const Case cases[] = {
      {ViewAppearance::dark, uikit::UIUserInterfaceStyle::dark},
      {ViewAppearance::light, uikit::UIUserInterfaceStyle::light},
      {ViewAppearance::auto_, uikit::UIUserInterfaceStyle::unspecified},
  };
  uikit::UIScreen::main().setTraitCollection({uikit::UIUserInterfaceStyle::dark});
  for (const Case& test : cases) {
    auto shown = open(&PickerApi::selectFriendsPopup,
                      PickerFriendRequestParams::create({.viewAppearance = test.appearance}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->overrideUserInterfaceStyle(), test.forced);
    EXPECT_EQ(shown->view()->overrideUserInterfaceStyle(), test.forced);
    // The screen's own appearance is what the device shows, not the request.
    EXPECT_EQ(shown->currentViewAppearance(), uikit::UIUserInterfaceStyle::dark);
    tapClose();
    finishAnimations();
  }
}

TEST_F(FriendPickerTest, AnEmptyListShowsTheNoFriendView) {
  server_.route("GET", "/v1/friends/sdk", [](const quoba::testing::ReceivedRequest&) {
    return quoba::testing::ServerReply{
        200, quoba::testing::pickerFriendsReply(foundation::Json::array()).dump()};
  });
  auto shown =
      open(&PickerApi::selectFriends, PickerFriendRequestParams::create({.showMyProfile = false}));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->hasNoFriend());
  EXPECT_FALSE(shown->noFriendView()->isHidden());
  // Under the navigation bar: the card (the window's safe area, 731 high)
  // less two bar heights, so it ends on the card.
  EXPECT_EQ(shown->noFriendView()->frame().origin.y, 44);
  EXPECT_EQ(shown->noFriendView()->frame().size.height, 731 - 2 * 44);
  EXPECT_EQ(shown->tableView()->numberOfSections(), 0);
  EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*shown->view()), __FILE__,
                                                "picker_no_friend"));

  // After a turn the view fits the new card, so its message stays on it.
  for (auto orientation :
       {uikit::UIDeviceOrientation::landscapeLeft, uikit::UIDeviceOrientation::portrait}) {
    rotate(orientation);
    const double card = shown->backgroundView()->frame().size.height;
    const double bar = shown->naviView()->frame().size.height;
    EXPECT_EQ(shown->noFriendView()->frame().size.height, card - 2 * bar);
    const uikit::UILabel& message = *shown->noFriendView()->titleLabel();
    const uikit::CGRect inCard =
        message.superview()->convertTo(message.frame(), shown->backgroundView().get());
    EXPECT_LE(inCard.origin.y + inCard.size.height, card);
  }
}

TEST_F(FriendPickerTest, SizesNeverGoBelowZeroAndAProviderWithoutFriendsIsRefused) {
  // A space smaller than the margins and two bars: nothing negative.
  uikit::UIApplication::shared().reset();  // no top-most controller: the screen's own bounds
  uikit::UIScreen::main().setBounds(uikit::CGRect(0, 0, 50, 40));
  auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
  auto popup = FriendPickerViewController::create(provider, true, std::nullopt, std::nullopt, {});
  ASSERT_TRUE(popup);
  popup->view();
  EXPECT_EQ(popup->calculateBackgroundSize().width, 0);
  EXPECT_EQ(popup->calculateBackgroundSize().height, 0);
  EXPECT_EQ(popup->getNoFriendViewHeight(), 0);
  auto full =
      FriendPickerViewController::create(provider, std::nullopt, std::nullopt, std::nullopt, {});
  full->view();
  EXPECT_EQ(full->getNoFriendViewHeight(), 0);

  // A chat picker's provider has no friend parameters to show.
  auto chats =
      DataProvider::create(PickerChatRequestParams::create(PickerChatSelectionType::chat, {}));
  EXPECT_EQ(FriendPickerViewController::create(chats, std::nullopt, std::nullopt, std::nullopt, {}),
            nullptr);
  EXPECT_EQ(
      FriendPickerViewController::create(nullptr, std::nullopt, std::nullopt, std::nullopt, {}),
      nullptr);
}

}  // namespace
}  // namespace quoba::dudaruv
