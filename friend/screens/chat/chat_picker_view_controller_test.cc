// The chat picker end to end: opened through selectChat and selectChatPopup,
// its chat list loads through libcurl from the fake platform server, the
// screen is presented in a window and driven by simulated taps, typing,
// drags and rotation on the main queue's virtual clock; room pictures load
// over HTTP from the same server.
#include "friend/screens/chat/chat_picker_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/screens/chat/chat_picker_cell.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/describe.h"
#include "testing/chat_picker_test_support.h"
#include "testing/log_capture.h"
#include "testing/picker_rows_test_support.h"
#include "testing/picture_fixtures.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using foundation::MainQueue;
using uikit::CGRect;
using uikit::IndexPath;
using uikit::UIDeviceOrientation;

// Titles of the fixture chats in list order, as the screen shows them.
std::vector<std::int64_t> shownIds(ChatPickerViewController& screen) {
  std::vector<std::int64_t> ids;
  const std::int64_t rows = screen.tableView()->numberOfRows(0);
  for (std::int64_t row = 0; row < rows; ++row) {
    ids.push_back(screen.getPickerChat(IndexPath::forRow(row, 0))->id);
  }
  return ids;
}

// The mark of a shown row, as the screen shows it after its next layout
// pass.
std::string markOf(ChatPickerViewController& screen, std::int64_t row) {
  screen.view()->layoutIfNeeded();
  auto cell = std::dynamic_pointer_cast<ChatPickerCell>(
      screen.tableView()->cellForRow(IndexPath::forRow(row, 0)));
  return cell ? selectMarkSummary(*cell->selectButtonImageView()) : "not shown";
}

using ChatPickerScreenTest = testing::ChatPickerTest;
using testing::ChatReport;

// One golden dump per state of the screen, each reached as a user would.
TEST_F(ChatPickerScreenTest, GoldenDumpOfEveryState) {
  struct Case {
    const char* golden;
    bool popup;
    std::optional<ViewAppearance> appearance;
    std::function<void(ChatPickerViewController&)> steps;
  };
  const auto nothing = [](ChatPickerViewController&) {};
  const Case cases[] = {
      {"chat_list_full_light", false, ViewAppearance::light, nothing},
      {"chat_list_popup_dark", true, ViewAppearance::dark, nothing},
      {"chat_list_picked", false, std::nullopt,
       [](ChatPickerViewController& screen) {
         screen.tableView()->simulateTapRow(IndexPath::forRow(2, 0));
       }},
      {"chat_search_initial_consonant", false, std::nullopt,
       [](ChatPickerViewController& screen) {
         screen.chatSearchTextField()->simulateTyping("ㅇ");
       }},
      {"chat_search_no_result_popup", true, std::nullopt,
       [](ChatPickerViewController& screen) {
         screen.chatSearchTextField()->simulateTyping("없는방");
         screen.chatSearchTextField()->simulateReturn();
       }},
      {"chat_list_popup_landscape", true, std::nullopt,
       [this](ChatPickerViewController&) { rotate(UIDeviceOrientation::landscapeLeft); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    startAfresh();
    auto params = chatParams({.viewAppearance = c.appearance});
    auto screen = openChat(params, c.popup);
    ASSERT_TRUE(screen);
    c.steps(*screen);
    finishAnimations();
    waitForRowPictures(*screen);
    EXPECT_TRUE(
        quoba::testing::matchesGoldenFile(uikit::describe(*screen->view()), __FILE__, c.golden));
  }
}

TEST_F(ChatPickerScreenTest, EmptyListShowsTheEmptyViewAndSearchChangesNothing) {
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "popup" : "full screen");
    startAfresh();
    useScreen(CGRect(0, 0, 375, 812), {44, 0, 34, 0});
    serveNoChats();
    auto screen = openChat(chatParams({}), popup);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->noChatView()->isHidden());
    // Under the bar, as high as the card less twice the bar: it ends the
    // bar's height (less its offset) above the card's bottom.
    EXPECT_EQ(screen->noChatView()->frame(),
              popup ? CGRect(0, 46, 315, 404) : CGRect(0, 44, 375, 734 - 88));
    EXPECT_EQ(screen->noChatView()->titleLabel()->text(), "No chats to show.");
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(screen->tableView()->rectForFooterInSection(0).height(), popup ? 6.5 : 8.5);
    if (!popup) {
      EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*screen->view()), __FILE__,
                                                    "chat_list_empty"));
    }
    // With nothing to search, typing changes nothing: no result, no reload
    // (the gap under the list stays).
    screen->chatSearchTextField()->simulateTyping("a");
    finishAnimations();
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    EXPECT_FALSE(screen->tableView()->backgroundView());
    EXPECT_EQ(screen->tableView()->rectForFooterInSection(0).height(), popup ? 6.5 : 8.5);
    EXPECT_FALSE(screen->noChatView()->isHidden());
  }
}

