// The tab picker's view tree, layout and sizes, opened against the fake
// server as an app opens it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "friend/api/sdk_resource.h"
#include "friend/ui/profile_image_view.h"
#include "friend/ui/section_header_view.h"
#include "platform/foundation/json.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/layer.h"
#include "testing/picker_fixtures.h"
#include "testing/tab_picker_test_support.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using testing::TabPickerTest;
using uikit::CGRect;
using uikit::UIDeviceOrientation;

// Helpers for device setup, an empty friend list and screens built without loading.
class TabPickerLayoutTest : public TabPickerTest {
 protected:
  // The friends route answers with no friends (the user's own entry only).
  void serveNoFriends() {
    // Only the friends route is changed. With showMyProfile also off, the friend tab has no rows
    // and shows its noFriend empty view.
    server_.route("GET", "/v1/friends/sdk", [](const quoba::testing::ReceivedRequest&) {
      return quoba::testing::ServerReply{
          200, quoba::testing::pickerFriendsReply(foundation::Json::array()).dump()};
    });
  }
  // A phone of `width` x `height` points with the safe area `insets`,
  // held as `orientation`.
  void phone(double width, double height, uikit::UIEdgeInsets insets,
             UIDeviceOrientation orientation = UIDeviceOrientation::portrait) {
    startAfresh();
    // Orientation and screen bounds are set after startAfresh and before the window is built, so
    // the screen's first layout already sees them.
    uikit::UIDevice::current().setOrientation(orientation);
    // The status bar is turned only for landscape. faceUp leaves it in portrait, which is why that
    // case is laid out as portrait.
    if (uikit::UIDeviceOrientationIsLandscape(orientation)) {
      uikit::UIApplication::shared().setStatusBarOrientation(
          uikit::UIInterfaceOrientation::landscapeRight);
    }
    uikit::UIScreen::main().setBounds(CGRect(0, 0, width, height));
    showFreshWindow();
    // Safe-area insets are set after showFreshWindow, since they apply to that window.
    window_->setSafeAreaInsets(insets);
  }
  // A screen over a provider that loaded nothing, its view built.
  static std::shared_ptr<TabPickerViewController> unloaded(
      std::shared_ptr<PickerTabRequestParams> tab, std::optional<bool> popup = std::nullopt,
      std::optional<bool> single = std::nullopt, std::optional<bool> chatMember = std::nullopt) {
    // The provider is created but never loaded; view() forces the view to load so properties can
    // be read with no server traffic.
    auto screen = TabPickerViewController::create(DataProvider::create(std::move(tab)), popup,
                                                  single, chatMember, {});
    screen->view();
    return screen;
  }
};

