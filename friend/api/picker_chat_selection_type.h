// PickerChatSelectionType: pick one chat, or pick one chat and then members
// of it. A plain enum without raw values.
//
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_CHAT_SELECTION_TYPE_H_
#define FRIEND_API_PICKER_CHAT_SELECTION_TYPE_H_

#include <string_view>

namespace quoba::dudaruv {

enum class PickerChatSelectionType { chat, chatMember };

// The case name as written ("chatMember"), as logs print it.
std::string_view toString(PickerChatSelectionType value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHAT_SELECTION_TYPE_H_