// The search rule over the fixture titles: Alice, (none), 가족 모임, "",
// Study 스터디, Open Talk, (none), 7월 여행.
TEST_F(ChatPickerScreenTest, SearchByInitialConsonantsSyllablesAndLetters) {
  struct Case {
    const char* typed;
    std::vector<std::int64_t> ids;
  };
  const Case cases[] = {
      {"ㄱ", {703}},
      {"ㅇ", {703, 708}},
      {"ㄱㅈ ㅁ", {703}},
      {"모임", {703}},
      {"스터", {705}},
      {"t", {705, 706}},
      {"T", {705, 706}},
      {"OPEN", {706}},
      {"7", {708}},
      {"여행", {708}},
      {"카", {}},
      {"xyz", {}},
      {" ", {703, 705, 706, 708}},
  };
  auto screen = openChat(chatParams({}), false);
  ASSERT_TRUE(screen);
  const std::vector<std::int64_t> all = {701, 702, 703, 704, 705, 706, 707, 708};
  EXPECT_EQ(shownIds(*screen), all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto& field = *screen->chatSearchTextField();
    field.simulateTyping(c.typed);
    EXPECT_EQ(shownIds(*screen), c.ids);
    // No match over a non-empty list: the no-result view behind the table.
    const auto background =
        std::dynamic_pointer_cast<EmptyView>(screen->tableView()->backgroundView());
    ASSERT_EQ(static_cast<bool>(background), c.ids.empty());
    if (background) {
      EXPECT_EQ(background->mode(), EmptyViewMode::noSearchResult);
      EXPECT_EQ(background->titleLabel()->text(), "No results found.");
    }
    EXPECT_EQ(screen->tableView()->rectForFooterInSection(0).height(), 0);
    // Emptying the field shows every chat again, without the no-result view.
    while (!field.text()->empty()) field.simulateDeleteBackward();
    EXPECT_EQ(shownIds(*screen), all);
    EXPECT_FALSE(screen->tableView()->backgroundView());
    EXPECT_EQ(screen->tableView()->rectForFooterInSection(0).height(), 8.5);
  }
}

TEST_F(ChatPickerScreenTest, ReturnKeyAndDragOnlyHideTheKeyboard) {
  auto screen = openChat(chatParams({}), false);
  ASSERT_TRUE(screen);
  auto& field = *screen->chatSearchTextField();
  field.simulateTyping("ㅇ");
  ASSERT_TRUE(field.isEditing());
  field.simulateReturn();
  EXPECT_FALSE(field.isEditing());
  EXPECT_EQ(shownIds(*screen), (std::vector<std::int64_t>{703, 708}));

  field.simulateTyping("ㅎ");  // editing again: "ㅇㅎ"
  EXPECT_EQ(shownIds(*screen), (std::vector<std::int64_t>{708}));
  screen->tableView()->simulateDrag({0, -40});
  EXPECT_FALSE(field.isEditing());
  EXPECT_EQ(shownIds(*screen), (std::vector<std::int64_t>{708}));
}