// One golden dump per screen state.
TEST_F(TabPickerLayoutTest, GoldenDumpOfEachScreenState) {
  struct Case {
    const char* golden;
    std::shared_ptr<PickerTabRequestParams> params;
    bool popup;
    std::function<void()> then;
  };
  const Case cases[] = {
      {"tab_friend_full_screen", params(), false, {}},
      {"tab_chat_full_screen", params(), false, [this] { tapTab(PickerTab::Chat); }},
      {"tab_friend_popup", params(), true, {}},
      {"tab_chat_popup_dark",
       params({.viewAppearance = ViewAppearance::dark}, {}, PickerChatSelectionType::chatMember),
       true,
       [this] {
         tapTab(PickerTab::Chat);
         tapRowAt(1);
       }},
      {"tab_friend_popup_landscape", params(), true,
       [this] { rotate(UIDeviceOrientation::landscapeLeft); }},
      {"tab_friend_search_off_picked", params({.enableSearch = false}), false,
       [this] { tapRow("bob"); }},
      {"tab_friend_none", params({}, {.showMyProfile = false}), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    startAfresh();
    // Only this case needs the empty friends reply, and it is served before opening, which is when
    // the list loads.
    if (std::string(c.golden) == "tab_friend_none") serveNoFriends();
    auto screen = open(c.params, c.popup);
    ASSERT_TRUE(screen);
    if (c.then) c.then();
    // Waits for every profile picture so the dump does not depend on which loads finished first.
    waitForPictures();
    EXPECT_TRUE(
        quoba::testing::matchesGoldenFile(uikit::describe(*screen->view()), __FILE__, c.golden));
  }
}

// The wait before a dump counts every tile of a composite: its pictures
// arrive one by one, and a dump taken once the first is in could show the
// others as none.
TEST_F(TabPickerLayoutTest, TheWaitForPicturesCountsEveryTileOfAComposite) {
  // A composite of 4 tiles counts each tile as missing until it has a picture. One random profile
  // image fills one tile (4 → 3), and setImageUrls(nullopt, 4) fills all of them.
  auto composite = ProfileImageView::create(CGRect(0, 0, 41, 41), 4);
  EXPECT_EQ(missingPictures(*composite), 4);
  composite->setRandomProfileImage("pk-01");
  EXPECT_EQ(missingPictures(*composite), 3);
  composite->setImageUrls(std::nullopt, 4);
  EXPECT_EQ(missingPictures(*composite), 0);
}

TEST_F(TabPickerLayoutTest, PopupCardFitsTheSafeArea) {
  struct Case {
    const char* name;
    double width, height;
    uikit::UIEdgeInsets insets;
    UIDeviceOrientation orientation;
    CGRect card;  // in the root view
    double navi;
    double emptyView;
  };
  // The card is centred in the safe area. Portrait: x = (375 − 315) / 2 = 30 and y = 20 + (647 −
  // 480) / 2 = 103.5. Landscape, with a left inset of 20: x = 20 + (647 − 360) / 2 = 163.5.
  // Empty-view heights are the card height minus twice the navi height: 480 − 76, 335 − 64, 315 −
  // 76.
  const Case cases[] = {
      {"portrait",
       375,
       667,
       {20, 0, 0, 0},
       UIDeviceOrientation::portrait,
       CGRect(30, 103.5, 315, 480),
       38,
       404},
      {"landscape",
       667,
       375,
       {0, 20, 0, 0},
       UIDeviceOrientation::landscapeLeft,
       CGRect(163.5, 20, 360, 335),
       32,
       271},
      {"face up counts as portrait",
       667,
       375,
       {0, 20, 0, 0},
       UIDeviceOrientation::faceUp,
       CGRect(163.5, 30, 360, 315),
       38,
       239},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    phone(c.width, c.height, c.insets, c.orientation);
    serveNoFriends();
    auto screen = open(params({}, {.showMyProfile = false}), /*popup=*/true);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->backgroundView()->frame(), c.card);
    // The navigation band sits 8 points below the card's top and spans its full width.
    EXPECT_EQ(screen->naviView()->frame(), CGRect(0, 8, c.card.width(), c.navi));
    // The popup tab bar keeps 38 points in every orientation, while the navigation band changes.
    EXPECT_EQ(screen->tabButtonView()->frame().height(), 38);
    EXPECT_FALSE(screen->noElementsView()->isHidden());
    EXPECT_EQ(screen->noElementsView()->frame().height(), c.emptyView);
    EXPECT_EQ(screen->noElementsView()->mode(), EmptyViewMode::noFriend);
    EXPECT_EQ(screen->noElementsView()->titleLabel()->text(), "No friends to show.");
  }
}

TEST_F(TabPickerLayoutTest, RotationMovesTheCardWithTheTransition) {
  phone(375, 667, {20, 0, 0, 0});
  serveNoFriends();
  auto screen = open(params({}, {.showMyProfile = false}), /*popup=*/true);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->backgroundView()->frame().size, (uikit::CGSize{315, 480}));
  // The new insets are set before the rotation so the transition's animation block computes the
  // landscape card from them.
  window_->setSafeAreaInsets({0, 20, 0, 0});
  window_->simulateRotation(UIDeviceOrientation::landscapeLeft);
  // Running animations runs the coordinator's block, which updates the constraints to the values
  // checked below.
  finishAnimations();
  EXPECT_EQ(screen->backgroundView()->frame().size, (uikit::CGSize{360, 335}));
  EXPECT_EQ(screen->naviViewHeightConstraint()->constant(), 32);
  EXPECT_EQ(screen->tabButtonViewHeightConstraint()->constant(), 38);
  EXPECT_EQ(screen->noElementsViewHeightConstraint()->constant(), 271);
}

TEST_F(TabPickerLayoutTest, FullScreenFillsTheSafeArea) {
  auto screen = open(params());
  ASSERT_TRUE(screen);
  // Bands stack down the card: navi 0–44, tab bar 44–88, search bar 88–138. The list fills the
  // rest: 731 − 138 = 593. The strip is 0 high with no picks.
  EXPECT_EQ(screen->backgroundView()->frame(), CGRect(0, 47, 375, 731));
  EXPECT_EQ(screen->naviView()->frame(), CGRect(0, 0, 375, 44));
  EXPECT_EQ(screen->tabButtonView()->frame(), CGRect(0, 44, 375, 44));
  EXPECT_EQ(screen->friendSearchBarView()->frame(), CGRect(0, 88, 375, 50));
  // The field is inset 16 on each side (375 − 32 = 343) and sits 7 points down in the 50-point
  // bar.
  EXPECT_EQ(screen->friendSearchTextField()->frame(), CGRect(16, 7, 343, 36));
  EXPECT_EQ(screen->tableView()->frame(), CGRect(0, 138, 375, 593));
  EXPECT_EQ(screen->tableIndexView()->frame().width(), 14);
  EXPECT_EQ(screen->tableView()->contentInset().bottom, 0);
  // A full-screen card has no width constraint to update.
  EXPECT_FALSE(screen->backgroudViewWidthConstraint());
  rotate(UIDeviceOrientation::landscapeLeft);
  // In landscape the navigation band shrinks to 32, while the full-screen tab bar stays 44.
  EXPECT_EQ(screen->naviView()->frame().height(), 32);
  EXPECT_EQ(screen->tabButtonView()->frame().height(), 44);
}

