// PickerFriendOrder: the server-side order of the picker's friend list;
// sent as "friend_order".
//
// Raw values: age "age".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_FRIEND_ORDER_H_
#define FRIEND_API_PICKER_FRIEND_ORDER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

enum class PickerFriendOrder { age };

// The raw value ("age").
std::string rawValue(PickerFriendOrder value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerFriendOrder> pickerFriendOrderFromRawValue(std::string_view text);

// The case name as written ("age"), as logs print it.
std::string_view toString(PickerFriendOrder value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_FRIEND_ORDER_H_
