// The chat-member flavour of the friend picker screen, as the chat and tab
// pickers present it: a chat's members loaded from the fake server, the
// select-all row, no section headers, the back button, and OK with the
// chat-member consent check.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/screens/friend/select_all_button_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/touch.h"
#include "testing/await_completion.h"
#include "testing/friend_picker_test_support.h"
#include "testing/log_capture.h"
#include "testing/picker_fixtures.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::LogCapture;
using testing::FriendPickerTest;
using Strings = std::vector<std::string>;

// Chat 703: me, 김민지, 이서준 (takes no messages), Stranger and 최유진.
constexpr std::int64_t kFamilyChat = 703;

class FriendPickerMemberTest : public FriendPickerTest {
 protected:
  // Loads the chat's members into a new provider over HTTP and presents
  // the member list on the app's screen the way the chat picker does.
  std::shared_ptr<FriendPickerViewController> openMembers(
      PickerFriendRequestParams::Options options, bool popup = false) {
    auto provider = DataProvider::create(PickerFriendRequestParams::create(std::move(options)));
    auto loaded = quoba::testing::awaitCompletion<UsersBySection>(
        [&](UsersCompletion done) { provider->requestChatMembers(kFamilyChat, std::move(done)); });
    EXPECT_EQ(loaded.error, nullptr);
    auto members = FriendPickerViewController::create(
        provider, popup, false, true, [this](std::optional<SelectedUsers> users, Error error) {
          ++outcome_.calls;
          outcome_.users = std::move(users);
          outcome_.error = std::move(error);
        });
    members->setModalPresentationStyle(uikit::UIModalPresentationStyle::fullScreen);
    members->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
    root_->present(members, /*animated=*/true);
    finishAnimations();
    waitForPictures();
    return members;
  }

  // Touches the middle of `view` and lifts the finger.
  void touch(uikit::UIView& view) {
    const uikit::CGRect frame = view.frame();
    const uikit::CGPoint centre =
        view.superview()->convertTo(uikit::CGPoint{frame.origin.x + frame.size.width / 2,
                                                   frame.origin.y + frame.size.height / 2},
                                    nullptr);
    auto finger = uikit::UITouch::begin(window_, centre);
    ASSERT_TRUE(finger);
    finger->end();
    finishAnimations();
  }
  void tapSelectAll() { touch(*screen()->selectAllButtonView()); }

  std::optional<std::string> selectAllTitle() const {
    return screen()->selectAllButtonView()->accessibilityLabel();
  }
  std::string countText() const { return screen()->naviView()->countLabel()->text().value_or(""); }
};

TEST_F(FriendPickerMemberTest, SelectAllPicksEverySelectableMemberAndOkStillHoldsTheMaximum) {
  auto shown = openMembers({.disableSelectOptions = std::vector{DisableSelectOption::create(
                                DisableSelectReason::msgBlocked, std::nullopt, std::nullopt)},
                            .maxPickableCount = 2});
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->naviView()->leftButton()->accessibilityLabel(), "Back");
  EXPECT_FALSE(shown->selectAllButtonView()->isHidden());
  EXPECT_EQ(shown->selectAllButtonView()->frame().size.height, 48);
  EXPECT_EQ(selectAllTitle(), "Select All");
  EXPECT_EQ(shown->tableView()->headerView(0), nullptr);
  EXPECT_EQ(shown->tableView()->rectForHeaderInSection(0).size.height, 0);

  // Every member but the one who takes no messages, beyond the maximum.
  tapSelectAll();
  waitForPictures();
  EXPECT_EQ(shown->dataProvider()->selectedCount(), 4u);
  EXPECT_EQ(countText(), "4");
  EXPECT_EQ(selectAllTitle(), "Deselect All");
  EXPECT_EQ(chipNicknames().size(), 4u);
  EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*shown->view()), __FILE__,
                                                "picker_members_all_picked"));
  tapOk();
  auto refusal = alert();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message(), "You can select up to 2 people.");
  dismissAlert();

  // One unpicked: the row turns off; select-all picks them all again, and
  // once more clears them.
  tapRow("Stranger");
  EXPECT_EQ(selectAllTitle(), "Select All");
  tapSelectAll();
  EXPECT_EQ(countText(), "4");
  tapSelectAll();
  EXPECT_EQ(shown->dataProvider()->selectedCount(), 0u);
  EXPECT_EQ(countText(), "");
  EXPECT_TRUE(chipNicknames().empty());
  EXPECT_EQ(shown->selectedFriendCollectionView()->frame().size.height, 0);

  // A search hides the row and takes its height; an empty field brings it
  // back.
  shown->friendSearchTextField()->simulateTyping("ㅈ");
  finishAnimations();
  EXPECT_TRUE(shown->selectAllButtonView()->isHidden());
  EXPECT_EQ(shown->selectAllButtonView()->frame().size.height, 0);
  shown->friendSearchTextField()->simulateClear();
  finishAnimations();
  EXPECT_FALSE(shown->selectAllButtonView()->isHidden());
  EXPECT_EQ(shown->selectAllButtonView()->frame().size.height, 48);

  // Two members: OK checks their consent as chat members and closes the
  // list at once, without animation: the report comes while the queue's
  // clock stands still.
  tapRow("김민지");
  tapRow("Stranger");
  server_.clearReceived();
  tapOk();
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return outcome_.calls > 0; },
                                                       std::chrono::seconds(5)))
      << "the dismissal waits for the clock: it is animated";
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error, nullptr);
  EXPECT_EQ(outcome_.users->totalCount, 2);
  bool checked = false;
  for (const auto& request : server_.received()) {
    if (request.path != "/v2/user/scopes/sdk") continue;
    checked = true;
    EXPECT_EQ(request.queryValue("scope_group"), "chat_member");
  }
  EXPECT_TRUE(checked);
  EXPECT_EQ(screen(), nullptr);
}

