// How a friend picker ends, opened through the entry points: OK with the
// count checks and the consent check against the fake server (given,
// refused, failed), close, and exactly one outcome whatever the order of
// taps and replies.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/data/hangul.h"
#include "testing/friend_picker_test_support.h"
#include "testing/log_capture.h"
#include "testing/picker_fixtures.h"
#include "testing/picture_fixtures.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::LogCapture;
using quoba::testing::ReceivedRequest;
using quoba::testing::ServerReply;
using testing::FriendPickerTest;

// Consent is checked with a GET to this path once OK is tapped; scopeRequests counts calls to it.
constexpr char kScopesPath[] = "/v2/user/scopes/sdk";
// On any failed consent check the alert shows this text, and the error log line ends with it.
constexpr char kScopeError[] = "Could not check your friends' sharing consent. Please try again.";

class FriendPickerConfirmTest : public FriendPickerTest {
 protected:
  int scopeRequests() const {
    int count = 0;
    // The bool comparison adds 0 or 1, counting only scope requests among those received since the
    // last clearReceived.
    for (const auto& request : server_.received()) count += request.path == kScopesPath;
    return count;
  }
  // The scopes route answers `reply` once `gate` opens.
  void holdScopeReplies(std::shared_ptr<quoba::testing::ReplyGate> gate, ServerReply reply) {
    // The handler calls gate->pass() before returning the reply; the tests call gate->open() only
    // after their meanwhile step, so that step runs while the reply is held.
    server_.route("GET", kScopesPath, [gate, reply](const ReceivedRequest&) {
      gate->pass();
      return reply;
    });
  }
  // Runs the main queue until the SDK has logged the scope reply and its
  // completion has run.
  void awaitScopeReply(const LogCapture& log) {
    // The logged "-> 200" line shows the reply has reached the SDK; finishAnimations then
    // completes any dismissal, after which the outcome is reported.
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil(
        [&log] { return log.contains(std::string("GET ") + kScopesPath + " -> 200"); }));
    finishAnimations();
  }
};

TEST_F(FriendPickerConfirmTest, OkHandsBackThePicksWithWhatEachUserConsentedTo) {
  ASSERT_TRUE(open(&PickerApi::selectFriends, PickerFriendRequestParams::create({})));
  for (const char* name : {"김민지", "Alice", "bob"}) tapRow(name);
  // Earlier requests made while opening are cleared, so only the one OK sends is counted.
  server_.clearReceived();
  LogCapture log;
  tapOk();
  awaitOutcome();

  const std::vector<ReceivedRequest> received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, kScopesPath);
  EXPECT_EQ(received[0].queryValue("scope_group"), "friend");
  // The rows were tapped as 1001, 1002 and 1004, and the ids are sent newest first.
  EXPECT_EQ(received[0].queryValue("target_ids"), "[1004,1002,1001]");

  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error, nullptr);
  ASSERT_TRUE(outcome_.users && outcome_.users->users);
  EXPECT_EQ(outcome_.users->totalCount, 3);
  const std::vector<SelectedUser>& users = *outcome_.users->users;
  ASSERT_EQ(users.size(), 3u);
  // Newest first. 1004 shares only the image, 1002 only the nickname,
  // 1001 both.
  EXPECT_EQ(users[0].uuid, "pk-04");
  // bob (1004) has not consented to share his nickname, so it comes back masked, while his
  // thumbnail is kept.
  EXPECT_EQ(users[0].profileNickname, toMasking("bob"));
  EXPECT_TRUE(users[0].profileThumbnailImage);
  EXPECT_EQ(users[1].uuid, "pk-02");
  EXPECT_EQ(users[1].profileNickname, "Alice");
  EXPECT_FALSE(users[1].profileThumbnailImage);
  EXPECT_EQ(users[2].uuid, "pk-01");
  EXPECT_EQ(users[2].profileNickname, "김민지");
  EXPECT_TRUE(users[2].profileThumbnailImage);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_TRUE(log.contains(LogLevel::i, "displayAllProfile: false"));
  EXPECT_TRUE(log.contains(LogLevel::i, " SelectedUsers: SelectedUsers(totalCount: 3"));
}

