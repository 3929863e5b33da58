// PickerChatFilter: the kinds of chat the chat list holds; sent as "filter".
//
// Raw values: direct "direct", multi "multi", regular "regular", open "open".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_CHAT_FILTER_H_
#define FRIEND_API_PICKER_CHAT_FILTER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

enum class PickerChatFilter { direct, multi, regular, open };

// The raw value ("direct").
std::string rawValue(PickerChatFilter value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerChatFilter> pickerChatFilterFromRawValue(std::string_view text);

// The case name as written ("open"), as logs print it.
std::string_view toString(PickerChatFilter value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHAT_FILTER_H_
