// Chat-member mode end to end: the picked room's members load through
// libcurl from the fake platform server, the friend screen opens over them,
// and its result ends the chat picker (or, cancelled, leaves it open); the
// member load's failures and the taps around it report exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "platform/uikit/describe.h"
#include "testing/chat_picker_test_support.h"
#include "testing/log_capture.h"
#include "testing/picture_fixtures.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using foundation::MainQueue;
using uikit::IndexPath;

constexpr char kMembersPath[] = "/v1/api/pelto/members/sdk";
// Row 2 of the chat list: 703 "가족 모임", whose members are me, 김민지,
// 이서준, Stranger and 최유진.
constexpr std::int64_t kFamilyRow = 2;

class ChatPickerMemberTest : public testing::ChatPickerTest {
 protected:
  // A chat-member picker with the family room picked.
  std::shared_ptr<ChatPickerViewController> openWithPick(bool popup = false) {
    auto screen = openChat(chatParams({.title = "초대할 멤버",
                                       .chatFilters = std::vector{PickerChatFilter::regular},
                                       .maxPickableCount = 3},
                                      PickerChatSelectionType::chatMember),
                           popup);
    if (screen) screen->tableView()->simulateTapRow(IndexPath::forRow(kFamilyRow, 0));
    return screen;
  }

  // The member screen over the chat picker, if any.
  std::shared_ptr<FriendPickerViewController> memberScreen() const {
    auto chat = chatScreen();
    return chat ? std::dynamic_pointer_cast<FriendPickerViewController>(
                      chat->presentedViewController())
                : nullptr;
  }

  // Taps "next" and waits until the member screen stands with its pictures.
  std::shared_ptr<FriendPickerViewController> next(ChatPickerViewController& screen) {
    EXPECT_TRUE(screen.naviView()->rightButton()->simulateTap());
    EXPECT_TRUE(MainQueue::shared().runUntil([this] { return memberScreen() != nullptr; }))
        << "no member screen";
    finishAnimations();
    auto members = memberScreen();
    if (members) {
      EXPECT_TRUE(MainQueue::shared().runUntil([&members] {
        MainQueue::shared().runUntilIdle();
        return missingPictures(*members->view()) == 0;
      }));
      window_->layoutIfNeeded();
    }
    return members;
  }

  // Taps the member row showing `nickname`.
  static void tapMember(FriendPickerViewController& members, const std::string& nickname) {
    for (const auto& path : members.tableView()->indexPathsForVisibleRows()) {
      auto cell =
          std::dynamic_pointer_cast<FriendPickerCell>(members.tableView()->cellForRow(path));
      if (cell && cell->profileNicknameLable()->text() == nickname) {
        members.tableView()->simulateTapRow(path);
        return;
      }
    }
    ADD_FAILURE() << nickname << " is not on screen";
  }

  // Runs the main queue until the completion has run (the consent check
  // goes over the network), then past the animations.
  void awaitReport() {
    EXPECT_TRUE(awaitUntil([this] { return !reports_.empty(); })) << "nothing was reported";
  }

  // The members route holds its replies until `gate` opens.
  void holdMembers(const std::shared_ptr<quoba::testing::ReplyGate>& gate) {
    server_.route(
        "GET", kMembersPath, [this, gate](const quoba::testing::ReceivedRequest& request) {
          gate->pass();
          const auto id = quoba::testing::integerValue(request.queryValue("chat_id").value_or(""));
          return quoba::testing::ServerReply{
              200, quoba::testing::servedPictureUrls(
                       quoba::testing::pickerChatMembersFixture(id.value_or(0)).dump(), server_)};
        });
  }

  std::vector<std::string> memberRequests() const {
    std::vector<std::string> ids;
    for (const auto& request : server_.received()) {
      if (request.path == kMembersPath) ids.push_back(request.queryValue("chat_id").value_or(""));
    }
    return ids;
  }
};

// OK in chat-member mode: the room's members load, the friend screen opens
// over them in chat-member mode with parameters from the chat's, and its
// picks end the chat picker: both screens go, then the app hears once.
TEST_F(ChatPickerMemberTest, OkLoadsTheMembersAndReturnsTheirPicks) {
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "popup" : "full screen");
    startAfresh();
    auto screen = openWithPick(popup);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->naviView()->rightButton()->titleLabel()->text(), "Next");
    server_.clearReceived();
    auto members = next(*screen);
    ASSERT_TRUE(members);
    EXPECT_EQ(memberRequests(), std::vector<std::string>{"703"});
    EXPECT_TRUE(members->isChatMemberSelectionType());
    EXPECT_FALSE(members->isSinglePicker());
    EXPECT_EQ(members->isPopupPicker(), popup);
    EXPECT_EQ(members->modalPresentationStyle(), uikit::UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(members->modalTransitionStyle(), uikit::UIModalTransitionStyle::crossDissolve);
    const PickerFriendRequestParams& params = *members->properties();
    EXPECT_EQ(params.title(), "초대할 멤버");
    EXPECT_EQ(params.maxPickableCount(), 3);
    EXPECT_EQ(params.minPickableCount(), 1);
    EXPECT_EQ(params.enableIndex(), false);
    EXPECT_EQ(params.showMyProfile(), false);
    EXPECT_EQ(params.showFavorite(), false);
    EXPECT_EQ(params.enableSearch(), true);
    if (!popup) {
      EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*members->view()), __FILE__,
                                                    "chat_member_picker"));
    }

    tapMember(*members, "김민지");
    ASSERT_TRUE(members->naviView()->rightButton()->simulateTap());
    awaitReport();
    EXPECT_EQ(root_->presentedViewController(), nullptr) << "both screens went";
    ASSERT_EQ(reports_.size(), 1u);
    const testing::ChatReport& report = reports_.front();
    EXPECT_EQ(report.error, nullptr);
    EXPECT_FALSE(report.chat);
    ASSERT_TRUE(report.users);
    EXPECT_EQ(report.users->totalCount, 1);
    ASSERT_TRUE(report.users->users);
    ASSERT_EQ(report.users->users->size(), 1u);
    EXPECT_EQ(report.users->users->front().id, 1001);
    EXPECT_EQ(report.users->users->front().profileNickname, "김민지");
  }
}

