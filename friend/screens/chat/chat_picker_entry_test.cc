// The two chat entry points end to end, as a partner app calls them: the
// parameter check with its messages and their order, the load over HTTP
// from the fake platform server, and every way the app hears of a picker
// not shown. What all entry points share (the screen, its presentation,
// the dump) is compared side by side in friend/entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/chat_picker_test_support.h"
#include "testing/empty_completions.h"
#include "testing/log_capture.h"
#include "testing/picker_parameter_reasons.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::LogCapture;

class ChatPickerEntryTest : public testing::ChatPickerTest {
 protected:
  // Requests for the chat list the server received.
  std::vector<quoba::testing::ReceivedRequest> chatLoads() const {
    std::vector<quoba::testing::ReceivedRequest> loads;
    for (const auto& request : server_.received()) {
      if (request.path == "/v1/api/pelto/chat/list/sdk") loads.push_back(request);
    }
    return loads;
  }
};

// The screen, its flags and presentation, the parameter object it works
// on, the dump and the close are in the entry points' side-by-side table
// (friend/entry); here the chat load each entry point sends.
TEST_F(ChatPickerEntryTest, EachEntryPointLoadsTheChatsItsParametersAskFor) {
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "selectChatPopup" : "selectChat");
    startAfresh();
    server_.clearReceived();
    auto params = chatParams({.title = "공유할 채팅방"});
    auto shown = openChat(params, popup);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->dataProvider()->chatProperties, params);
    const auto loads = chatLoads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads.front().queryValue("filter"), "regular,open");
    EXPECT_EQ(loads.front().queryValue("limit"), "10000");
    EXPECT_TRUE(reports_.empty());
  }
}

// Each rule's message, and the order of the rules: the pick counts, then
// the chat filters (chat-member mode only), then the disable options.
TEST_F(ChatPickerEntryTest, BadParametersAreReportedLaterInTheirOrderAndNothingIsShown) {
  const auto custom = [](std::optional<std::vector<std::string>> uuids) {
    return std::vector{
        DisableSelectOption::create(DisableSelectReason::custom, "Staff", std::move(uuids))};
  };
  using Filters = std::vector<PickerChatFilter>;
  using F = PickerChatFilter;
  const auto member = PickerChatSelectionType::chatMember;
  const auto chat = PickerChatSelectionType::chat;
  struct Case {
    const char* name;
    PickerChatSelectionType selection;
    PickerChatRequestParams::Options options;
    const char* message;
  };
  const Case cases[] = {
      {"minimum 0", chat, {.minPickableCount = 0}, testing::kMinimumTooLow},
      {"maximum 101", chat, {.maxPickableCount = 101}, testing::kMaximumTooHigh},
      {"minimum above the maximum",
       chat,
       {.maxPickableCount = 4, .minPickableCount = 5},
       testing::kMaximumBelowMinimum},
      {"open members", member, {.chatFilters = Filters{F::open}}, testing::kOpenChat},
      {"direct without regular",
       member,
       {.chatFilters = Filters{F::direct}},
       testing::kDirectOrMulti},
      {"multi without regular",
       member,
       {.chatFilters = Filters{F::multi}},
       testing::kDirectOrMulti},
      {"regular and open",
       member,
       {.chatFilters = Filters{F::regular, F::open}},
       testing::kOpenChat},
      {"open and multi: the second rule wins",
       member,
       {.chatFilters = Filters{F::open, F::multi}},
       testing::kDirectOrMulti},
      {"custom option without uuids",
       chat,
       {.disableSelectOptions = custom(std::nullopt)},
       testing::kCustomOption},
      {"custom option with no uuid",
       member,
       {.chatFilters = Filters{F::direct, F::regular},
        .disableSelectOptions = custom(std::vector<std::string>{})},
       testing::kCustomOption},
      {"counts before filters",
       member,
       {.chatFilters = Filters{F::open}, .maxPickableCount = 101},
       testing::kMaximumTooHigh},
      {"filters before options",
       member,
       {.chatFilters = Filters{F::open}, .disableSelectOptions = custom(std::nullopt)},
       testing::kOpenChat},
      {"counts before options",
       chat,
       {.disableSelectOptions = custom(std::nullopt), .minPickableCount = -1},
       testing::kMinimumTooLow},
  };
  std::size_t next = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const bool popup = next++ % 2 == 1;
    LogCapture log;
    reports_.clear();
    startChat(chatParams(test.options, test.selection), popup);
    EXPECT_TRUE(reports_.empty()) << "reported before the entry point returned";
    foundation::MainQueue::shared().runUntilIdle();
    expectOneClientError(ClientFailureReason::BadParameter, test.message);
    EXPECT_TRUE(log.contains(LogLevel::e, std::string("BadParameter error: ") + test.message));
    EXPECT_FALSE(log.contains("chat picker params"));
    finishAnimations();
    EXPECT_EQ(chatScreen(), nullptr);
    EXPECT_TRUE(chatLoads().empty());
  }
  // The same filters are fine for picking a chat itself.
  reports_.clear();
  ASSERT_TRUE(openChat(chatParams({.chatFilters = Filters{F::open, F::multi}}), false));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(ChatPickerEntryTest, AFailedLoadOrNoPlaceToPresentReachesTheCompletion) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::optional<ClientFailureReason> clientReason;  // else an API failure
  };
  const Case cases[] = {
      {"the chat list fails",
       [this] {
         server_.route("GET", "/v1/api/pelto/chat/list/sdk",
                       [](const quoba::testing::ReceivedRequest&) {
                         return quoba::testing::errorReply(500, -1, "internal error");
                       });
       },
       std::nullopt},
      {"no key window", [] { uikit::UIApplication::shared().reset(); },
       ClientFailureReason::Unknown},
      {"the top controller refuses (a transition is under way)",
       [this] { root_->present(uikit::UIViewController::create(), /*animated=*/true); },
       ClientFailureReason::Unknown},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    startAfresh();
    LogCapture log;
    test.arrange();
    startChat(chatParams({}), true);
    // The clock stands still, so a transition under way stays so.
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return !reports_.empty(); }));
    foundation::MainQueue::shared().runUntilIdle();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(reports_.front().users);
    EXPECT_FALSE(reports_.front().chat);
    ASSERT_TRUE(reports_.front().error);
    if (test.clientReason) {
      ASSERT_TRUE(reports_.front().error->getClientError());
      EXPECT_EQ(reports_.front().error->getClientError()->first, *test.clientReason);
    } else {
      EXPECT_EQ(reports_.front().error->statusCode(), 500);
      EXPECT_FALSE(log.contains("chat picker params")) << "no dump without a screen";
    }
    EXPECT_EQ(chatScreen(), nullptr);
    finishAnimations();
  }
}