TEST_F(ChatPickerScreenTest, PickMovesAndUnpicksWithTheRightButton) {
  auto screen = openChat(chatParams({}), true);
  ASSERT_TRUE(screen);
  const auto& ok = *screen->naviView()->rightButton();
  EXPECT_FALSE(ok.isEnabled());
  struct Step {
    std::int64_t tappedRow;
    std::optional<std::int64_t> picked;
  };
  const Step steps[] = {{2, 703}, {4, 705}, {4, std::nullopt}, {0, 701}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tappedRow);
    screen->tableView()->simulateTapRow(IndexPath::forRow(step.tappedRow, 0));
    const auto& picked = *screen->dataProvider()->selectedChats;
    ASSERT_EQ(picked.size(), step.picked ? 1u : 0u);
    if (step.picked) {
      EXPECT_EQ(picked.front().id, *step.picked);
    }
    EXPECT_EQ(ok.isEnabled(), step.picked.has_value());
    for (std::int64_t row = 0; row < 8; ++row) {
      const bool isPicked =
          step.picked && screen->getPickerChat(IndexPath::forRow(row, 0))->id == *step.picked;
      EXPECT_EQ(markOf(*screen, row), isPicked ? "radio tint=#FAC600FF" : "off tint=#00000033")
          << row;
    }
  }
}

// A picked room keeps its mark when its row is set up again: after a search
// reloads the list and after its row scrolled away and came back on another
// room's row.
TEST_F(ChatPickerScreenTest, PickedRoomKeepsItsMarkWhenItsRowIsReused) {
  useScreen(CGRect(0, 0, 375, 300), {});
  auto screen = openChat(chatParams({}), false);
  ASSERT_TRUE(screen);
  // 300 - 44 - 50: three rows and a bit.
  screen->tableView()->simulateTapRow(IndexPath::forRow(0, 0));
  EXPECT_EQ(markOf(*screen, 0), "radio tint=#FAC600FF");

  auto& field = *screen->chatSearchTextField();
  field.simulateTyping("A");  // Alice (701) and the chats with "a" in their key
  ASSERT_EQ(screen->getPickerChat(IndexPath::forRow(0, 0))->id, 701);
  EXPECT_EQ(markOf(*screen, 0), "radio tint=#FAC600FF");
  // Tapping the row of the filtered list unpicks the chat shown there.
  screen->tableView()->simulateTapRow(IndexPath::forRow(0, 0));
  EXPECT_TRUE(screen->dataProvider()->selectedChats->empty());
  screen->tableView()->simulateTapRow(IndexPath::forRow(0, 0));
  field.simulateDeleteBackward();

  const std::int64_t made = screen->tableView()->createdCellCount();
  screen->tableView()->simulateDrag({0, -400});
  EXPECT_FALSE(screen->tableView()->cellForRow(IndexPath::forRow(0, 0)));
  for (std::int64_t row = 0; row < 8; ++row) {
    if (screen->tableView()->cellForRow(IndexPath::forRow(row, 0))) {
      EXPECT_EQ(markOf(*screen, row), "off tint=#00000033") << row;
    }
  }
  screen->tableView()->simulateDrag({0, 400});
  EXPECT_EQ(markOf(*screen, 0), "radio tint=#FAC600FF");
  EXPECT_LE(screen->tableView()->createdCellCount(), made + 2) << "rows were reused";
}

TEST_F(ChatPickerScreenTest, OkInChatModeReturnsThePickedRoomOnce) {
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "popup" : "full screen");
    startAfresh();
    auto screen = openChat(chatParams({}), popup);
    ASSERT_TRUE(screen);
    screen->tableView()->simulateTapRow(IndexPath::forRow(2, 0));
    quoba::testing::LogCapture log;
    ASSERT_TRUE(screen->naviView()->rightButton()->simulateTap());
    // More taps while the screen goes: nothing more is reported.
    screen->okButtonAction();
    screen->closeButtonAction();
    EXPECT_EQ(reports_.size(), 0u) << "reported after the dismissal only";
    MainQueue::shared().advance(foundation::Duration(300));
    MainQueue::shared().runUntilIdle();
    EXPECT_FALSE(root_->presentedViewController());
    ASSERT_EQ(reports_.size(), 1u);
    const ChatReport& report = reports_.front();
    EXPECT_FALSE(report.users);
    EXPECT_EQ(report.error, nullptr);
    ASSERT_TRUE(report.chat);
    EXPECT_EQ(report.chat->id, 703);
    EXPECT_EQ(report.chat->memberCount, 4);
    EXPECT_EQ(report.chat->titleSource, "가족 모임");
    ASSERT_TRUE(report.chat->imageUrl);
    EXPECT_EQ(report.chat->imageUrl->absoluteString(),
              quoba::testing::pictureUrl(server_, "/c/703.png"));
    EXPECT_EQ(report.chat->type, PickerChatType::regular);
    EXPECT_TRUE(
        log.contains(LogLevel::i, " selectedChat: \n" + description(*report.chat) + "\n\n"));
  }
}

