/*
 * Tests the three rule functions directly against case tables, then the friend, chat and tab
 * checks through expectOutcome. expectOutcome captures the log, records what the completion
 * received in a Heard value, and drives the main queue by hand to prove that rejections arrive
 * only after the check has returned. The check tests also pin the order of the rules by giving one
 * request several faults and expecting only the first reason. A final test covers null completions
 * and null parameters.
 */
#include "friend/entry/picker_parameter_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "testing/log_capture.h"
#include "testing/picker_parameter_reasons.h"

namespace quoba::dudaruv {
namespace {

using foundation::MainQueue;
using quoba::testing::LogCapture;
using Filters = std::vector<PickerChatFilter>;
using Options = std::vector<std::shared_ptr<DisableSelectOption>>;
using Reason = std::optional<std::string>;

using testing::kCustomOption;
using testing::kDirectOrMulti;
using testing::kMaximumBelowMinimum;
using testing::kMaximumTooHigh;
using testing::kMinimumTooLow;
using testing::kOpenChat;

// Short aliases keep the case tables on one line each.
constexpr auto direct = PickerChatFilter::direct;
constexpr auto multi = PickerChatFilter::multi;
constexpr auto regular = PickerChatFilter::regular;
constexpr auto open = PickerChatFilter::open;
constexpr auto chat = PickerChatSelectionType::chat;
constexpr auto chatMember = PickerChatSelectionType::chatMember;

// Builds a custom option from the given message and uuids; either one may be absent, to exercise
// the incomplete forms.
std::shared_ptr<DisableSelectOption> custom(std::optional<std::string> message,
                                            std::optional<std::vector<std::string>> uuids) {
  return DisableSelectOption::create(DisableSelectReason::custom, std::move(message),
                                     std::move(uuids));
}

// The message is absent while one uuid is present, so this list fails only the custom-option rule.
// The ordering cases use it to show that the rule is reached only after the earlier rules pass.
Options badCustomOption() { return {custom(std::nullopt, std::vector<std::string>{"u1"})}; }

TEST(PickerParameterRuleTest, PickCounts) {
  struct Case {
    std::optional<std::int64_t> min;
    std::optional<std::int64_t> max;
    Reason reason;
  };
  // INT64_MIN and INT64_MAX show that extreme values are compared directly against the limits.
  // Cases with one count absent trace the defaults: 31 against a default maximum of 30 fails, and
  // 30 passes.
  const Case cases[] = {
      {1, 30, std::nullopt},
      {0, 30, kMinimumTooLow},
      {-5, 30, kMinimumTooLow},
      {INT64_MIN, 30, kMinimumTooLow},
      {1, 100, std::nullopt},
      {1, 101, kMaximumTooHigh},
      {1, INT64_MAX, kMaximumTooHigh},
      {0, 200, kMinimumTooLow},                  // only the first reason
      {31, std::nullopt, kMaximumBelowMinimum},  // the default maximum is 30
      {30, std::nullopt, std::nullopt},
      {5, std::nullopt, std::nullopt},
      {std::nullopt, 0, kMaximumBelowMinimum},  // the default minimum is 1
      {std::nullopt, 1, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
      {3, 3, std::nullopt},
      {4, 3, kMaximumBelowMinimum},
      {100, 100, std::nullopt},
  };
  for (const Case& c : cases) {
    // -999 marks an absent count in the failure message.
    EXPECT_EQ(getCheckedPickableCountReason(c.min, c.max), c.reason)
        << "min " << c.min.value_or(-999) << " max " << c.max.value_or(-999);
  }
}

TEST(PickerParameterRuleTest, DisableSelectOptions) {
  const std::vector<std::string> oneUuid = {"u1"};
  const std::vector<std::string> noUuids;
  // The last case has a valid first option, so the loop goes on to the second one, whose empty
  // uuid list fails.
  const std::pair<std::optional<Options>, Reason> cases[] = {
      {std::nullopt, std::nullopt},
      {Options{}, std::nullopt},
      {Options{custom("", oneUuid)}, std::nullopt},  // an empty message counts as set
      {Options{custom("Already invited", oneUuid)}, std::nullopt},
      {Options{custom("Already invited", noUuids)}, kCustomOption},
      {Options{custom("Already invited", std::nullopt)}, kCustomOption},
      {Options{custom(std::nullopt, oneUuid)}, kCustomOption},
      {Options{custom(std::nullopt, std::nullopt)}, kCustomOption},
      // Other reasons are not examined, whatever they hold.
      {Options{DisableSelectOption::create(DisableSelectReason::registered, std::nullopt,
                                           std::nullopt)},
       std::nullopt},
      {Options{DisableSelectOption::create(DisableSelectReason::unknown, std::nullopt, noUuids)},
       std::nullopt},
      {Options{nullptr, custom("", oneUuid)}, std::nullopt},
      {Options{custom("", oneUuid), custom("", noUuids)}, kCustomOption},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(getCheckedDisableSelectOptionReason(cases[i].first), cases[i].second) << "case " << i;
  }

  // A rule whose reason became custom later is examined as custom.
  auto changed = DisableSelectOption::create(DisableSelectReason::msgBlocked, "x", std::nullopt);
  // The reason is changed after creation; the check reads it at check time and examines the option
  // as custom, and its missing uuids then fail.
  changed->setReason(DisableSelectReason::custom);
  EXPECT_EQ(getCheckedDisableSelectOptionReason(Options{changed}), kCustomOption);
}

TEST(PickerParameterRuleTest, ChatFilters) {
  struct Case {
    std::optional<Filters> filters;
    Reason memberReason;  // with chatMember; chat always passes
  };
  // {open, direct, regular} keeps the open-chat reason because regular is present, so the second
  // pass has nothing to overwrite.
  const Case cases[] = {
      {Filters{open}, kOpenChat},
      {Filters{direct}, kDirectOrMulti},
      {Filters{multi}, kDirectOrMulti},
      {Filters{regular, open}, kOpenChat},
      {Filters{open, multi}, kDirectOrMulti},  // the second pass wins
      {Filters{open, direct, regular}, kOpenChat},
      {Filters{direct, regular}, std::nullopt},
      {Filters{multi, direct, regular}, std::nullopt},
      {Filters{regular}, std::nullopt},
      {Filters{}, std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(getCheckedChatFilterReason(chatMember, cases[i].filters), cases[i].memberReason)
        << "case " << i;
    // The same list under the chat selection always passes, which proves that the rule applies to
    // chatMember only.
    EXPECT_EQ(getCheckedChatFilterReason(chat, cases[i].filters), std::nullopt) << "case " << i;
  }
}

// What a check's completion heard.
struct Heard {
  // Counts deliveries, so expectOutcome can require exactly one.
  int calls = 0;
  // Combined with && across calls, this stays true only if every call got no selection.
  bool selectionAbsent = true;
  Error error;
  // Recorded inside the completion, so a value of 1 shows the error line was written before
  // delivery.
  std::size_t logLinesBefore = 0;  // error lines logged before the call
};

FriendPickerCompletion friendCompletion(Heard& heard, const LogCapture& log) {
  // heard and log are captured by reference and must outlive the main-queue run; in expectOutcome
  // they do, because the queue is drained inside it.
  return [&heard, &log](std::optional<SelectedUsers> users, Error error) {
    EXPECT_TRUE(MainQueue::isMainThread());
    ++heard.calls;
    heard.selectionAbsent = heard.selectionAbsent && !users;
    heard.error = std::move(error);
    heard.logLinesBefore = log.records().size();
  };
}

ChatPickerCompletion chatCompletion(Heard& heard, const LogCapture& log) {
  return [&heard, &log](std::optional<SelectedUsers> users, std::optional<SelectedChat> pickedChat,
                        Error error) {
    EXPECT_TRUE(MainQueue::isMainThread());
    ++heard.calls;
    // The chat completion must also receive no picked chat.
    heard.selectionAbsent = heard.selectionAbsent && !users && !pickedChat;
    heard.error = std::move(error);
    heard.logLinesBefore = log.records().size();
  };
}

// Runs `check` and verifies its outcome: with no reason, true and nothing
// scheduled or logged; with a reason, false, nothing heard until the main
// queue runs, then one error line under `function` followed by exactly one
// call with no selection and BadParameter carrying the reason.
void expectOutcome(const std::function<bool(Heard&, const LogCapture&)>& check,
                   const Reason& reason, const std::string& function) {
  LogCapture log;
  Heard heard;
  // The check returns true exactly when no reason is expected.
  EXPECT_EQ(check(heard, log), !reason.has_value());
  // Nothing may be heard or logged before the main queue runs, even though the test itself runs on
  // the main thread.
  EXPECT_EQ(heard.calls, 0) << "reported synchronously";
  EXPECT_TRUE(log.records().empty());
  if (!reason) {
    // On a pass, nothing may be left pending on the queue.
    EXPECT_EQ(MainQueue::shared().pendingCount(), 0u);
    return;
  }
  MainQueue::shared().runUntilIdle();
  // Advancing the clock lets any delayed task run too, so the call count of 1 also rules out a
  // later duplicate.
  MainQueue::shared().advance(std::chrono::seconds(1));
  ASSERT_EQ(heard.calls, 1);
  EXPECT_TRUE(heard.selectionAbsent);
  ASSERT_NE(heard.error, nullptr);
  EXPECT_EQ(heard.error->getClientError(),
            std::make_pair(ClientFailureReason::BadParameter, *reason));
  EXPECT_EQ(heard.logLinesBefore, 1u);
  const std::vector<LogRecord> records = log.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, LogLevel::e);
  EXPECT_EQ(records[0].message, "BadParameter error: " + *reason);
  // A substring match is enough because the source location records the calling check's function.
  EXPECT_NE(records[0].function.find(function), std::string::npos) << records[0].function;
}

// "counts before options" carries both faults and expects the count reason only.
TEST(PickerParameterCheckTest, FriendChecksCountsThenOptions) {
  struct Case {
    const char* name;
    PickerFriendRequestParams::Options options;
    Reason reason;
  };
  const Case cases[] = {
      {"defaults", {}, std::nullopt},
      {"minimum 0", {.minPickableCount = 0}, kMinimumTooLow},
      {"maximum 101", {.maxPickableCount = 101}, kMaximumTooHigh},
      {"maximum below minimum",
       {.maxPickableCount = 2, .minPickableCount = 3},
       kMaximumBelowMinimum},
      {"bad custom option", {.disableSelectOptions = badCustomOption()}, kCustomOption},
      {"counts before options",
       {.disableSelectOptions = badCustomOption(), .maxPickableCount = 101},
       kMaximumTooHigh},
      {"good custom option",
       {.disableSelectOptions = Options{custom("", std::vector<std::string>{"u1"})}},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The designated initializers fill only the named fields of Options; the rest keep their
    // defaults.
    auto params = PickerFriendRequestParams::create(c.options);
    expectOutcome(
        [&](Heard& heard, const LogCapture& log) {
          return checkFriendParameterCorrect(params, friendCompletion(heard, log));
        },
        c.reason, "checkFriendParameterCorrect");
  }
}

// Counts set and then cleared to absent through the setters must take the defaults exactly as
// absent counts do at creation, for both friend and chat parameters.
TEST(PickerParameterCheckTest, CountsClearedAfterCreationTakeTheDefaults) {
  struct Case {
    std::optional<std::int64_t> min;
    std::optional<std::int64_t> max;
    Reason reason;
  };
  const Case cases[] = {
      {31, std::nullopt, kMaximumBelowMinimum},
      {5, std::nullopt, std::nullopt},
      {std::nullopt, 0, kMaximumBelowMinimum},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // -1 marks an absent count in the trace.
    SCOPED_TRACE(::testing::Message() << c.min.value_or(-1) << "/" << c.max.value_or(-1));
    auto friendParams = PickerFriendRequestParams::create({});
    friendParams->setMinPickableCount(c.min);
    friendParams->setMaxPickableCount(c.max);
    expectOutcome(
        [&](Heard& heard, const LogCapture& log) {
          return checkFriendParameterCorrect(friendParams, friendCompletion(heard, log));
        },
        c.reason, "checkFriendParameterCorrect");
    // The chat selection type is used so that the filter rule cannot add a reason.
    auto chatParams = PickerChatRequestParams::create(chat, {});
    chatParams->setMinPickableCount(c.min);
    chatParams->setMaxPickableCount(c.max);
    expectOutcome(
        [&](Heard& heard, const LogCapture& log) {
          return checkChatParameterCorrect(chatParams, chatCompletion(heard, log));
        },
        c.reason, "checkChatParameterCorrect");
  }
}

// The cases pin the order: counts before filters, then filters before options.
TEST(PickerParameterCheckTest, ChatChecksCountsThenFiltersThenOptions) {
  struct Case {
    const char* name;
    PickerChatSelectionType selectionType;
    PickerChatRequestParams::Options options;
    Reason reason;
  };
  const Case cases[] = {
      {"defaults", chat, {}, std::nullopt},
      {"member defaults", chatMember, {}, std::nullopt},
      {"open member chats", chatMember, {.chatFilters = Filters{open}}, kOpenChat},
      {"direct without regular", chatMember, {.chatFilters = Filters{direct}}, kDirectOrMulti},
      {"open chats to pick one chat", chat, {.chatFilters = Filters{open}}, std::nullopt},
      {"counts before filters",
       chatMember,
       {.chatFilters = Filters{open}, .minPickableCount = 0},
       kMinimumTooLow},
      {"filters before options",
       chatMember,
       {.chatFilters = Filters{multi}, .disableSelectOptions = badCustomOption()},
       kDirectOrMulti},
      {"bad custom option", chat, {.disableSelectOptions = badCustomOption()}, kCustomOption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto params = PickerChatRequestParams::create(c.selectionType, c.options);
    expectOutcome(
        [&](Heard& heard, const LogCapture& log) {
          return checkChatParameterCorrect(params, chatCompletion(heard, log));
        },
        c.reason, "checkChatParameterCorrect");
  }
}

// The tab's counts and options come from its own Options, while its selection type and filters go
// into the nested chat parameters; the friend parameters stay at their defaults.
TEST(PickerParameterCheckTest, TabChecksItsCountsItsChatFiltersAndItsOptions) {
  using ChatParams = PickerTabRequestParams::ChatRequestParams;
  struct Case {
    const char* name;
    PickerTabRequestParams::Options options;
    PickerChatSelectionType selectionType;
    std::optional<Filters> filters;
    Reason reason;
  };
  const Case cases[] = {
      {"defaults", {}, chat, std::nullopt, std::nullopt},
      {"minimum 0", {.minPickableCount = 0}, chat, std::nullopt, kMinimumTooLow},
      {"maximum 101", {.maxPickableCount = 101}, chat, std::nullopt, kMaximumTooHigh},
      {"open member chats", {}, chatMember, Filters{open}, kOpenChat},
      {"multi without regular", {}, chatMember, Filters{multi}, kDirectOrMulti},
      {"open chats to pick one chat", {}, chat, Filters{open}, std::nullopt},
      {"bad custom option",
       {.disableSelectOptions = badCustomOption()},
       chat,
       std::nullopt,
       kCustomOption},
      {"counts first",
       {.disableSelectOptions = badCustomOption(), .minPickableCount = 0},
       chatMember,
       Filters{open},
       kMinimumTooLow},
      {"filters before options",
       {.disableSelectOptions = badCustomOption()},
       chatMember,
       Filters{direct},
       kDirectOrMulti},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto params = PickerTabRequestParams::create(
        c.options, PickerTabRequestParams::FriendRequestParams::create({}),
        ChatParams::create(c.selectionType, c.filters));
    expectOutcome(
        [&](Heard& heard, const LogCapture& log) {
          return checkTabParameterCorrect(params, chatCompletion(heard, log));
        },
        c.reason, "checkTabParameterCorrect");
  }
}

// Null completions must not crash: each rejection is still logged once, giving 3 lines after the
// queue drains.
TEST(PickerParameterCheckTest, NullCompletionsAndParametersDoNotCrash) {
  LogCapture log;
  auto bad = PickerFriendRequestParams::create({.minPickableCount = 0});
  EXPECT_FALSE(checkFriendParameterCorrect(bad, nullptr));
  auto badChat = PickerChatRequestParams::create(chat, {.maxPickableCount = 101});
  EXPECT_FALSE(checkChatParameterCorrect(badChat, nullptr));
  // A minimum of 0 fails the count rule first, so the check returns false before it reads the chat
  // parameters.
  auto badTab = PickerTabRequestParams::create({.minPickableCount = 0}, nullptr, nullptr);
  EXPECT_FALSE(checkTabParameterCorrect(badTab, nullptr));
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(log.records().size(), 3u);  // the rejections are still logged

  // Null parameters count as every default, which pass.
  EXPECT_TRUE(checkFriendParameterCorrect(nullptr, nullptr));
  EXPECT_TRUE(checkChatParameterCorrect(nullptr, nullptr));
  EXPECT_TRUE(checkTabParameterCorrect(nullptr, nullptr));
  EXPECT_EQ(MainQueue::shared().pendingCount(), 0u);
}

}  // namespace
}  // namespace quoba::dudaruv
