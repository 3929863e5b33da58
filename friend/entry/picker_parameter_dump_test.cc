/*
 * Checks the exact text each picker-parameter dump logs by running one show call under a log
 * capture and comparing its single message with a literal. Each test builds parameters through the
 * public create functions, sometimes changes them afterwards with setters, and then also checks
 * the null-pointer path. The comparisons are verbatim, so any change to field order, banners or
 * blank lines in the dump has to be mirrored in these expectations.
 */
#include "friend/entry/picker_parameter_dump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/log_capture.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::LogCapture;
using Strings = std::vector<std::string>;

// Runs `dump` and returns the one entry it wrote, checking that it went out
// at info level under `function`.
std::string dumped(const std::function<void()>& dump, const std::string& function) {
  // The capture is created before dump runs so that the entry dump writes is collected.
  LogCapture log;
  dump();
  const std::vector<LogRecord> records = log.records();
  EXPECT_EQ(records.size(), 1u);
  // If no record arrived, the size check has already failed. Returning an empty string avoids
  // indexing an empty vector and makes the caller's comparison fail as well.
  if (records.empty()) return "";
  EXPECT_EQ(records[0].level, LogLevel::i);
  // This searches rather than compares, so the check holds whatever text surrounds the plain
  // function name in the record.
  EXPECT_NE(records[0].function.find(function), std::string::npos) << records[0].function;
  return records[0].message;
}

TEST(PickerParameterDumpTest, FriendDumpPrintsEveryFieldAsHeld) {
  // Every option is set to a non-default value, so each line proves that its own field reached the
  // output rather than a default. The title holds quotes and a newline to exercise escaping.
  auto params = PickerFriendRequestParams::create({
      .title = "Pick \"best\" friends\n",
      .serviceTypeFilter = PickerServiceTypeFilter::peltovinsa,
      .friendFilter = PickerFriendFilter::invitable,
      .countryCodeFilters = Strings{"KR", "JP"},
      .usingOsFilter = PickerUsingOsFilter::android,
      .friendOrder = PickerFriendOrder::age,
      .viewAppearance = ViewAppearance::dark,
      .orientation = PickerOrientation::landscape,
      .enableSearch = false,
      .enableIndex = false,
      .showMyProfile = true,
      .showFavorite = false,
      .disableSelectOptions =
          std::vector<std::shared_ptr<DisableSelectOption>>{
              DisableSelectOption::create(DisableSelectReason::custom, "", Strings{"u1"}),
              DisableSelectOption::create(DisableSelectReason::registered, std::nullopt,
                                          std::nullopt)},
      .displayAllProfile = true,
      .maxPickableCount = 30,
      .minPickableCount = 5,
  });
  // setSingle runs after creation and overrides the counts and showPickedFriend. The expected dump
  // shows 1, 1 and false instead of the 30, 5 and default true, which proves the dump reads
  // current values.
  params->setSingle();  // what the single-friend entry points do first
  // The expected title shows two layers of escaping. In the C++ literal, \\\" stands for the
  // backslash-quote pair the dump writes for each embedded quote, and \\n stands for the escaped
  // newline.
  EXPECT_EQ(
      dumped([&] { showParams(params); }, "showParams"),
      "\n================ picker params ================\n"
      "title: Optional(\"Pick \\\"best\\\" friends\\n\")\n"
      "serviceTypeFilter: Optional(QuobaDudaruvSDKFriend.PickerServiceTypeFilter.peltovinsa)\n"
      "friendFilter: Optional(QuobaDudaruvSDKFriend.PickerFriendFilter.invitable)\n"
      "countryCodeFilters: Optional([\"KR\", \"JP\"])\n"
      "usingOsFilter: Optional(QuobaDudaruvSDKFriend.PickerUsingOsFilter.android)\n"
      "friendOrder: Optional(QuobaDudaruvSDKFriend.PickerFriendOrder.age)\n"
      "viewAppearance: Optional(QuobaDudaruvSDKFriend.ViewAppearance.dark)\n"
      "orientation: Optional(QuobaDudaruvSDKFriend.PickerOrientation.landscape)\n"
      "enableSearch: Optional(false)\n"
      "enableIndex: Optional(false)\n"
      "showMyProfile: Optional(true)\n"
      "showFavorite: Optional(false)\n"
      "disableSelectOptions: Optional([QuobaDudaruvSDKFriend.DisableSelectOption, "
      "QuobaDudaruvSDKFriend.DisableSelectOption])\n"
      "displayAllProfile: Optional(true)\n"
      "showPickedFriend: Optional(false)\n"
      "maxPickableCount: Optional(1)\n"
      "minPickableCount: Optional(1)\n"
      "================ picker params ================\n");
}

