// The four friend entry points end to end, as a partner app calls them:
// the parameter check, the load over HTTP from the fake platform server,
// the screen each one presents (and how), the parameter dump, and every
// way the app hears of a picker that is not shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/empty_completions.h"
#include "testing/friend_picker_test_support.h"
#include "testing/log_capture.h"
#include "testing/picker_fixtures.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::LogCapture;
using quoba::testing::ServerReply;
using testing::friendEntries;
using testing::FriendEntry;
using testing::FriendPickerTest;

class PickerEntryTest : public FriendPickerTest {
 protected:
  // Requests for the friend list the server received.
  int friendLoads() const {
    int loads = 0;
    for (const auto& request : server_.received()) loads += request.path == "/v1/friends/sdk";
    return loads;
  }
};

TEST_F(PickerEntryTest, EachEntryPointPresentsItsScreen) {
  for (const FriendEntry& entry : friendEntries()) {
    SCOPED_TRACE(entry.name);
    LogCapture log(LogLevel::d);
    outcome_ = {};
    auto params = PickerFriendRequestParams::create({.title = "Invite",
                                                     .showPickedFriend = true,
                                                     .maxPickableCount = 30,
                                                     .minPickableCount = 5});
    auto shown = open(entry.call, params);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->isPopupPicker(), entry.popup);
    EXPECT_EQ(shown->isSinglePicker(), entry.single);
    EXPECT_FALSE(shown->isChatMemberSelectionType());
    EXPECT_EQ(shown->modalPresentationStyle(), entry.popup
                                                   ? uikit::UIModalPresentationStyle::overFullScreen
                                                   : uikit::UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(shown->modalTransitionStyle(), entry.popup
                                                 ? uikit::UIModalTransitionStyle::crossDissolve
                                                 : uikit::UIModalTransitionStyle::coverVertical);
    // The picker works on a copy; the single entry points change the app's
    // object itself, and it stays so.
    EXPECT_NE(shown->properties(), params);
    EXPECT_EQ(params->showPickedFriend(), !entry.single);
    EXPECT_EQ(params->maxPickableCount(), entry.single ? 1 : 30);
    EXPECT_EQ(params->minPickableCount(), entry.single ? 1 : 5);
    EXPECT_EQ(friendLoads(), 1);
    server_.clearReceived();
    EXPECT_EQ(outcome_.calls, 0);

    // The dump comes first, then the presentation's end.
    const std::string text = log.text();
    const auto dump = text.find(
        "================ picker params ================\ntitle: "
        "Optional(\"Invite\")");
    const auto presented = text.find("picker present complete");
    ASSERT_NE(dump, std::string::npos);
    ASSERT_NE(presented, std::string::npos);
    EXPECT_LT(dump, presented);
    EXPECT_NE(
        text.find(entry.single ? "maxPickableCount: Optional(1)\nminPickableCount: Optional(1)"
                               : "maxPickableCount: Optional(30)\nminPickableCount: "
                                 "Optional(5)"),
        std::string::npos);

    EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*shown->view()), __FILE__,
                                                  std::string("entry_") + entry.name));
    tapClose();
    finishAnimations();
    EXPECT_EQ(outcome_.calls, 1);
    EXPECT_EQ(screen(), nullptr);
  }
}

