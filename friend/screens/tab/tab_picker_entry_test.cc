// The two tab entry points end to end, as a partner app calls them: the
// parameter check, the user's consent and the login for a missing one, the
// two loads over HTTP from the fake platform server, and every way the app
// hears of a picker that is not shown. What all entry points share (the
// screen, its presentation, the dump) is compared side by side in
// friend/entry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/log_capture.h"
#include "testing/picker_fixtures.h"
#include "testing/picker_parameter_reasons.h"
#include "testing/tab_picker_test_support.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::FixtureUserScopes;
using quoba::testing::LogCapture;
using quoba::testing::ReceivedRequest;
using testing::TabPickerTest;
using Strings = std::vector<std::string>;

class TabPickerEntryTest : public TabPickerTest {
 protected:
  // The API paths the server received, in order (pictures left out).
  Strings paths() const {
    Strings out;
    for (const auto& request : server_.received()) {
      if (!request.path.starts_with("/p/")) out.push_back(request.path);
    }
    return out;
  }
  // Every platform route afresh, with `failingPath`, when given, answering
  // 500.
  void serveFailing(const char* failingPath) {
    quoba::testing::installPlatformRoutes(server_, credentials_);
    if (!failingPath) return;
    server_.route("GET", failingPath, [](const ReceivedRequest&) {
      return quoba::testing::errorReply(500, -1, "down");
    });
  }
};

const Strings kLoads = {"/v2/user/scopes", "/v1/friends/sdk", "/v1/api/pelto/chat/list/sdk"};

// The screen's class, flags and presentation, the parameter object it
// works on, the whole dump in chat mode and the close are in the entry
// points' side-by-side table (friend/entry); here the loads and what the
// tab picker shows of them.
TEST_F(TabPickerEntryTest, EachEntryPointLoadsBothTabs) {
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup);
    startAfresh();
    LogCapture log(LogLevel::d);
    auto tab = params({.title = "Invite"}, {}, PickerChatSelectionType::chatMember);
    auto shown = open(tab, popup);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->naviView()->titleLabel()->text(), "Invite");
    EXPECT_EQ(paths(), kLoads);
    EXPECT_EQ(server_.received()[2].queryValue("filter"), "regular");
    // Both tabs are loaded: the friend sections and the chats.
    EXPECT_EQ(shown->dataProvider()->sections->size(), 3u);
    EXPECT_EQ(shown->dataProvider()->chats->size(), 6u);
    EXPECT_EQ(shown->dataProvider()->currentTab, PickerTab::Friend);

    // The dump's chat part in chat-member mode.
    const std::string text = log.text();
    EXPECT_NE(text.find("\n\n[chat]\nselectionType: chatMember\nchatFilters: "
                        "Optional([QuobaDudaruvSDKFriend.PickerChatFilter.regular])\n"
                        "================ tab picker params ================\n"),
              std::string::npos);
    EXPECT_EQ(outcome_.calls, 0);
  }
}

TEST_F(TabPickerEntryTest, BadParametersAreReportedLaterAndNothingIsShown) {
  auto customWithoutMessage =
      DisableSelectOption::create(DisableSelectReason::custom, std::nullopt, Strings{"pk-01"});
  struct Case {
    const char* name;
    std::shared_ptr<PickerTabRequestParams> params;
    const char* reason;
  };
  const Case cases[] = {
      {"minimum 0", params({.minPickableCount = 0}), testing::kMinimumTooLow},
      {"maximum 101", params({.maxPickableCount = 101}), testing::kMaximumTooHigh},
      {"maximum below minimum", params({.maxPickableCount = 2, .minPickableCount = 3}),
       testing::kMaximumBelowMinimum},
      {"open chats among members",
       PickerTabRequestParams::create(
           {}, {},
           PickerTabRequestParams::ChatRequestParams::create(
               PickerChatSelectionType::chatMember,
               std::vector{PickerChatFilter::regular, PickerChatFilter::open})),
       testing::kOpenChat},
      {"custom rule without message",
       params({.disableSelectOptions = std::vector{customWithoutMessage}}), testing::kCustomOption},
  };
  for (const Case& c : cases) {
    for (const bool popup : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (popup ? " popup" : ""));
      startAfresh();
      LogCapture log;
      start(c.params, popup);
      EXPECT_EQ(outcome_.calls, 0) << "reported after the entry point returned";
      foundation::MainQueue::shared().runUntilIdle();
      settle();
      ASSERT_EQ(outcome_.calls, 1);
      ASSERT_NE(outcome_.error, nullptr);
      const auto client = outcome_.error->getClientError();
      ASSERT_TRUE(client);
      EXPECT_EQ(client->first, ClientFailureReason::BadParameter);
      EXPECT_EQ(client->second, c.reason);
      EXPECT_FALSE(outcome_.users || outcome_.chat);
      EXPECT_TRUE(log.contains(LogLevel::e, std::string("BadParameter error: ") + c.reason));
      EXPECT_FALSE(log.contains("tab picker params"));
      EXPECT_TRUE(paths().empty());
      EXPECT_FALSE(screen());
    }
  }
}

