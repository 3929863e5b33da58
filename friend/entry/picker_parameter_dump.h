// The picker entry points' dumps of the app's request parameters: when a
// picker's data has loaded and its presentation is scheduled, the entry
// point writes the parameters it was opened with as one multi-line entry at
// info level, under the dump's own function name:
//
//   showParams(params);
//
// The entry starts with a line break and a banner ("================ picker
// params ================", "chat picker params", "tab picker params"),
// lists one "name: value" line per field in declaration order (the tab dump
// in a "[common]", a "[friend]" and a "[chat]" part) and ends with the
// banner and a line break. Values print as the object holds them: an absent
// one as nil, a present one as Optional(...) with texts quoted and escaped,
// enum cases by name qualified with the library and type
// (Optional(QuobaDudaruvSDKFriend.ViewAppearance.auto)), lists in square
// brackets with ", " between elements, disable-select options by their
// qualified type name only; the chat selection type, never absent, prints
// its bare case name. Null parameters print as parameters with every
// default (a chat object with selection type chat).
//
// Any thread; reads the object and changes nothing.
#ifndef FRIEND_ENTRY_PICKER_PARAMETER_DUMP_H_
#define FRIEND_ENTRY_PICKER_PARAMETER_DUMP_H_

#include <memory>

#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/api/picker_tab_request_params.h"

namespace quoba::dudaruv {

void showParams(const std::shared_ptr<PickerFriendRequestParams>& params);
void showChatParams(const std::shared_ptr<PickerChatRequestParams>& params);
void showTabParams(const std::shared_ptr<PickerTabRequestParams>& params);

}  // namespace quoba::dudaruv

#endif  // FRIEND_ENTRY_PICKER_PARAMETER_DUMP_H_