// A uuid is the server's text: on the log line of the picked users its line
// break and terminal sequence are escaped, so it can neither forge a line
// nor clear the screen. The app gets the uuid as it came.
TEST_F(FriendPickerConfirmTest, AUuidFromTheServerCannotForgeALogLine) {
  constexpr char kForged[] = "pk-02\n[E] api.cc:1:1 load: forged\x1b[2J\x1b[H";
  foundation::Json alice;
  for (const auto& fixture : quoba::testing::pickerFriendFixtures()) {
    // Only Alice's wire entry (id 1002) is taken, its uuid is replaced, and it is served as the
    // whole friend list.
    if (fixture.wire["id"] == 1002) alice = fixture.wire;
  }
  alice["uuid"] = kForged;
  const std::string reply = quoba::testing::servedPictureUrls(
      quoba::testing::pickerFriendsReply(foundation::Json::array({alice})).dump(), server_);
  server_.route("GET", "/v1/friends/sdk", [reply](const ReceivedRequest&) {
    return ServerReply{200, reply};
  });
  ASSERT_TRUE(open(&PickerApi::selectFriends, PickerFriendRequestParams::create({})));
  tapRow("Alice");
  LogCapture log;
  tapOk();
  awaitOutcome();

  ASSERT_EQ(outcome_.calls, 1);
  ASSERT_TRUE(outcome_.users && outcome_.users->users && outcome_.users->users->size() == 1);
  EXPECT_EQ((*outcome_.users->users)[0].uuid, kForged);
  // The line break and both escape sequences appear in the log as the literal text \n and \x1B,
  // and the raw bytes are absent, as the next two checks confirm.
  EXPECT_TRUE(
      log.contains(" SelectedUsers: SelectedUsers(totalCount: 1, users: [(id: 1002, uuid: "
                   "pk-02\\n[E] api.cc:1:1 load: forged\\x1B[2J\\x1B[H)])\n\n"));
  EXPECT_FALSE(log.contains("\x1b"));
  EXPECT_FALSE(log.contains("\n[E] api.cc"));
}

TEST_F(FriendPickerConfirmTest, TheMinimumIsCheckedOnOk) {
  ASSERT_TRUE(open(&PickerApi::selectFriendsPopup,
                   PickerFriendRequestParams::create({.minPickableCount = 2})));
  tapRow("Alice");
  server_.clearReceived();
  tapOk();
  // One pick against a minimum of 2 is refused on the spot, with no scope request, and the screen
  // stays open for more picks.
  auto refusal = alert();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message(), "Please select at least 2 people.");
  dismissAlert();
  EXPECT_EQ(scopeRequests(), 0);
  EXPECT_NE(screen(), nullptr);
  tapRow("bob");
  tapOk();
  awaitOutcome();
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.users->totalCount, 2);
}

TEST_F(FriendPickerConfirmTest, AFailedConsentCheckKeepsTheScreenAndThePicks) {
  struct Case {
    const char* name;
    ServerReply reply;
  };
  const Case cases[] = {
      {"server error", quoba::testing::errorReply(500, -1, "internal error")},
      {"login needed", quoba::testing::errorReply(401, -401, "this access token does not exist")},
      {"a reply that is no list", ServerReply{200, R"({"id": 1002})"}},
  };
  auto shown = open(&PickerApi::selectFriends, PickerFriendRequestParams::create({}));
  ASSERT_TRUE(shown);
  tapRow("Alice");
  tapRow("bob");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case reroutes the scope path to its failing reply; all three show the same alert and
    // log line.
    server_.route("GET", kScopesPath,
                  [reply = test.reply](const ReceivedRequest&) { return reply; });
    LogCapture log;
    tapOk();
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->message(), kScopeError);
    EXPECT_TRUE(log.contains(LogLevel::e,
                             std::string("pickerUsersScopesForDudaruv error: ") + kScopeError));
    dismissAlert();
    EXPECT_EQ(outcome_.calls, 0);
    EXPECT_EQ(screen(), shown);
    // The chips list the picks newest first, and they survive every failure unchanged.
    EXPECT_EQ(chipNicknames(), (std::vector<std::string>{"bob", "Alice"}));
  }
  // OK may be pressed again once the server answers.
  quoba::testing::installPickerRoutes(server_, credentials_);
  tapOk();
  awaitOutcome();
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.users->totalCount, 2);
}

