// PickerFriendFilter: friends already registered with the app, friends that
// can be invited, or no filter; sent as "friend_filter".
//
// Raw values: registered "registered", invitable "invitable", none "none".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_FRIEND_FILTER_H_
#define FRIEND_API_PICKER_FRIEND_FILTER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

enum class PickerFriendFilter { registered, invitable, none };

// The raw value ("registered").
std::string rawValue(PickerFriendFilter value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerFriendFilter> pickerFriendFilterFromRawValue(std::string_view text);

// The case name as written ("none"), as logs print it.
std::string_view toString(PickerFriendFilter value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_FRIEND_FILTER_H_
