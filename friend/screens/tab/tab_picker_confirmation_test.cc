// How the tab picker ends: OK on either tab, the count limits, the picked
// users' consent check, close, exactly one outcome and the screen's release.
// Against the fake server (consent fixture: 1001 both, 1002 nickname only,
// 1003 none, 1004 image only; other ids have no entry).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "friend/data/hangul.h"
#include "testing/log_capture.h"
#include "testing/picker_fixtures.h"
#include "testing/picture_fixtures.h"
#include "testing/tab_picker_test_support.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::LogCapture;
using quoba::testing::ReceivedRequest;
using quoba::testing::ServerReply;
using testing::TabPickerTest;

// The member-list request path, both routed and counted by the member tests.
constexpr char kMembersPath[] = "/v1/api/pelto/members/sdk";

// Extends the shared tab picker fixture with request counting, a failing consent route and a
// dismissal check.
class TabPickerConfirmationTest : public TabPickerTest {
 protected:
  // The requests the server saw on `path`.
  int requestsTo(const std::string& path) {
    int count = 0;
    // Counts only requests whose path equals `path` exactly.
    for (const auto& request : server_.received()) count += request.path == path ? 1 : 0;
    return count;
  }
  void failConsentCheck() {
    // Makes the consent check fail with 500 until installPlatformRoutes puts the normal routes
    // back.
    server_.route("GET", "/v2/user/scopes/sdk", [](const ReceivedRequest&) {
      return quoba::testing::errorReply(500, -1, "down");
    });
  }
  // Whether the picker is gone from the window.
  bool dismissed() { return root_->presentedViewController() == nullptr; }
};

// Three friends are picked and confirmed, and the consent fixture decides what each one carries.
// The result lists the newest pick first, which is the reverse of the tap order.
TEST_F(TabPickerConfirmationTest, OkOnTheFriendTabHandsOnTheConsentedUsers) {
  LogCapture log;
  auto screen = open(params());
  ASSERT_TRUE(screen);
  tapRow("나");
  tapRow("김민지");
  tapRow("Alice");
  tapOk();
  awaitOutcome();
  EXPECT_TRUE(dismissed());
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error, nullptr);
  EXPECT_FALSE(outcome_.chat);
  ASSERT_TRUE(outcome_.users && outcome_.users->users);
  EXPECT_EQ(outcome_.users->totalCount, 3);
  const auto& users = *outcome_.users->users;
  ASSERT_EQ(users.size(), 3u);
  // The base URL of fixture pictures as served by the fake server. Id 1001 has both consents, so
  // its thumbnail is this base plus "1001.png".
  const std::string pictures = quoba::testing::pictureUrl(server_, "/p/");
  // Newest first: Alice (nickname only), 김민지 (both), 나 (no entry: masked).
  EXPECT_EQ(users[0].uuid, "pk-02");
  EXPECT_EQ(users[0].profileNickname, "Alice");
  EXPECT_FALSE(users[0].profileThumbnailImage);
  EXPECT_EQ(users[1].profileNickname, "김민지");
  EXPECT_EQ(users[1].profileThumbnailImage->absoluteString(), pictures + "1001.png");
  // "나" has no consent entry, so its nickname comes back masked with toMasking and it has no
  // thumbnail.
  EXPECT_EQ(users[2].profileNickname, toMasking("나"));
  EXPECT_FALSE(users[2].profileThumbnailImage);
  for (const auto& request : server_.received()) {
    if (request.path != "/v2/user/scopes/sdk") continue;
    EXPECT_EQ(request.queryValue("scope_group"), "friend");
    // target_ids follows the same newest-first order as the returned users.
    EXPECT_EQ(request.queryValue("target_ids"), "[1002,1001,1000]");
  }
  EXPECT_EQ(requestsTo("/v2/user/scopes/sdk"), 1);
  EXPECT_TRUE(log.contains(LogLevel::i, "displayAllProfile: false"));
  EXPECT_TRUE(log.contains(LogLevel::i, " SelectedUsers: "));
}

