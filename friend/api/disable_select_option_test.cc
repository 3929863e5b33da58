// The disable rules and their standard texts.
#include "friend/api/disable_select_option.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {
namespace {

// Each standard reason is checked twice: through the static getMessage() lookup, and through a
// rule built by create() with the app's own text, which must give way to the table text.
TEST(DisableSelectOptionTest, StandardReasonsUseTheirTableTextNotTheAppsMessage) {
  const struct {
    DisableSelectReason reason;
    const char* key;
  } kCases[] = {
      {DisableSelectReason::msgBlocked, "reject_message"},
      {DisableSelectReason::registered, "registered"},
      {DisableSelectReason::unRegistered, "unregistered"},
      {DisableSelectReason::notFriend, "not_pelto_friend"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    // The expected text is read from the strings table at run time, so the test follows whatever
    // the table holds; the ASSERT stops a case whose key is missing instead of comparing against
    // nothing.
    const std::optional<std::string> expected = SdkResource::LocalizedString(c.key);
    ASSERT_TRUE(expected);
    EXPECT_EQ(DisableSelectOption::getMessage(c.reason), *expected);
    auto rule =
        DisableSelectOption::create(c.reason, "the app's own text", std::vector<std::string>{"u1"});
    EXPECT_EQ(rule->reason(), c.reason);
    // message() is an optional, so it is compared with the optional itself; the app's text passed
    // to create() never shows up for a standard reason.
    EXPECT_EQ(rule->message(), expected);
    EXPECT_EQ(rule->uuids(), std::vector<std::string>{"u1"});
  }
}

// custom and unknown have no table entry, so getMessage() gives the empty text for both; a custom
// rule keeps what the app passed (text or none), while an unknown rule reports the empty text
// whatever was passed.
TEST(DisableSelectOptionTest, CustomKeepsTheAppsMessageOrNoneAndUnknownIsEmpty) {
  EXPECT_EQ(DisableSelectOption::getMessage(DisableSelectReason::custom), "");
  EXPECT_EQ(DisableSelectOption::getMessage(DisableSelectReason::unknown), "");

  auto withText = DisableSelectOption::create(DisableSelectReason::custom, "Already invited",
                                              std::vector<std::string>{"a", "b"});
  EXPECT_EQ(withText->message(), "Already invited");
  auto withoutText =
      DisableSelectOption::create(DisableSelectReason::custom, std::nullopt, std::nullopt);
  EXPECT_EQ(withoutText->message(), std::nullopt);
  EXPECT_EQ(withoutText->uuids(), std::nullopt);
  auto unknown = DisableSelectOption::create(DisableSelectReason::unknown, "ignored", std::nullopt);
  EXPECT_EQ(unknown->message(), "");
}

// setReason() only swaps the reason and does not reload the message from the table, so a custom
// text outlives a change to a standard reason.
TEST(DisableSelectOptionTest, ChangingTheReasonKeepsTheMessage) {
  auto rule = DisableSelectOption::create(DisableSelectReason::custom, "mine", std::nullopt);
  rule->setReason(DisableSelectReason::registered);
  EXPECT_EQ(rule->message(), "mine");
  rule->setMessage(std::nullopt);
  rule->setUuids(std::vector<std::string>{"x"});
  EXPECT_EQ(rule->message(), std::nullopt);
  EXPECT_EQ(rule->uuids(), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace quoba::dudaruv
