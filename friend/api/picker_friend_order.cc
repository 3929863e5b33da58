/*
 * Maps the single PickerFriendOrder case to its raw text, from text back to the case, and to its
 * logged name, all through a one-entry constexpr case table.
 */
#include "friend/api/picker_friend_order.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerFriendOrder, std::string_view>;

constexpr Case kCases[] = {
    {PickerFriendOrder::age, "age", "age"},
};

}  // namespace

std::string rawValue(PickerFriendOrder value) {
  return std::string(enum_cases::raw(kCases, value));
}

// Any text other than exactly "age" gives none.
std::optional<PickerFriendOrder> pickerFriendOrderFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

std::string_view toString(PickerFriendOrder value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
