// Raw values, case names and parsing of the picker's enums.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "friend/api/disable_select_reason.h"
#include "friend/api/picker_chat_filter.h"
#include "friend/api/picker_chat_selection_type.h"
#include "friend/api/picker_chat_type.h"
#include "friend/api/picker_friend_filter.h"
#include "friend/api/picker_friend_order.h"
#include "friend/api/picker_friend_relation_type.h"
#include "friend/api/picker_orientation.h"
#include "friend/api/picker_service_type_filter.h"
#include "friend/api/picker_tab.h"
#include "friend/api/picker_user_scope_group.h"
#include "friend/api/picker_using_os_filter.h"
#include "friend/api/view_appearance.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba::dudaruv {
namespace {

// Every case has its raw text, parses back from it, and nothing else
// parses: not another case's name, not the text in another letter case.
template <class E, class Parse>
void expectTextRawValues(const std::vector<std::pair<E, std::string>>& cases, Parse parse,
                         const std::vector<std::string>& refused) {
  // Each case is checked both ways: from the value to its raw text, and from that text back to the
  // same value. SCOPED_TRACE tags any failure with the text under test.
  for (const auto& [value, raw] : cases) {
    SCOPED_TRACE(raw);
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(parse(raw), value);
  }
  // The refused texts are near misses: another letter case, empty text, or a value that belongs to
  // a different enum.
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse(text), std::nullopt);
  }
}

// These are the options the request sends. Each refused list holds texts that a looser parse would
// accept.
TEST(PickerEnumsTest, RequestOptionsHaveTheirWireTexts) {
  expectTextRawValues<PickerFriendOrder>({{PickerFriendOrder::age, "age"}},
                                         pickerFriendOrderFromRawValue, {"Age", ""});
  // "peltovinsa" is a case of its own, so "pelto,vinsa" is not split into two cases and " pelto"
  // is not trimmed.
  expectTextRawValues<PickerServiceTypeFilter>(
      {{PickerServiceTypeFilter::pelto, "pelto"},
       {PickerServiceTypeFilter::vinsa, "vinsa"},
       {PickerServiceTypeFilter::peltovinsa, "peltovinsa"}},
      pickerServiceTypeFilterFromRawValue, {"Pelto", "pelto,vinsa", " pelto"});
  // "all" is refused here even though PickerUsingOsFilter accepts it, so each enum parses only its
  // own table.
  expectTextRawValues<PickerFriendFilter>({{PickerFriendFilter::registered, "registered"},
                                           {PickerFriendFilter::invitable, "invitable"},
                                           {PickerFriendFilter::none, "none"}},
                                          pickerFriendFilterFromRawValue, {"None", "all"});
  expectTextRawValues<PickerUsingOsFilter>({{PickerUsingOsFilter::ios, "ios"},
                                            {PickerUsingOsFilter::android, "android"},
                                            {PickerUsingOsFilter::all, "all"}},
                                           pickerUsingOsFilterFromRawValue, {"iOS", "none"});
  // The raw text of auto_ is "auto". The trailing underscore belongs only to the identifier, so
  // "auto_" fails.
  expectTextRawValues<ViewAppearance>({{ViewAppearance::auto_, "auto"},
                                       {ViewAppearance::light, "light"},
                                       {ViewAppearance::dark, "dark"}},
                                      viewAppearanceFromRawValue, {"auto_", "Dark"});
  // "regular" and "open" are also PickerChatType texts; "group" is not a case at all.
  expectTextRawValues<PickerChatFilter>({{PickerChatFilter::direct, "direct"},
                                         {PickerChatFilter::multi, "multi"},
                                         {PickerChatFilter::regular, "regular"},
                                         {PickerChatFilter::open, "open"}},
                                        pickerChatFilterFromRawValue, {"Open", "group"});
}