TEST_F(TabPickerConfirmationTest, OkChecksTheCountLimits) {
  struct Case {
    const char* name;
    // The limits are changed on the params after the screen opens, which shows they are read when
    // OK is tapped, not when the screen opens.
    std::optional<std::int64_t> max, min;  // set on the app's object after opening
    int picks;
    const char* alert;  // none: the OK goes through
  };
  // "above the maximum" sets a maximum of 1 with 2 picks. "absent limits" passes nullopt for both
  // limits, and a single pick still goes through.
  const Case cases[] = {
      {"below the minimum", 30, 3, 2, "Please select at least 3 people."},
      {"at the minimum", 30, 2, 2, nullptr},
      {"above the maximum", 1, 1, 2, "You can select up to 1 people."},
      {"absent limits are 30 and 1", std::nullopt, std::nullopt, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    auto tab = params();
    auto screen = open(tab);
    ASSERT_TRUE(screen);
    const char* const friends[] = {"김민지", "Alice"};
    // Picks the first c.picks names from this list, so picks can never exceed 2.
    for (int i = 0; i < c.picks; ++i) tapRow(friends[i]);
    tab->setMaxPickableCount(c.max);
    tab->setMinPickableCount(c.min);
    tapOk();
    // When the alert shows, no consent request is sent, no outcome is reported and the picker
    // stays on screen.
    if (c.alert) {
      auto shown = alert();
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->message(), c.alert);
      EXPECT_FALSE(shown->title());
      ASSERT_EQ(shown->actions().size(), 1u);
      EXPECT_EQ(shown->actions()[0].title, "OK");
      dismissAlert();
      EXPECT_FALSE(dismissed());
      EXPECT_EQ(outcome_.calls, 0);
      EXPECT_EQ(requestsTo("/v2/user/scopes/sdk"), 0);
    } else {
      awaitOutcome();
      EXPECT_EQ(outcome_.calls, 1);
      EXPECT_EQ(outcome_.error, nullptr);
    }
  }
}

// A failed consent check alerts, keeps the picks and clears confirming_. A second OK, once the
// routes are restored, then goes through without picking again.
TEST_F(TabPickerConfirmationTest, AFailedConsentCheckKeepsThePickerOpen) {
  LogCapture log;
  failConsentCheck();
  auto screen = open(params());
  ASSERT_TRUE(screen);
  tapRow("김민지");
  tapOk();
  // showAlert presents through the main queue, so the alert appears only after the queue runs.
  awaitUntil([this] { return alert() != nullptr; });
  auto shown = alert();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->message(), "Could not check your friends' sharing consent. Please try again.");
  EXPECT_TRUE(log.contains(LogLevel::e, "pickerUsersScopesForDudaruv error: Could not check"));
  dismissAlert();
  EXPECT_EQ(outcome_.calls, 0);
  EXPECT_FALSE(dismissed());
  EXPECT_EQ(screen->dataProvider()->selectedFriends->size(), 1u);

  // Puts the normal platform routes back, replacing the 500 route installed by failConsentCheck.
  quoba::testing::installPlatformRoutes(server_, credentials_);
  tapOk();
  awaitOutcome();
  EXPECT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error, nullptr);
  EXPECT_TRUE(dismissed());
}

TEST_F(TabPickerConfirmationTest, OkOnTheChatTabHandsOnThePickedChat) {
  LogCapture log;
  auto screen = open(params());
  ASSERT_TRUE(screen);
  tapTab(PickerTab::Chat);
  // On the chat tab, OK starts out disabled until a row is picked.
  EXPECT_FALSE(screen->naviView()->rightButton()->isEnabled());
  // The row at index 2 is chat 703 with 4 members. A chat pick never triggers a consent request.
  tapRowAt(2);
  tapOk();
  awaitOutcome();
  EXPECT_TRUE(dismissed());
  ASSERT_EQ(outcome_.calls, 1);
  EXPECT_EQ(outcome_.error, nullptr);
  EXPECT_FALSE(outcome_.users);
  ASSERT_TRUE(outcome_.chat);
  EXPECT_EQ(outcome_.chat->id, 703);
  EXPECT_EQ(outcome_.chat->memberCount, 4);
  EXPECT_EQ(outcome_.chat->titleSource, "가족 모임");
  EXPECT_EQ(outcome_.chat->type, PickerChatType::regular);
  EXPECT_TRUE(outcome_.chat->imageUrl);
  EXPECT_TRUE(log.contains(LogLevel::i, " selectedChat: \nSelectedChat(id: 703"));
  EXPECT_EQ(requestsTo("/v2/user/scopes/sdk"), 0);
}