TEST_F(PickerEntryTest, BadParametersAreReportedLaterAndNothingIsShown) {
  struct Case {
    PickerFriendRequestParams::Options options;
    const char* message;
  };
  const Case cases[] = {
      {{.minPickableCount = 0}, "Parameter minPickableCount must be greater than 1."},
      {{.maxPickableCount = 101}, "Parameter maxPickableCount must be 100 or less."},
      {{.maxPickableCount = 4, .minPickableCount = 5},
       "Parameter maxPickableCount is greater than or equal to parameter minPickableCount."},
      {{.disableSelectOptions = std::vector{DisableSelectOption::create(
            DisableSelectReason::custom, "Reserved", std::vector<std::string>{})}},
       "'uuids' and 'message' must be set for 'CUSTOM' option."},
  };
  std::size_t next = 0;
  for (const Case& test : cases) {
    // The multi-pick entry points take the counts as given.
    const FriendEntry& entry = friendEntries()[next++ % 2];
    SCOPED_TRACE(test.message);
    LogCapture log;
    outcome_ = {};
    start(entry.call, PickerFriendRequestParams::create(test.options));
    EXPECT_EQ(outcome_.calls, 0) << "reported before the entry point returned";
    foundation::MainQueue::shared().runUntilIdle();
    ASSERT_EQ(outcome_.calls, 1);
    EXPECT_FALSE(outcome_.users);
    ASSERT_TRUE(outcome_.error);
    EXPECT_EQ(outcome_.error->getClientError(),
              std::pair(ClientFailureReason::BadParameter, std::string(test.message)));
    EXPECT_TRUE(log.contains(std::string("BadParameter error: ") + test.message));
    EXPECT_FALSE(log.contains("picker params"));
    finishAnimations();
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(friendLoads(), 0);
  }
  // The single entry points make both counts 1, so their counts always pass.
  outcome_ = {};
  ASSERT_TRUE(
      open(&PickerApi::selectFriend, PickerFriendRequestParams::create({.maxPickableCount = 101})));
  EXPECT_EQ(outcome_.calls, 0);
}

TEST_F(PickerEntryTest, AFailedLoadOrNoPlaceToPresentReachesTheCompletion) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::optional<ClientFailureReason> clientReason;  // else an API failure
    std::optional<int> status;
  };
  const Case cases[] = {
      {"the friend list fails",
       [this] {
         server_.route("GET", "/v1/friends/sdk", [](const quoba::testing::ReceivedRequest&) {
           return quoba::testing::errorReply(500, -1, "internal error");
         });
       },
       std::nullopt, 500},
      {"no key window", [] { uikit::UIApplication::shared().reset(); },
       ClientFailureReason::Unknown, std::nullopt},
      {"the top controller refuses (a transition is under way)",
       [this] { root_->present(uikit::UIViewController::create(), /*animated=*/true); },
       ClientFailureReason::Unknown, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    outcome_ = {};
    test.arrange();
    start(&PickerApi::selectFriendsPopup, PickerFriendRequestParams::create({}));
    // The clock stands still, so a transition under way stays so.
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return outcome_.calls > 0; }));
    foundation::MainQueue::shared().runUntilIdle();
    ASSERT_EQ(outcome_.calls, 1);
    EXPECT_FALSE(outcome_.users);
    ASSERT_TRUE(outcome_.error);
    if (test.clientReason) {
      ASSERT_TRUE(outcome_.error->getClientError());
      EXPECT_EQ(outcome_.error->getClientError()->first, *test.clientReason);
    } else {
      EXPECT_EQ(outcome_.error->statusCode(), test.status);
    }
    EXPECT_EQ(screen(), nullptr);
    quoba::testing::installPickerRoutes(server_, credentials_);
    finishAnimations();
    showFreshWindow();
  }
}

// An app may pass an empty completion to every entry point: the picker runs
// as usual, and what it would report is dropped, also when it refuses the
// parameters, fails to load or has nowhere to show the screen.
TEST_F(PickerEntryTest, EmptyCompletionsAreAllowed) {
  for (const FriendEntry& entry : friendEntries()) {
    SCOPED_TRACE(entry.name);
    (PickerApi::shared().*entry.call)(PickerFriendRequestParams::create({}), {});
    ASSERT_TRUE(foundation::MainQueue::shared().runUntil([this] { return screen() != nullptr; }));
    finishAnimations();
    tapClose();
    finishAnimations();
    EXPECT_EQ(screen(), nullptr);
  }

  const auto selectFriends = [](PickerFriendRequestParams::Options options) {
    return [options] {
      PickerApi::shared().selectFriends(PickerFriendRequestParams::create(options), {});
    };
  };
  quoba::testing::expectEmptyCompletionsAreHarmless(
      {{"bad parameters", selectFriends({.maxPickableCount = 101}), /*sends=*/false},
       {"the friend list fails", selectFriends({})}},
      quoba::testing::FakeReply::status(500, R"({"code":-1,"msg":"internal error"})"));
  uikit::UIApplication::shared().reset();
  quoba::testing::expectEmptyCompletionsAreHarmless(
      {{"no key window", selectFriends({})}},
      quoba::testing::FakeReply::json(
          quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(3, 1))));
}

}  // namespace
}  // namespace quoba::dudaruv
