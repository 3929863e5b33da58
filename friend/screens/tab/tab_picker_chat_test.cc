// The tab picker's chat tab: the chat rows and their marks, and chat-member
// selection, where OK opens the picked chat's member list over the picker.
// Against the fake server (chat 703 "가족 모임": me, 김민지 1001, 이서준 1003,
// Stranger 1090, 최유진 1010).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "platform/foundation/json.h"
#include "testing/picker_rows_test_support.h"
#include "testing/tab_picker_test_support.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::ReceivedRequest;
using quoba::testing::ServerReply;
using testing::TabPickerTest;
using uikit::CGPoint;

constexpr char kRadio[] = "radio tint=#FAC600FF";
constexpr char kOff[] = "off tint=#00000033";

class TabPickerChatTest : public TabPickerTest {
 protected:
  // The chat list holds `count` chats, "모임 1" and on, ids 801 and on.
  void serveChats(int count) {
    foundation::Json chats = foundation::Json::array();
    for (int i = 1; i <= count; ++i) {
      chats.push_back({{"id", 800 + i},
                       {"title", "모임 " + std::to_string(i)},
                       {"member_count", 3},
                       {"chat_type", "regular"},
                       {"title_source", "custom"}});
    }
    const std::string body = foundation::Json{{"total_count", count}, {"elements", chats}}.dump();
    server_.route("GET", "/v1/api/pelto/chat/list/sdk", [body](const ReceivedRequest&) {
      return ServerReply{200, body};
    });
  }
  // The mark of the chat row at `row`, or "gone" while it is not shown.
  std::string markAt(std::int64_t row) {
    window_->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<ChatPickerCell>(
        screen()->tableView()->cellForRow(uikit::IndexPath::forRow(row, 0)));
    return cell ? selectMarkSummary(*cell->selectButtonImageView()) : "gone";
  }
  // The member list the tab picker presents, if any.
  std::shared_ptr<FriendPickerViewController> memberList() {
    auto shown = screen();
    return shown ? std::dynamic_pointer_cast<FriendPickerViewController>(
                       shown->presentedViewController())
                 : nullptr;
  }
  // Opens a chat-member picker, picks the chat at `row` and taps "Next";
  // the member list once it is shown.
  std::shared_ptr<FriendPickerViewController> openMembers(std::int64_t row, bool popup) {
    auto shown =
        open(params({.maxPickableCount = 3}, {}, PickerChatSelectionType::chatMember), popup);
    if (!shown) return nullptr;
    tapTab(PickerTab::Chat);
    tapRowAt(row);
    tapOk();
    EXPECT_TRUE(
        foundation::MainQueue::shared().runUntil([this] { return memberList() != nullptr; }));
    finishAnimations();
    return memberList();
  }
};

// A picked chat shows its mark wherever its row is made again: scrolled out
// of view and back, or reloaded.
TEST_F(TabPickerChatTest, APickedChatKeepsItsMark) {
  serveChats(20);
  auto screen = open(params());
  ASSERT_TRUE(screen);
  tapTab(PickerTab::Chat);
  tapRowAt(0);
  EXPECT_EQ(markAt(0), kRadio);
  EXPECT_EQ(markAt(1), kOff);
  screen->tableView()->simulateDrag(CGPoint{0, -700});
  EXPECT_EQ(markAt(0), "gone");
  screen->tableView()->simulateDrag(CGPoint{0, 700});
  EXPECT_EQ(markAt(0), kRadio);
  screen->tableView()->reloadData();
  EXPECT_EQ(markAt(0), kRadio);
  // Another chat moves the pick.
  tapRowAt(1);
  EXPECT_EQ(markAt(0), kOff);
  EXPECT_EQ(markAt(1), kRadio);
  tapRowAt(1);
  EXPECT_EQ(markAt(1), kOff);
  EXPECT_FALSE(screen->naviView()->rightButton()->isEnabled());
}

TEST_F(TabPickerChatTest, ChatRowsTakeTheirTileCount) {
  auto screen = open(params());
  ASSERT_TRUE(screen);
  tapTab(PickerTab::Chat);
  // 701 Alice (2 members), 702 (2), 703 (own image), 704 (3), 705 (6), 708 (3).
  const char* const expected[] = {"_ChatCell#1", "_ChatCell#1", "_ChatCell#1",
                                  "_ChatCell#2", "_ChatCell#4", "_ChatCell#2"};
  for (std::int64_t row = 0; row < 6; ++row) {
    auto cell = screen->tableView()->cellForRow(uikit::IndexPath::forRow(row, 0));
    ASSERT_TRUE(cell) << row;
    EXPECT_EQ(cell->reuseIdentifier(), expected[row]) << row;
  }
}