TEST_F(ChatPickerScreenTest, OkWithNothingPickedKeepsTheScreenOpen) {
  auto screen = openChat(chatParams({}), false);
  ASSERT_TRUE(screen);
  screen->okButtonAction();
  MainQueue::shared().advance(foundation::Duration(300));
  EXPECT_EQ(root_->presentedViewController(), screen);
  EXPECT_TRUE(reports_.empty());
  // The user can still pick and confirm.
  screen->tableView()->simulateTapRow(IndexPath::forRow(5, 0));
  screen->okButtonAction();
  MainQueue::shared().advance(foundation::Duration(300));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_.front().chat->id, 706);
}

TEST_F(ChatPickerScreenTest, CloseReportsCancelledOnce) {
  auto screen = openChat(chatParams({}), true);
  ASSERT_TRUE(screen);
  screen->tableView()->simulateTapRow(IndexPath::forRow(2, 0));
  quoba::testing::LogCapture log;
  ASSERT_TRUE(screen->naviView()->leftButton()->simulateTap());
  screen->closeButtonAction();
  screen->okButtonAction();
  MainQueue::shared().advance(foundation::Duration(300));
  MainQueue::shared().runUntilIdle();
  EXPECT_FALSE(root_->presentedViewController());
  ASSERT_EQ(reports_.size(), 1u);
  const ChatReport& report = reports_.front();
  EXPECT_FALSE(report.users);
  EXPECT_FALSE(report.chat);
  ASSERT_TRUE(report.error);
  const auto client = report.error->getClientError();
  ASSERT_TRUE(client);
  EXPECT_EQ(client->first, ClientFailureReason::Cancelled);
  EXPECT_EQ(client->second, "User cancelled.");
  EXPECT_TRUE(log.contains(LogLevel::e, " error: " + report.error->describe() + "\n\n"));
}

// Popup card sizes: the safe area less the margin (30, landscape 20), at
// most 360 x 480, centred in it; full screen, the safe area itself. The
// navigation bar is 44 (popup 38) high, 32 in landscape; a device lying
// flat counts as portrait. A turned phone has the notch's safe area of its
// orientation.
TEST_F(ChatPickerScreenTest, CardAndBarSizesFollowTheSafeAreaAndTheDevice) {
  struct Case {
    const char* name;
    CGRect screenBounds;
    uikit::UIEdgeInsets insets;
    std::optional<UIDeviceOrientation> turned;
    bool popup;
    CGRect card;
    double navi;
    double searchBar;
  };
  const Case cases[] = {
      {"popup in a 375 x 647 safe area",
       CGRect(0, 0, 375, 667),
       {20, 0, 0, 0},
       std::nullopt,
       true,
       CGRect(30, 103.5, 315, 480),
       38,
       42},
      {"popup in landscape (safe area 718 x 354)",
       CGRect(0, 0, 375, 812),
       {},
       UIDeviceOrientation::landscapeLeft,
       true,
       CGRect(226, 20, 360, 314),
       32,
       42},
      {"popup lying flat (safe area 375 x 731)",
       CGRect(0, 0, 375, 812),
       {},
       UIDeviceOrientation::faceUp,
       true,
       CGRect(30, 172.5, 315, 480),
       38,
       42},
      {"popup at the bounds",
       CGRect(0, 0, 420, 540),
       {},
       std::nullopt,
       true,
       CGRect(30, 30, 360, 480),
       38,
       42},
      {"popup in a smaller area",
       CGRect(0, 0, 400, 500),
       {},
       std::nullopt,
       true,
       CGRect(30, 30, 340, 440),
       38,
       42},
      {"full screen",
       CGRect(0, 0, 375, 812),
       {44, 0, 34, 0},
       std::nullopt,
       false,
       CGRect(0, 44, 375, 734),
       44,
       50},
      {"full screen in landscape",
       CGRect(0, 0, 375, 812),
       {},
       UIDeviceOrientation::landscapeRight,
       false,
       CGRect(47, 0, 718, 354),
       32,
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    useScreen(c.screenBounds, c.insets);
    if (c.turned) rotate(*c.turned);
    auto screen = openChat(chatParams({}), c.popup);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->backgroundView()->frame(), c.card);
    EXPECT_EQ(screen->naviView()->frame(), CGRect(0, c.popup ? 8 : 0, c.card.width(), c.navi));
    EXPECT_EQ(screen->chatSearchBarView()->frame().height(), c.searchBar);
    EXPECT_EQ(screen->chatSearchTextField()->frame(),
              CGRect(16, c.popup ? 6 : 7, c.card.width() - 32, c.popup ? 30 : 36));
    const double tableTop = (c.popup ? 8 : 0) + c.navi + c.searchBar;
    EXPECT_EQ(screen->tableView()->frame(),
              CGRect(0, tableTop, c.card.width(), c.card.height() - tableTop));
  }
}