TEST_F(TabPickerLayoutTest, StripShowsOnAMultiPickScreenWithPicks) {
  struct Case {
    const char* name;
    std::optional<bool> single;
    std::optional<bool> showPickedFriend;
    bool popup;
    int picks;
    double height;
  };
  const Case cases[] = {
      {"nothing picked", std::nullopt, std::nullopt, false, 0, 0},
      {"one pick", std::nullopt, std::nullopt, false, 1, 71},
      {"one pick in the popup", std::nullopt, std::nullopt, true, 1, 71},
      {"single picker", true, std::nullopt, false, 1, 0},
      {"strip turned off", std::nullopt, false, false, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto tab = params({}, {.showPickedFriend = c.showPickedFriend});
    auto provider = DataProvider::create(tab);
    // The provider is given an empty user map and blank picks directly, so the strip rule can be
    // checked without a server.
    provider->totalUsers = UsersBySection{};
    provider->selectedFriends->resize(static_cast<std::size_t>(c.picks));
    auto screen = TabPickerViewController::create(provider, c.popup, c.single, std::nullopt, {});
    screen->view();
    EXPECT_EQ(screen->getSelectedFriendCollectionViewHeight(), c.height);
    EXPECT_EQ(screen->selectedFriendCollectionViewHeightConstraint()->constant(), c.height);
    // With showPickedFriend false, the strip also lists no items, whatever the number of picks.
    EXPECT_EQ(screen->selectedFriendCollectionView()->numberOfItems(0),
              c.showPickedFriend == false ? 0 : c.picks);
  }
}

// With the search bar off, the separator under the strip is drawn at the
// top of the first section's header while friends are picked.
TEST_F(TabPickerLayoutTest, SearchOffDrawsTheSeparatorInTheFirstHeader) {
  struct Case {
    bool popup;
    double plain, withLine;
  };
  // The header grows when the line is added: by 12 points full screen (32 → 44) and by 8 in the
  // popup (28 → 36).
  for (const Case& c : {Case{false, 32, 44}, Case{true, 28, 36}}) {
    SCOPED_TRACE(c.popup);
    startAfresh();
    auto screen = open(params({.enableSearch = false}), c.popup);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->friendSearchBarView()->frame().height(), 0);
    EXPECT_EQ(screen->friendSearchTextField()->frame().height(), 0);
    // The list starts where the zero-height search bar starts.
    EXPECT_EQ(screen->tableView()->frame().minY(), screen->friendSearchBarView()->frame().minY());
    const auto header = [&] {
      return std::dynamic_pointer_cast<SectionHeaderView>(screen->tableView()->headerView(0));
    };
    EXPECT_EQ(screen->tableView()->rectForHeaderInSection(0).height(), c.plain);
    // Picking the user's own entry opens the strip, and the first header then carries the line.
    // Unpicking it below removes the line again.
    tapRow("나");
    EXPECT_EQ(screen->tableView()->rectForHeaderInSection(0).height(), c.withLine);
    ASSERT_TRUE(header());
    EXPECT_TRUE(header()->shouldShowLine());
    EXPECT_TRUE(screen->lineView()->isHidden()) << "the line view itself stays hidden";
    EXPECT_FALSE(screen->lineView()->line()->isHidden());
    EXPECT_EQ(screen->lineView()->frame().height(), 0);
    tapRow("나");
    EXPECT_EQ(screen->tableView()->rectForHeaderInSection(0).height(), c.plain);
    EXPECT_FALSE(header()->shouldShowLine());
    EXPECT_TRUE(screen->lineView()->line()->isHidden());
  }
}

TEST_F(TabPickerLayoutTest, ParametersSetAppearanceAndOrientations) {
  using uikit::UIInterfaceOrientationMask;
  struct Case {
    std::optional<ViewAppearance> appearance;
    std::optional<PickerOrientation> orientation;
    uikit::UIUserInterfaceStyle style;
    UIInterfaceOrientationMask mask;
  };
  // Unset appearance and orientation give an unspecified style and every orientation. Portrait
  // also allows upside down.
  const Case cases[] = {
      {std::nullopt, std::nullopt, uikit::UIUserInterfaceStyle::unspecified,
       UIInterfaceOrientationMask::all},
      {ViewAppearance::dark, PickerOrientation::portrait, uikit::UIUserInterfaceStyle::dark,
       UIInterfaceOrientationMask::portrait | UIInterfaceOrientationMask::portraitUpsideDown},
      {ViewAppearance::light, PickerOrientation::landscape, uikit::UIUserInterfaceStyle::light,
       UIInterfaceOrientationMask::landscape},
  };
  for (const Case& c : cases) {
    auto screen = unloaded(params({.viewAppearance = c.appearance, .orientation = c.orientation}));
    EXPECT_EQ(screen->overrideUserInterfaceStyle(), c.style);
    EXPECT_EQ(screen->supportedInterfaceOrientations(), c.mask);
    EXPECT_TRUE(screen->shouldAutorotate());
  }
}