// With no member to search, typing changes nothing: the list stays and so
// does the select-all row.
TEST_F(FriendPickerMemberTest, TypingOverNoMembersChangesNothing) {
  server_.route("GET", "/v1/api/pelto/members/sdk", [](const quoba::testing::ReceivedRequest&) {
    foundation::Json reply = quoba::testing::pickerChatMembersFixture(kFamilyChat);
    reply["chat_members"]["members"] = foundation::Json::array();
    return quoba::testing::ServerReply{200, reply.dump()};
  });
  auto shown = openMembers({});
  ASSERT_TRUE(shown);
  ASSERT_FALSE(shown->selectAllButtonView()->isHidden());
  const std::string before = uikit::describe(*shown->tableView());
  shown->friendSearchTextField()->simulateTyping("a");
  finishAnimations();
  EXPECT_FALSE(shown->selectAllButtonView()->isHidden());
  EXPECT_EQ(uikit::describe(*shown->tableView()), before);
}

TEST_F(FriendPickerMemberTest, TheSeparatorAndStripFollowThePicksInEverySetting) {
  struct Case {
    const char* name;
    PickerFriendRequestParams::Options options;
    bool lineWithPicks;  // the separator over the select-all row (8 in the popup)
    double stripWithPicks;
  };
  const Case cases[] = {
      {"search off, strip on", {.enableSearch = false}, true, 71},
      {"search on", {}, false, 71},
      // No chips: select-all must not add or remove any.
      {"strip off", {.enableSearch = false, .showPickedFriend = false}, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto shown = openMembers(test.options, /*popup=*/true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->lineView()->frame().size.height, 0);
    tapSelectAll();
    EXPECT_EQ(shown->lineView()->frame().size.height, test.lineWithPicks ? 8 : 0);
    EXPECT_EQ(shown->selectedFriendCollectionView()->frame().size.height, test.stripWithPicks);
    EXPECT_EQ(chipNicknames().size(), test.stripWithPicks > 0 ? 5u : 0u);
    tapSelectAll();
    EXPECT_EQ(shown->lineView()->frame().size.height, 0);
    EXPECT_EQ(shown->selectedFriendCollectionView()->frame().size.height, 0);

    // Back closes the member list with animation and reports Cancelled,
    // which tells the chat screen to stay.
    LogCapture log;
    tapClose();
    finishAnimations();
    EXPECT_EQ(outcome_.calls, 1);
    EXPECT_EQ(outcome_.error->getClientError()->first, ClientFailureReason::Cancelled);
    EXPECT_TRUE(log.contains(LogLevel::i,
                             " back button clicked: ClientFailed(Cancelled): User cancelled."));
    outcome_ = {};
  }
}

}  // namespace
}  // namespace quoba::dudaruv