// An app may pass an empty completion to both entry points: the picker
// runs as usual, and what it would report is dropped, also when it refuses
// the parameters, fails to load the chats or their members, or has nowhere
// to show the screen.
TEST_F(ChatPickerEntryTest, EmptyCompletionsAreAllowed) {
  const auto pickAndTapRight = [](ChatPickerViewController& screen) {
    screen.tableView()->simulateTapRow(uikit::IndexPath::forRow(2, 0));
    EXPECT_TRUE(screen.naviView()->rightButton()->simulateTap());
  };
  const auto tapLeft = [](ChatPickerViewController& screen) {
    EXPECT_TRUE(screen.naviView()->leftButton()->simulateTap());
  };
  const auto regular = std::vector{PickerChatFilter::regular};
  struct Case {
    const char* name;
    bool popup;
    PickerChatSelectionType selection;
    std::function<void(ChatPickerViewController&)> steps;
  };
  const Case cases[] = {
      {"close", true, PickerChatSelectionType::chat, tapLeft},
      {"OK with a room", false, PickerChatSelectionType::chat, pickAndTapRight},
      {"failed member load", false, PickerChatSelectionType::chatMember, pickAndTapRight},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    startAfresh();
    answer("GET", "/v1/api/pelto/members/sdk",
           quoba::testing::errorReply(500, -1, "internal error"));
    auto params = chatParams({.chatFilters = regular}, test.selection);
    if (test.popup) {
      PickerApi::shared().selectChatPopup(params, {});
    } else {
      PickerApi::shared().selectChat(params, {});
    }
    ASSERT_TRUE(
        foundation::MainQueue::shared().runUntil([this] { return chatScreen() != nullptr; }));
    finishAnimations();
    test.steps(*chatScreen());
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] {
      finishAnimations();
      return chatScreen() == nullptr;
    }));
  }

  const auto selectChat = [](PickerChatSelectionType selection,
                             std::optional<std::vector<PickerChatFilter>> filters) {
    return [selection, filters] {
      PickerApi::shared().selectChat(chatParams({.chatFilters = filters}, selection), {});
    };
  };
  quoba::testing::expectEmptyCompletionsAreHarmless(
      {{"bad parameters",
        selectChat(PickerChatSelectionType::chatMember, std::vector{PickerChatFilter::open}),
        /*sends=*/false},
       {"the chat list fails", selectChat(PickerChatSelectionType::chat, regular)}},
      quoba::testing::FakeReply::status(500, R"({"code":-1,"msg":"internal error"})"));
  uikit::UIApplication::shared().reset();
  quoba::testing::expectEmptyCompletionsAreHarmless(
      {{"no key window", selectChat(PickerChatSelectionType::chat, regular)}},
      quoba::testing::FakeReply::json(foundation::Json{
          {"total_count", 8}, {"elements", quoba::testing::pickerChatFixtures()}}));
}

}  // namespace
}  // namespace quoba::dudaruv