TEST(PickerParameterDumpTest, FriendDumpShowsDefaultsAndAbsentValues) {
  // An empty but present country list must print as Optional([]), which is distinct from the nil
  // that null parameters give below.
  auto params = PickerFriendRequestParams::create({.countryCodeFilters = Strings{}});
  params->setMaxPickableCount(std::nullopt);  // cleared by the app after creation
  const std::string expected =
      "\n================ picker params ================\n"
      "title: Optional(\"Select Friends\")\n"
      "serviceTypeFilter: Optional(QuobaDudaruvSDKFriend.PickerServiceTypeFilter.pelto)\n"
      "friendFilter: Optional(QuobaDudaruvSDKFriend.PickerFriendFilter.none)\n"
      "countryCodeFilters: Optional([])\n"
      "usingOsFilter: Optional(QuobaDudaruvSDKFriend.PickerUsingOsFilter.all)\n"
      "friendOrder: nil\n"
      "viewAppearance: Optional(QuobaDudaruvSDKFriend.ViewAppearance.auto)\n"
      "orientation: Optional(QuobaDudaruvSDKFriend.PickerOrientation.auto)\n"
      "enableSearch: Optional(true)\n"
      "enableIndex: Optional(true)\n"
      "showMyProfile: Optional(true)\n"
      "showFavorite: Optional(true)\n"
      "disableSelectOptions: nil\n"
      "displayAllProfile: Optional(false)\n"
      "showPickedFriend: Optional(true)\n"
      "maxPickableCount: nil\n"
      "minPickableCount: Optional(1)\n"
      "================ picker params ================\n";
  EXPECT_EQ(dumped([&] { showParams(params); }, "showParams"), expected);

  // Null parameters print as the defaults.
  const std::string defaults = dumped([] { showParams(nullptr); }, "showParams");
  // Null parameters leave countryCodeFilters absent and keep the default maximum of 30. This
  // contrasts with the explicit empty list and the cleared maximum above.
  EXPECT_NE(defaults.find("\ncountryCodeFilters: nil\n"), std::string::npos);
  EXPECT_NE(defaults.find("\nmaxPickableCount: Optional(30)\n"), std::string::npos);
}

TEST(PickerParameterDumpTest, ChatDumpPutsOptionsBeforeSearch) {
  // The options vector is present but empty, so its line should read Optional([]) rather than nil.
  auto params = PickerChatRequestParams::create(
      PickerChatSelectionType::chatMember,
      {.chatFilters =
           std::vector<PickerChatFilter>{PickerChatFilter::direct, PickerChatFilter::regular},
       .viewAppearance = ViewAppearance::light,
       .disableSelectOptions = std::vector<std::shared_ptr<DisableSelectOption>>{},
       .maxPickableCount = 10});
  // The line order checks that the chat dump lists disableSelectOptions before enableSearch and
  // leaves out every friend-only field.
  EXPECT_EQ(dumped([&] { showChatParams(params); }, "showChatParams"),
            "\n================ chat picker params ================\n"
            "selectionType: chatMember\n"
            "title: Optional(\"Select Friends\")\n"
            "chatFilters: Optional([QuobaDudaruvSDKFriend.PickerChatFilter.direct, "
            "QuobaDudaruvSDKFriend.PickerChatFilter.regular])\n"
            "viewAppearance: Optional(QuobaDudaruvSDKFriend.ViewAppearance.light)\n"
            "orientation: Optional(QuobaDudaruvSDKFriend.PickerOrientation.auto)\n"
            "disableSelectOptions: Optional([])\n"
            "enableSearch: Optional(true)\n"
            "displayAllProfile: Optional(false)\n"
            "maxPickableCount: Optional(10)\n"
            "minPickableCount: Optional(1)\n"
            "================ chat picker params ================\n");

  // Null chat parameters default to selection type chat, and their default title differs from the
  // friend picker's "Select Friends".
  const std::string defaults = dumped([] { showChatParams(nullptr); }, "showChatParams");
  EXPECT_NE(defaults.find("\nselectionType: chat\ntitle: Optional(\"Select a Chat\")\n"),
            std::string::npos);
}