// A member list that cannot load takes the picker down with it and the app
// hears the load's error.
TEST_F(TabPickerConfirmationTest, AFailedMemberLoadEndsThePickerWithItsError) {
  // In chatMember mode, the member load's 500 reaches the app through openChatMembers' second
  // callback.
  server_.route("GET", "/v1/api/pelto/members/sdk",
                [](const ReceivedRequest&) { return quoba::testing::errorReply(500, -1, "down"); });
  LogCapture log;
  auto screen = open(params({}, {}, PickerChatSelectionType::chatMember));
  ASSERT_TRUE(screen);
  tapTab(PickerTab::Chat);
  // The row at index 0 is chat 701, and its id is sent as chat_id on the member request.
  tapRowAt(0);
  tapOk();
  awaitOutcome();
  EXPECT_TRUE(dismissed());
  ASSERT_EQ(outcome_.calls, 1);
  ASSERT_NE(outcome_.error, nullptr);
  EXPECT_EQ(outcome_.error->statusCode(), 500);
  // Reported, not logged, as on the chat picker.
  EXPECT_FALSE(log.contains(" error: " + outcome_.error->describe()));
  EXPECT_FALSE(outcome_.users || outcome_.chat);
  for (const auto& request : server_.received()) {
    if (request.path == "/v1/api/pelto/members/sdk") {
      EXPECT_EQ(request.queryValue("chat_id"), "701");
    }
  }
}

// Closed while the members of the picked chat load: the members that
// arrive afterwards show nothing and report nothing, though the app still
// holds the screen.
TEST_F(TabPickerConfirmationTest, MembersArrivingAfterCloseShowNothing) {
  // The gate holds the member reply until open(), so the close can land while the load is still in
  // flight.
  auto gate = std::make_shared<quoba::testing::ReplyGate>();
  server_.route("GET", kMembersPath, [this, gate](const ReceivedRequest&) {
    gate->pass();
    return ServerReply{200, quoba::testing::servedPictureUrls(
                                quoba::testing::pickerChatMembersFixture(701).dump(), server_)};
  });
  auto screen = open(params({}, {}, PickerChatSelectionType::chatMember));
  ASSERT_TRUE(screen);
  tapTab(PickerTab::Chat);
  tapRowAt(0);
  LogCapture log;
  // OK starts the member load and blocks further OKs. Close then ends the screen with a
  // cancellation.
  tapOk();
  tapClose();
  awaitOutcome();
  EXPECT_TRUE(dismissed());

  // Lets the held reply through and waits until the log shows it was answered with 200.
  gate->open();
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil(
      [&log] { return log.contains(std::string("GET ") + kMembersPath + " -> 200"); }));
  settle();
  // The load callback sees ended_ and returns false, so no member list is presented.
  EXPECT_EQ(root_->presentedViewController(), nullptr) << "a member list was shown";
  ASSERT_EQ(outcome_.calls, 1);
  ASSERT_TRUE(outcome_.error);
  // The only outcome is close's cancellation; the late members add nothing.
  EXPECT_EQ(outcome_.error->getClientError()->first, ClientFailureReason::Cancelled);
  // The request count is 1, so the close did not cancel or repeat the member request.
  EXPECT_EQ(requestsTo(kMembersPath), 1);
}