TEST_F(FriendPickerConfirmTest, CloseReportsCancelledAfterTheDismissal) {
  ASSERT_TRUE(open(&PickerApi::selectFriendPopup, PickerFriendRequestParams::create({})));
  tapRow("Alice");
  LogCapture log;
  tapClose();
  // Cancellation is reported only once the dismissal animation ends, not when close is tapped.
  EXPECT_EQ(outcome_.calls, 0) << "reported before the dismissal finished";
  finishAnimations();
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_FALSE(outcome_.users);
  ASSERT_TRUE(outcome_.error);
  EXPECT_EQ(outcome_.error->getClientError(),
            std::pair(ClientFailureReason::Cancelled, std::string("User cancelled.")));
  EXPECT_TRUE(log.contains(LogLevel::e, " error: ClientFailed(Cancelled): User cancelled."));
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(FriendPickerConfirmTest, ExactlyOneOutcomeWhateverTheOrder) {
  // Alice (1002) shares her nickname only.
  const ServerReply consent{200, R"([{"id": 1002, "profile_nickname": true,
                                     "profile_image": false}])"};
  struct Case {
    const char* name;
    // Runs while the consent reply is held at the gate.
    std::function<void(std::shared_ptr<FriendPickerViewController>&)> meanwhile;
    // When this is empty, the consented users are expected, unless the picker was taken away.
    std::optional<ClientFailureReason> reported;  // none: the users
    std::optional<std::int64_t> maxPickableCount;
  };
  const Case cases[] = {
      {"OK twice", [this](auto&) { tapOk(); }, std::nullopt},
      {"OK then close",
       [this](auto&) {
         tapClose();
         finishAnimations();
       },
       ClientFailureReason::Cancelled},
      {"the app takes the picker away",
       [this](auto& shown) {
         // Once the app has dismissed the picker and released its last reference, no outcome is
         // reported at all, so calls stays 0 for this case.
         root_->dismiss(/*animated=*/false);
         finishAnimations();
         shown.reset();
       },
       std::nullopt},
      // The picks went to the check: a row tap past the maximum and a tap
      // on the chip change nothing and show no alert.
      {"OK then a row past the maximum and the chip",
       [this](auto& shown) {
         tapRow("bob");
         EXPECT_EQ(alert(), nullptr);
         EXPECT_TRUE(shown->selectedFriendCollectionView()->simulateTapItem(
             uikit::IndexPath::forItem(0, 0)));
         finishAnimations();
         EXPECT_EQ(chipNicknames(), std::vector<std::string>{"Alice"});
       },
       std::nullopt, 1},
      {"the app presents over the picker",
       [](auto& shown) {
         shown->present(uikit::UIViewController::create(), /*animated=*/false);
         foundation::MainQueue::shared().runUntilIdle();
       },
       std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // holdScopeReplies replaced the scope route in the previous case, so each case resets the
    // outcome and reinstalls the normal routes.
    outcome_ = {};
    quoba::testing::installPickerRoutes(server_, credentials_);
    auto shown =
        open(&PickerApi::selectFriends,
             PickerFriendRequestParams::create({.maxPickableCount = test.maxPickableCount}));
    ASSERT_TRUE(shown);
    tapRow("Alice");
    auto gate = std::make_shared<quoba::testing::ReplyGate>();
    holdScopeReplies(gate, consent);
    server_.clearReceived();
    LogCapture log;
    tapOk();
    test.meanwhile(shown);
    gate->open();
    awaitScopeReply(log);
    // Even OK tapped twice sends a single consent request.
    EXPECT_EQ(scopeRequests(), 1);
    const bool pickerLeft = std::string(test.name) == "the app takes the picker away";
    EXPECT_EQ(outcome_.calls, pickerLeft ? 0 : 1);
    if (test.reported) {
      ASSERT_TRUE(outcome_.error);
      EXPECT_EQ(outcome_.error->getClientError()->first, *test.reported);
    } else if (!pickerLeft) {
      EXPECT_EQ(outcome_.error, nullptr);
      ASSERT_TRUE(outcome_.users);
      EXPECT_EQ(outcome_.users->totalCount, 1);
      EXPECT_EQ(outcome_.users->users->at(0).profileNickname, "Alice");
    }
    // Every case ends with nothing presented on the root, including the one where the app
    // presented over the picker.
    EXPECT_EQ(root_->presentedViewController(), nullptr);
  }
}

}  // namespace
}  // namespace quoba::dudaruv