TEST(PickerParameterDumpTest, TabDumpHasCommonFriendAndChatParts) {
  // The common part sets an empty title, which must print as Optional("") rather than nil. The
  // chat part passes nullopt filters, yet the dump shows a single regular filter, so creation
  // fills that default.
  auto params =
      PickerTabRequestParams::create({.title = "",
                                      .orientation = PickerOrientation::portrait,
                                      .enableSearch = false,
                                      .minPickableCount = 2},
                                     PickerTabRequestParams::FriendRequestParams::create(
                                         {.friendFilter = PickerFriendFilter::registered,
                                          .countryCodeFilters = Strings{"KR"},
                                          .usingOsFilter = PickerUsingOsFilter::ios,
                                          .showMyProfile = false}),
                                     PickerTabRequestParams::ChatRequestParams::create(
                                         PickerChatSelectionType::chatMember, std::nullopt));
  // The field is cleared through the friend part after creation, which checks that the tab dump
  // reads the live sub-object and prints nil.
  params->friendParams()->setShowPickedFriend(std::nullopt);
  // In the expected layout a blank line comes before each section heading, and one comes after
  // [friend] only, matching tabDump's literals.
  EXPECT_EQ(dumped([&] { showTabParams(params); }, "showTabParams"),
            "\n================ tab picker params ================\n"
            "[common]\n"
            "title: Optional(\"\")\n"
            "viewAppearance: Optional(QuobaDudaruvSDKFriend.ViewAppearance.auto)\n"
            "orientation: Optional(QuobaDudaruvSDKFriend.PickerOrientation.portrait)\n"
            "enableSearch: Optional(false)\n"
            "disableSelectOptions: nil\n"
            "displayAllProfile: Optional(false)\n"
            "maxPickableCount: Optional(30)\n"
            "minPickableCount: Optional(2)\n"
            "\n"
            "[friend]\n"
            "\n"
            "serviceTypeFilter: Optional(QuobaDudaruvSDKFriend.PickerServiceTypeFilter.pelto)\n"
            "friendFilter: Optional(QuobaDudaruvSDKFriend.PickerFriendFilter.registered)\n"
            "countryCodeFilters: Optional([\"KR\"])\n"
            "usingOsFilter: Optional(QuobaDudaruvSDKFriend.PickerUsingOsFilter.ios)\n"
            "friendOrder: nil\n"
            "enableIndex: Optional(true)\n"
            "showMyProfile: Optional(false)\n"
            "showFavorite: Optional(true)\n"
            "showPickedFriend: nil\n"
            "\n"
            "[chat]\n"
            "selectionType: chatMember\n"
            "chatFilters: Optional([QuobaDudaruvSDKFriend.PickerChatFilter.regular])\n"
            "================ tab picker params ================\n");

  // Null tab parameters still print a chat section whose selection type is chat.
  const std::string defaults = dumped([] { showTabParams(nullptr); }, "showTabParams");
  EXPECT_NE(defaults.find("\n[chat]\nselectionType: chat\n"), std::string::npos);
}

}  // namespace
}  // namespace quoba::dudaruv