// The user has not given every consent the tab picker needs: the platform's
// login asks for exactly what is missing, then both lists load.
TEST_F(TabPickerEntryTest, AMissingConsentIsAskedForThroughTheLogin) {
  struct Case {
    const char* name;
    FixtureUserScopes consents;
    Error loginError;
    const char* asked;  // none: no login
    bool shown;
  };
  const Case cases[] = {
      {"both given", {}, nullptr, nullptr, true},
      {"chats missing, login given", {.peltoChats = false}, nullptr, "pelto_chats", true},
      {"both missing, login given",
       {.friends = false, .peltoChats = false},
       nullptr,
       "friends,pelto_chats",
       true},
      {"friends missing, login refused",
       {.friends = false},
       SdkError::clientFailed(ClientFailureReason::Cancelled, "User cancelled."),
       "friends",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    logins_.clear();
    quoba::testing::installUserScopesRoute(server_, credentials_, c.consents);
    installLogin(c.loginError);
    LogCapture log;
    start(params(), /*popup=*/false);
    // The scopes, the login and the loads take as long as they take.
    awaitUntil([this] { return screen() != nullptr || outcome_.calls > 0; });
    if (c.asked) {
      ASSERT_EQ(logins_.size(), 1u);
      EXPECT_EQ(logins_[0].at("scope"), c.asked);
    } else {
      EXPECT_TRUE(logins_.empty());
    }
    if (c.shown) {
      ASSERT_TRUE(screen());
      EXPECT_EQ(paths(), kLoads);
      EXPECT_EQ(outcome_.calls, 0);
    } else {
      EXPECT_FALSE(screen());
      EXPECT_EQ(paths(), Strings{"/v2/user/scopes"});
      ASSERT_EQ(outcome_.calls, 1);
      EXPECT_EQ(outcome_.error, c.loginError) << "the login's error, unchanged";
      EXPECT_FALSE(log.contains("tab picker params"));
    }
  }
}

TEST_F(TabPickerEntryTest, AFailedLoadOrNoPlaceToPresentReachesTheCompletion) {
  struct Case {
    const char* name;
    const char* failingPath;  // none: every load succeeds
    bool window;
    std::optional<int> status;  // of the error the app hears
    std::optional<ClientFailureReason> reason;
  };
  const Case cases[] = {
      {"consent lookup fails", "/v2/user/scopes", true, 500, std::nullopt},
      {"friend load fails", "/v1/friends/sdk", true, 500, std::nullopt},
      {"chat load fails", "/v1/api/pelto/chat/list/sdk", true, 500, std::nullopt},
      {"no view controller to present on", nullptr, false, std::nullopt,
       ClientFailureReason::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    serveFailing(c.failingPath);
    if (!c.window) uikit::UIApplication::shared().reset();
    start(params(), /*popup=*/true);
    awaitOutcome();
    settle();
    ASSERT_EQ(outcome_.calls, 1);
    ASSERT_NE(outcome_.error, nullptr);
    EXPECT_EQ(outcome_.error->statusCode(), c.status);
    if (c.reason) {
      EXPECT_EQ(outcome_.error->getClientError()->first, *c.reason);
    }
    EXPECT_FALSE(outcome_.users || outcome_.chat);
    EXPECT_FALSE(screen());
  }
}

// An app may pass an empty completion: the picker runs as usual and its
// outcome, whatever it is, goes nowhere.
TEST_F(TabPickerEntryTest, AnEmptyCompletionIsAllowed) {
  struct Case {
    const char* name;
    std::shared_ptr<PickerTabRequestParams> params;
    const char* failingPath;  // none: every load succeeds
    bool window;
    const char* tap;  // on the shown picker: "ok" after a pick, "close"; none: not shown
    Strings sent;
  };
  const Strings loadsAndCheck = {"/v2/user/scopes", "/v1/friends/sdk",
                                 "/v1/api/pelto/chat/list/sdk", "/v2/user/scopes/sdk"};
  const Case cases[] = {
      {"bad parameters", params({.maxPickableCount = 101}), nullptr, true, nullptr, {}},
      {"failed load",
       params(),
       "/v1/friends/sdk",
       true,
       nullptr,
       {"/v2/user/scopes", "/v1/friends/sdk"}},
      {"no view controller", params(), nullptr, false, nullptr, kLoads},
      {"closed", params(), nullptr, true, "close", kLoads},
      {"confirmed", params(), nullptr, true, "ok", loadsAndCheck},
  };
  for (const Case& c : cases) {
    for (const bool popup : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (popup ? " popup" : ""));
      startAfresh();
      serveFailing(c.failingPath);
      if (!c.window) uikit::UIApplication::shared().reset();
      if (popup) {
        PickerApi::shared().selectPopup(c.params, {});
      } else {
        PickerApi::shared().select(c.params, {});
      }
      settle();
      ASSERT_EQ(screen() != nullptr, c.tap != nullptr);
      if (c.tap && std::string_view(c.tap) == "ok") {
        tapRow("김민지");
        tapOk();
      } else if (c.tap) {
        tapClose();
      }
      settle();
      EXPECT_FALSE(screen());
      EXPECT_EQ(paths(), c.sent);
      EXPECT_EQ(outcome_.calls, 0);
    }
  }
}

}  // namespace
}  // namespace quoba::dudaruv
