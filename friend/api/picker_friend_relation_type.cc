/*
 * Converts PickerFriendRelationType to and from its wire text. Both directions read the same case
 * table, so adding a case needs only one new row.
 */
#include "friend/api/picker_friend_relation_type.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerFriendRelationType, std::string_view>;

// Each row holds the case, its written name and its raw text. JSON carries the raw text, not the
// name: for example, NoFriend is sent as no_friend.
constexpr Case kCases[] = {
    {PickerFriendRelationType::Friend, "Friend", "friend"},
    {PickerFriendRelationType::NoFriend, "NoFriend", "no_friend"},
    {PickerFriendRelationType::NA, "NA", "N/A"},
};

}  // namespace

std::string rawValue(PickerFriendRelationType value) {
  return std::string(enum_cases::raw(kCases, value));
}

std::optional<PickerFriendRelationType> pickerFriendRelationTypeFromRawValue(
    std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

}  // namespace quoba::dudaruv