TEST_F(ChatPickerScreenTest, PopupCardIsNeverNegative) {
  useScreen(CGRect(0, 0, 50, 70), {});
  auto screen = ChatPickerViewController::create(nullptr, true, {});
  screen->view();
  EXPECT_EQ(screen->calculateBackgroundSize(), (uikit::CGSize{0, 10}));
  EXPECT_EQ(screen->getNoChatViewHeight(), 0);
}

TEST_F(ChatPickerScreenTest, RotationResizesTheCardTheBarAndTheEmptyView) {
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "popup" : "full screen");
    startAfresh();
    serveNoChats();
    auto screen = openChat(chatParams({}), popup);
    ASSERT_TRUE(screen);
    // Portrait, safe area 375 x 731: popup card 315 x 480, full screen the
    // whole safe area.
    const double portraitCard = popup ? 480 : 731;
    EXPECT_EQ(screen->noChatView()->frame().height(), portraitCard - 2 * (popup ? 38 : 44));

    // Landscape, safe area 718 x 354.
    rotate(UIDeviceOrientation::landscapeLeft);
    const double landscapeCard = popup ? 314 : 354;
    EXPECT_EQ(screen->backgroundView()->frame().height(), landscapeCard);
    EXPECT_EQ(screen->naviView()->frame().height(), 32);
    EXPECT_EQ(screen->noChatView()->frame().height(), landscapeCard - 64);
    EXPECT_EQ(screen->chatSearchBarView()->frame().height(), popup ? 42 : 50);

    rotate(UIDeviceOrientation::portrait);
    EXPECT_EQ(screen->backgroundView()->frame().height(), portraitCard);
    EXPECT_EQ(screen->noChatView()->frame().height(), portraitCard - 2 * (popup ? 38 : 44));
  }
}

