// The four friend entry points end to end, as a partner app calls them:
// the load over HTTP from the fake platform server, what the single-friend
// calls leave on the app's object, the layout each one shows, the
// parameter checks, and every way the app hears of a picker that is not
// shown. What all entry points share is compared side by side in
// picker_entry_point_table_test.cc.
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
#include "testing/picker_parameter_reasons.h"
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

// The screen, its flags and presentation, the dump and the close are in
// the side-by-side table (picker_entry_point_table_test.cc); here what the
// friend entry points do beyond it.
TEST_F(PickerEntryTest, EachEntryPointLoadsOnceAndShowsItsLayout) {
  for (const FriendEntry& entry : friendEntries()) {
    SCOPED_TRACE(entry.name);
    outcome_ = {};
    auto params = PickerFriendRequestParams::create({.title = "Invite",
                                                     .showPickedFriend = true,
                                                     .maxPickableCount = 30,
                                                     .minPickableCount = 5});
    auto shown = open(entry.call, params);
    ASSERT_TRUE(shown);
    // The single entry points change the app's object itself, and it stays
    // so.
    EXPECT_EQ(params->showPickedFriend(), !entry.single);
    EXPECT_EQ(params->maxPickableCount(), entry.single ? 1 : 30);
    EXPECT_EQ(params->minPickableCount(), entry.single ? 1 : 5);
    EXPECT_EQ(friendLoads(), 1);
    server_.clearReceived();

    EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*shown->view()), __FILE__,
                                                  std::string("entry_") + entry.name));
    tapClose();
    finishAnimations();
    EXPECT_EQ(screen(), nullptr);
  }
}

TEST_F(PickerEntryTest, BadParametersAreReportedLaterAndNothingIsShown) {
  struct Case {
    PickerFriendRequestParams::Options options;
    const char* message;
  };
  // A low minimum and a high maximum: see the side-by-side table.
  const Case cases[] = {
      {{.maxPickableCount = 4, .minPickableCount = 5}, testing::kMaximumBelowMinimum},
      {{.disableSelectOptions = std::vector{DisableSelectOption::create(
            DisableSelectReason::custom, "Reserved", std::vector<std::string>{})}},
       testing::kCustomOption},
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
    EXPECT_TRUE(log.contains(LogLevel::e, std::string("BadParameter error: ") + test.message));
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