TEST(PickerEnumsTest, ReplyEnumsHaveTheirWireTexts) {
  // Here the raw texts differ from the case names: NoFriend is sent as "no_friend" and NA as
  // "N/A". The case names and a lower-case "n/a" are refused.
  expectTextRawValues<PickerFriendRelationType>({{PickerFriendRelationType::Friend, "friend"},
                                                 {PickerFriendRelationType::NoFriend, "no_friend"},
                                                 {PickerFriendRelationType::NA, "N/A"}},
                                                pickerFriendRelationTypeFromRawValue,
                                                {"Friend", "NoFriend", "NA", "n/a"});
  // "chatMember", the name of a PickerChatSelectionType case, is not a raw text of this enum.
  expectTextRawValues<PickerUserScopeGroup>(
      {{PickerUserScopeGroup::Friend, "friend"}, {PickerUserScopeGroup::ChatMember, "chat_member"}},
      pickerUserScopeGroupFromRawValue, {"ChatMember", "Friend", "chatMember"});
  expectTextRawValues<PickerChatType>(
      {{PickerChatType::regular, "regular"}, {PickerChatType::open, "open"}},
      pickerChatTypeFromRawValue, {"Open", "direct"});
}

// PickerTab has integer raw values, 0 and 1.
TEST(PickerEnumsTest, PickerTabHasIntegerRawValues) {
  EXPECT_EQ(rawValue(PickerTab::Friend), 0);
  EXPECT_EQ(rawValue(PickerTab::Chat), 1);
  EXPECT_EQ(pickerTabFromRawValue(0), PickerTab::Friend);
  EXPECT_EQ(pickerTabFromRawValue(1), PickerTab::Chat);
  // -1, 2 and 100 lie below, just above and far above that range.
  for (std::int64_t other : {-1, 2, 100}) EXPECT_EQ(pickerTabFromRawValue(other), std::nullopt);
}

// toString gives the case name, not the raw value. PickerTab::Chat logs as "Chat" while its raw
// value is 1, and auto_ logs as "auto" without the underscore.
TEST(PickerEnumsTest, CaseNamesAreAsWrittenNotRawValues) {
  EXPECT_EQ(toString(PickerTab::Chat), "Chat");
  EXPECT_EQ(toString(PickerOrientation::portrait), "portrait");
  EXPECT_EQ(toString(PickerOrientation::landscape), "landscape");
  EXPECT_EQ(toString(PickerOrientation::auto_), "auto");
  EXPECT_EQ(toString(ViewAppearance::auto_), "auto");
  EXPECT_EQ(toString(PickerFriendFilter::none), "none");
  EXPECT_EQ(toString(PickerServiceTypeFilter::peltovinsa), "peltovinsa");
  EXPECT_EQ(toString(PickerUsingOsFilter::ios), "ios");
  EXPECT_EQ(toString(PickerFriendOrder::age), "age");
  EXPECT_EQ(toString(PickerChatFilter::regular), "regular");
  EXPECT_EQ(toString(PickerChatSelectionType::chat), "chat");
  EXPECT_EQ(toString(PickerChatSelectionType::chatMember), "chatMember");
  // DisableSelectReason names keep their mixed case.
  EXPECT_EQ(toString(DisableSelectReason::unRegistered), "unRegistered");
  EXPECT_EQ(toString(DisableSelectReason::msgBlocked), "msgBlocked");
}

// This test goes through the JSON decoder rather than the parse functions. The input is JSON text,
// so each raw string appears quoted.
TEST(PickerEnumsTest, ReplyEnumsDecodeOnlyFromTheirTexts) {
  const SdkJSONDecoder decoder = SdkJSONDecoder::custom();
  EXPECT_EQ(decoder.decode<PickerUserScopeGroup>(R"("chat_member")"),
            PickerUserScopeGroup::ChatMember);
  EXPECT_EQ(decoder.decode<PickerUserScopeGroup>(R"("ChatMember")"), std::nullopt);
  EXPECT_EQ(decoder.decode<PickerFriendRelationType>(R"("N/A")"), PickerFriendRelationType::NA);
  // PickerChatType decodes only from a JSON string, so the number 0 gives none.
  EXPECT_EQ(decoder.decode<PickerChatType>("0"), std::nullopt);
}

}  // namespace
}  // namespace quoba::dudaruv