TEST_F(ChatPickerScreenTest, ParametersShapeTheScreen) {
  struct Case {
    const char* name;
    PickerChatSelectionType selection;
    PickerChatRequestParams::Options options;
    const char* title;
    const char* rightButton;
    uikit::UIUserInterfaceStyle style;
    uikit::UIInterfaceOrientationMask orientations;
    double searchBar;
  };
  using Mask = uikit::UIInterfaceOrientationMask;
  const Case cases[] = {
      {"defaults",
       PickerChatSelectionType::chat,
       {},
       "Select a Chat",
       "OK",
       uikit::UIUserInterfaceStyle::unspecified,
       Mask::all,
       50},
      {"chat members, dark, portrait, no search",
       PickerChatSelectionType::chatMember,
       {.title = "Invite",
        .chatFilters = std::vector{PickerChatFilter::regular},
        .viewAppearance = ViewAppearance::dark,
        .orientation = PickerOrientation::portrait,
        .enableSearch = false},
       "Invite",
       "Next",
       uikit::UIUserInterfaceStyle::dark,
       Mask::portrait | Mask::portraitUpsideDown,
       0},
      {"light, landscape",
       PickerChatSelectionType::chat,
       {.viewAppearance = ViewAppearance::light, .orientation = PickerOrientation::landscape},
       "Select a Chat",
       "OK",
       uikit::UIUserInterfaceStyle::light,
       Mask::landscape,
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    uikit::UIScreen::main().setTraitCollection({uikit::UIUserInterfaceStyle::dark});
    auto params = chatParams(c.options, c.selection);
    auto screen = openChat(params, false);
    ASSERT_TRUE(screen);
    // What the device shows, whatever the request forces on the screen.
    EXPECT_EQ(screen->currentViewAppearance(), uikit::UIUserInterfaceStyle::dark);
    EXPECT_EQ(screen->isChatMemberSelectionType(),
              c.selection == PickerChatSelectionType::chatMember);
    EXPECT_EQ(screen->chatProperties(), params) << "the app's own object";
    EXPECT_EQ(screen->naviView()->titleLabel()->text(), c.title);
    EXPECT_EQ(screen->naviView()->rightButton()->titleLabel()->text(), c.rightButton);
    EXPECT_EQ(screen->naviView()->leftButton()->accessibilityLabel(), "Close");
    EXPECT_EQ(screen->overrideUserInterfaceStyle(), c.style);
    EXPECT_EQ(screen->supportedInterfaceOrientations(), c.orientations);
    EXPECT_TRUE(screen->shouldAutorotate());
    EXPECT_EQ(screen->chatSearchBarView()->frame().height(), c.searchBar);
    EXPECT_EQ(screen->chatSearchTextField()->frame().height(), c.searchBar == 0 ? 0 : 36);
  }
}

// The two members the chat screen shares with the friend and tab screens,
// though nothing on it calls them: the right button follows the provider's
// picked friends (a chat list has none), and the one-button alert comes on
// a later turn, without animation, and not once the screen has ended.
TEST_F(ChatPickerScreenTest, PickedUserCountAndAlertWorkAsOnTheOtherScreens) {
  auto screen = openChat(chatParams({}), false);
  ASSERT_TRUE(screen);
  uikit::UIButton& ok = *screen->naviView()->rightButton();
  screen->tableView()->simulateTapRow(IndexPath::forRow(0, 0));
  ASSERT_TRUE(ok.isEnabled());
  screen->setPickedUserCount();
  EXPECT_FALSE(ok.isEnabled()) << "no picked friend";
  screen->dataProvider()->selectedFriends = std::vector{PickerUserViewModel{.uuid = "pk-01"}};
  screen->setPickedUserCount();
  EXPECT_TRUE(ok.isEnabled());

  screen->showAlert(std::nullopt, std::string("Try again."));
  EXPECT_FALSE(screen->presentedViewController()) << "never at once";
  MainQueue::shared().runUntilIdle();
  auto alert =
      std::dynamic_pointer_cast<uikit::UIAlertController>(screen->presentedViewController());
  ASSERT_TRUE(alert);
  EXPECT_FALSE(alert->isBeingPresented()) << "shown without animation";
  EXPECT_EQ(alert->title(), std::nullopt);
  EXPECT_EQ(alert->message(), "Try again.");
  ASSERT_EQ(alert->actions().size(), 1u);
  EXPECT_EQ(alert->actions()[0].title, "OK");
  EXPECT_EQ(alert->actions()[0].style, uikit::UIAlertActionStyle::default_);
  EXPECT_TRUE(alert->simulateTapAction("OK"));
  finishAnimations();
  EXPECT_FALSE(screen->presentedViewController());

  // Asked for just before the screen closes: never shown.
  screen->showAlert(std::nullopt, std::string("Too late."));
  screen->closeButtonAction();
  finishAnimations();
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_FALSE(screen->presentedViewController());
}

}  // namespace
}  // namespace quoba::dudaruv