TEST_F(TabPickerChatTest, NextOpensTheMembersOfThePickedChat) {
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup);
    startAfresh();
    auto members = openMembers(2, popup);
    ASSERT_TRUE(members);
    EXPECT_EQ(members->modalPresentationStyle(), uikit::UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(members->modalTransitionStyle(), uikit::UIModalTransitionStyle::crossDissolve);
    EXPECT_EQ(members->isPopupPicker(), popup);
    EXPECT_TRUE(members->isChatMemberSelectionType());
    EXPECT_FALSE(members->isSinglePicker());
    const auto& properties = *members->properties();
    EXPECT_EQ(properties.title(), "Select Friends");
    EXPECT_EQ(properties.enableIndex(), false);
    EXPECT_EQ(properties.showMyProfile(), false);
    EXPECT_EQ(properties.showFavorite(), false);
    EXPECT_EQ(properties.maxPickableCount(), 3);
    EXPECT_EQ(properties.minPickableCount(), 1);
    const auto* rows = members->dataProvider()->users(DataProvider::kFriends);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 5u);
    for (const auto& request : server_.received()) {
      if (request.path == "/v1/api/pelto/members/sdk") {
        EXPECT_EQ(request.queryValue("chat_id"), "703");
      }
    }
    EXPECT_EQ(outcome_.calls, 0);
  }
}

// Closing the member list goes back to the tab picker with the chat still
// picked; the app hears nothing.
TEST_F(TabPickerChatTest, ClosingTheMemberListGoesBack) {
  auto members = openMembers(2, false);
  ASSERT_TRUE(members);
  EXPECT_TRUE(members->naviView()->leftButton()->simulateTap());
  finishAnimations();
  settle();
  EXPECT_EQ(outcome_.calls, 0);
  ASSERT_TRUE(screen());
  EXPECT_FALSE(memberList());
  EXPECT_EQ(screen()->dataProvider()->currentTab, PickerTab::Chat);
  ASSERT_EQ(screen()->dataProvider()->selectedChats->size(), 1u);
  EXPECT_EQ(screen()->dataProvider()->selectedChats->front().id, 703);
  EXPECT_EQ(markAt(2), kRadio);
  // And Next opens the members again.
  tapOk();
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return memberList() != nullptr; }));
}

// Members picked and confirmed: both screens go, then the app receives the
// members (their consent checked as chat members) and no chat.
TEST_F(TabPickerChatTest, ConfirmedMembersReachTheApp) {
  auto members = openMembers(2, false);
  ASSERT_TRUE(members);
  auto& table = *members->tableView();
  for (const auto& path : table.indexPathsForVisibleRows()) {
    auto row = std::dynamic_pointer_cast<FriendPickerCell>(table.cellForRow(path));
    if (row && (row->profileNicknameLable()->text() == "김민지" ||
                row->profileNicknameLable()->text() == "이서준")) {
      table.simulateTapRow(path);
      finishAnimations();
    }
  }
  EXPECT_TRUE(members->naviView()->rightButton()->simulateTap());
  awaitOutcome();
  settle();
  EXPECT_FALSE(screen());
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error, nullptr);
  EXPECT_FALSE(outcome_.chat);
  ASSERT_TRUE(outcome_.users && outcome_.users->users);
  EXPECT_EQ(outcome_.users->totalCount, 2);
  bool chatMemberGroup = false;
  for (const auto& request : server_.received()) {
    if (request.path == "/v2/user/scopes/sdk") {
      chatMemberGroup = request.queryValue("scope_group") == "chat_member";
    }
  }
  EXPECT_TRUE(chatMemberGroup);
}

// The tab picker ended while its member list was up: what the member list
// reports later reaches nobody.
TEST_F(TabPickerChatTest, AMemberListsLateResultReportsNothing) {
  auto members = openMembers(2, false);
  ASSERT_TRUE(members);
  auto tab = screen();
  tab->closeButtonAction(nullptr);
  awaitOutcome();
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error->getClientError()->first, ClientFailureReason::Cancelled);
  members->closeButtonAction(nullptr);
  members->okButtonAction(nullptr);
  settle();
  EXPECT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error->getClientError()->first, ClientFailureReason::Cancelled);
}

}  // namespace
}  // namespace quoba::dudaruv
