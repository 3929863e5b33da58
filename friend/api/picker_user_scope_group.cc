/*
 * Converts PickerUserScopeGroup cases to and from their JSON raw text.
 */
#include "friend/api/picker_user_scope_group.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerUserScopeGroup, std::string_view>;

// Each row pairs a case with its name and raw text; both conversions read only this table, so they
// cannot disagree.
constexpr Case kCases[] = {
    {PickerUserScopeGroup::Friend, "Friend", "friend"},
    {PickerUserScopeGroup::ChatMember, "ChatMember", "chat_member"},
};

}  // namespace

std::string rawValue(PickerUserScopeGroup value) {
  return std::string(enum_cases::raw(kCases, value));
}

std::optional<PickerUserScopeGroup> pickerUserScopeGroupFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

}  // namespace quoba::dudaruv