TEST_F(TabPickerConfirmationTest, CloseReportsACancellationOnEitherTab) {
  for (const PickerTab tab : {PickerTab::Friend, PickerTab::Chat}) {
    SCOPED_TRACE(toString(tab));
    startAfresh();
    LogCapture log;
    auto screen = open(params());
    ASSERT_TRUE(screen);
    if (tab == PickerTab::Chat) tapTab(tab);
    tapClose();
    // finish runs the report from the dismissal's completion, so nothing can arrive before the
    // dismissal ends.
    EXPECT_EQ(outcome_.calls, 0) << "only after the dismissal";
    awaitOutcome();
    EXPECT_TRUE(dismissed());
    ASSERT_EQ(outcome_.calls, 1);
    ASSERT_NE(outcome_.error, nullptr);
    const auto client = outcome_.error->getClientError();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->first, ClientFailureReason::Cancelled);
    EXPECT_EQ(client->second, "User cancelled.");
    EXPECT_TRUE(log.contains(LogLevel::e, " error: ClientFailed(Cancelled): User cancelled."));
  }
}

// Whatever the user does after the first outcome, the app hears once.
TEST_F(TabPickerConfirmationTest, ExactlyOneOutcome) {
  // Both taps are sent back to back without running the main queue, so the second one lands before
  // any reply or dismissal.
  struct Case {
    const char* name;
    std::vector<const char*> taps;  // "ok", "close"
    bool cancelled;
    int consentRequests;
  };
  // In "OK then close", the consent reply's finish is dropped because close ended the screen
  // first. In "close then OK", the OK returns on ended_ and sends no request.
  const Case cases[] = {
      {"OK twice", {"ok", "ok"}, false, 1},
      {"OK then close before the consent reply", {"ok", "close"}, true, 1},
      {"close then OK", {"close", "ok"}, true, 0},
      {"close twice", {"close", "close"}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    auto screen = open(params());
    ASSERT_TRUE(screen);
    tapRow("김민지");
    for (const char* tap : c.taps) {
      // The buttons as a finger finds them, whether or not the screen ends.
      auto& button = std::string(tap) == "ok" ? *screen->naviView()->rightButton()
                                              : *screen->naviView()->leftButton();
      button.sendActions(uikit::UIControl::Event::touchUpInside);
    }
    awaitOutcome();
    // Lets late replies and dismissals run, so that a second outcome, if there were one, would be
    // counted.
    settle();
    EXPECT_EQ(outcome_.calls, 1);
    EXPECT_EQ(outcome_.error != nullptr, c.cancelled);
    EXPECT_EQ(requestsTo("/v2/user/scopes/sdk"), c.consentRequests);
    EXPECT_TRUE(dismissed());
  }
}

// The tab bar and every pending callback refer to the screen weakly: once
// closed, the screen, its provider and the app's completion are released.
TEST_F(TabPickerConfirmationTest, AClosedPickerIsReleased) {
  // The token lives only inside the app's completion. It expires only once both the completion and
  // the report that captured it are destroyed.
  auto token = std::make_shared<int>(0);
  const std::weak_ptr<int> completionToken = token;
  std::weak_ptr<TabPickerViewController> weakScreen;
  std::weak_ptr<DataProvider> weakProvider;
  int calls = 0;
  // Goes through the public entry point with its own counter instead of the fixture's outcome_.
  PickerApi::shared().select(params(),
                             [&calls, token = std::move(token)](auto, auto, Error) { ++calls; });
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return screen() != nullptr; }));
  // Completes the presentation so the screen is fully shown before it is tapped.
  finishAnimations();
  weakScreen = screen();
  weakProvider = screen()->dataProvider();
  tapRow("김민지");
  // A friend pick and a tab switch before closing put the tab bar's and the pick's callbacks in
  // play.
  tapTab(PickerTab::Chat);
  tapClose();
  // Ending the dismissal runs the report, which brings calls to 1.
  finishAnimations();
  EXPECT_EQ(calls, 1);
  settle();
  // After settling, nothing holds the screen, its provider or the completion any longer.
  EXPECT_TRUE(weakScreen.expired());
  EXPECT_TRUE(weakProvider.expired());
  EXPECT_TRUE(completionToken.expired());
}

}  // namespace
}  // namespace quoba::dudaruv