// The member screen's back button leaves the chat picker open with its
// pick; "next" opens the members again, and close then ends it once.
TEST_F(ChatPickerMemberTest, CancelledMemberPickerLeavesTheChatPickerOpen) {
  auto screen = openWithPick();
  ASSERT_TRUE(screen);
  auto members = next(*screen);
  ASSERT_TRUE(members);
  EXPECT_EQ(members->naviView()->leftButton()->accessibilityLabel(), "Back");
  ASSERT_TRUE(members->naviView()->leftButton()->simulateTap());
  finishAnimations();
  EXPECT_EQ(memberScreen(), nullptr);
  EXPECT_EQ(chatScreen(), screen);
  EXPECT_TRUE(reports_.empty());
  ASSERT_EQ(screen->dataProvider()->selectedChats->size(), 1u);
  EXPECT_EQ(screen->dataProvider()->selectedChats->front().id, 703);
  EXPECT_TRUE(screen->naviView()->rightButton()->isEnabled());

  ASSERT_TRUE(next(*screen));
  ASSERT_TRUE(memberScreen()->naviView()->leftButton()->simulateTap());
  finishAnimations();
  ASSERT_TRUE(screen->naviView()->leftButton()->simulateTap());
  finishAnimations();
  EXPECT_EQ(chatScreen(), nullptr);
  ASSERT_EQ(reports_.size(), 1u);
  ASSERT_TRUE(reports_.front().error);
  EXPECT_EQ(reports_.front().error->getClientError()->first, ClientFailureReason::Cancelled);
}

// A failed member load dismisses the chat picker and then reports the
// error, once.
TEST_F(ChatPickerMemberTest, FailedMemberLoadDismissesAndThenReportsOnce) {
  quoba::testing::LogCapture log;
  auto screen = openWithPick();
  ASSERT_TRUE(screen);
  server_.route("GET", kMembersPath, [](const quoba::testing::ReceivedRequest&) {
    return quoba::testing::errorReply(500, -1,
                                      "internal error\n[E] api.cc:1:1 load: forged\x1b[2J");
  });
  ASSERT_TRUE(screen->naviView()->rightButton()->simulateTap());
  EXPECT_TRUE(MainQueue::shared().runUntil([this] { return chatScreen()->isBeingDismissed(); }));
  EXPECT_TRUE(reports_.empty()) << "reported before the dismissal ended";
  screen->okButtonAction();
  screen->closeButtonAction();
  finishAnimations();
  EXPECT_EQ(chatScreen(), nullptr);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_FALSE(reports_.front().users);
  EXPECT_FALSE(reports_.front().chat);
  ASSERT_TRUE(reports_.front().error);
  EXPECT_EQ(reports_.front().error->statusCode(), 500);
  EXPECT_EQ(memberRequests().size(), 1u);
  // Reported, not logged, as on the tab picker.
  EXPECT_FALSE(log.contains(" error: " + reports_.front().error->describe()));
}

// While the members load, "next" starts no second load; closing then ends
// the picker, and the load that finishes afterwards reports nothing and
// shows nothing.
TEST_F(ChatPickerMemberTest, OneMemberLoadAtATimeAndNothingAfterClose) {
  auto gate = std::make_shared<quoba::testing::ReplyGate>();
  holdMembers(gate);
  auto screen = openWithPick();
  ASSERT_TRUE(screen);
  server_.clearReceived();
  ASSERT_TRUE(screen->naviView()->rightButton()->simulateTap());
  EXPECT_TRUE(screen->isLoadingMembers());
  ASSERT_TRUE(screen->naviView()->rightButton()->simulateTap());
  screen->okButtonAction();
  ASSERT_TRUE(screen->naviView()->leftButton()->simulateTap());
  finishAnimations();
  EXPECT_EQ(chatScreen(), nullptr);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_.front().error->getClientError()->first, ClientFailureReason::Cancelled);

  gate->open();
  EXPECT_TRUE(MainQueue::shared().runUntil([&screen] { return !screen->isLoadingMembers(); }));
  finishAnimations();
  EXPECT_EQ(memberRequests().size(), 1u);
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(root_->presentedViewController(), nullptr);
}

// With nothing to present the member screen on when the members arrive,
// the chat picker ends with the client error Unknown, once.
TEST_F(ChatPickerMemberTest, NoPlaceForTheMemberScreenReportsUnknownOnce) {
  auto gate = std::make_shared<quoba::testing::ReplyGate>();
  holdMembers(gate);
  auto screen = openWithPick();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->naviView()->rightButton()->simulateTap());
  uikit::UIApplication::shared().setKeyWindow(nullptr);
  gate->open();
  awaitReport();
  ASSERT_EQ(reports_.size(), 1u);
  ASSERT_TRUE(reports_.front().error);
  EXPECT_EQ(reports_.front().error->getClientError()->first, ClientFailureReason::Unknown);
  EXPECT_EQ(root_->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace quoba::dudaruv