TEST_F(TabPickerLayoutTest, CreationMakesTheFriendTabCurrentAndRegistersEveryView) {
  auto provider = DataProvider::create(params());
  // A chat tab set before create is reset to Friend.
  provider->currentTab = PickerTab::Chat;
  auto screen = TabPickerViewController::create(provider, std::nullopt, std::nullopt,
                                                /*isChatMemberSelectionType=*/true, {});
  EXPECT_EQ(provider->currentTab, PickerTab::Friend);
  EXPECT_EQ(screen->tabProperties(), provider->tabProperties);
  EXPECT_EQ(screen->isPopupPicker(), false);
  EXPECT_EQ(screen->isSinglePicker(), false);
  EXPECT_FALSE(screen->isViewLoaded());
  screen->view();
  EXPECT_TRUE(screen->tabButtonView()->leftButton()->isSelected());
  EXPECT_EQ(screen->naviView()->leftButton()->accessibilityLabel(), "Close");
  EXPECT_EQ(screen->naviView()->titleLabel()->text(), "Select Friends");
  EXPECT_FALSE(screen->naviView()->rightButton()->isEnabled());

  // Every identifier dequeues (an unknown one would log a layout warning).
  auto& table = *screen->tableView();
  for (const char* prefix : {"_ChatCell#", "_ChatPopupPickerCell#"}) {
    // Chat cells are registered under numbered identifiers 1 to 4, for both full-screen and popup
    // prefixes.
    for (int count = 1; count <= 4; ++count) {
      EXPECT_TRUE(table.dequeueReusableCell(prefix + std::to_string(count), {0, 0}));
    }
  }
  // The friend cells are checked only under "#1", and must come back as FriendPickerCell.
  for (const char* id : {"_FriendCell#1", "_FriendPopupPickerCell#1"}) {
    EXPECT_TRUE(std::dynamic_pointer_cast<FriendPickerCell>(table.dequeueReusableCell(id, {0, 0})));
  }
  for (const char* id : {"_SectionHeader", "_PopupPickerSectionHeader", "_SectionFooter",
                         "_PopupPickerSectionFooter"}) {
    EXPECT_TRUE(table.dequeueReusableHeaderFooterView(id)) << id;
  }
  for (const char* id : {"_SelectedFriendCell", "_SelectedFriendPopupPickerCell"}) {
    EXPECT_TRUE(std::dynamic_pointer_cast<FriendPickerSelectedBaseCell>(
        screen->selectedFriendCollectionView()->dequeueReusableCell(id, {0, 0})));
  }
}

TEST_F(TabPickerLayoutTest, PopupRoundsTheCardsBottom) {
  // Only the bottom two corners are masked, for both the list and the empty view.
  const uikit::CACornerMask bottom =
      uikit::CACornerMask::layerMinXMaxYCorner | uikit::CACornerMask::layerMaxXMaxYCorner;
  auto popup = unloaded(params(), true);
  EXPECT_EQ(popup->view()->backgroundColor(), uikit::UIColor::black().withAlphaComponent(0.7));
  EXPECT_EQ(popup->backgroundView()->backgroundColor(), SdkResource::UIColor("pelto_gray001s"));
  EXPECT_EQ(popup->backgroundView()->layer()->cornerRadius(), 10);
  EXPECT_EQ(popup->tableView()->layer()->maskedCorners(), bottom);
  EXPECT_EQ(popup->noElementsView()->layer()->maskedCorners(), bottom);
  // The popup insets the list's bottom by 8 and uses a 13-point search font; full screen uses 15.
  EXPECT_EQ(popup->tableView()->contentInset().bottom, 8);
  EXPECT_EQ(popup->friendSearchTextField()->font(), uikit::UIFont::systemFont(13));
  auto full = unloaded(params());
  EXPECT_EQ(full->view()->backgroundColor(), SdkResource::UIColor("pelto_white000s"));
  EXPECT_EQ(full->backgroundView()->layer()->cornerRadius(), 0);
  EXPECT_EQ(full->tableView()->layer()->cornerRadius(), 0);
  EXPECT_EQ(full->friendSearchTextField()->font(), uikit::UIFont::systemFont(15));
}

}  // namespace
}  // namespace quoba::dudaruv
