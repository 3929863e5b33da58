/*
 * Maps PickerFriendFilter to its raw text, from text back to a case, and to its logged name. All
 * three go through one constexpr case table in which the name and the raw text are the same for
 * every case.
 */
#include "friend/api/picker_friend_filter.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerFriendFilter, std::string_view>;

constexpr Case kCases[] = {
    {PickerFriendFilter::registered, "registered", "registered"},
    {PickerFriendFilter::invitable, "invitable", "invitable"},
    {PickerFriendFilter::none, "none", "none"},
};

}  // namespace

std::string rawValue(PickerFriendFilter value) {
  return std::string(enum_cases::raw(kCases, value));
}

// Other text gives none, including a case name in another letter case such as "None".
std::optional<PickerFriendFilter> pickerFriendFilterFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

std::string_view toString(PickerFriendFilter value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
