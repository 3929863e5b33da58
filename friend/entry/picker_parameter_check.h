// The picker entry points' checks of the app's request parameters. Each
// entry point runs the check for its parameter kind first and goes on only
// when it returns true:
//
//   if (!checkFriendParameterCorrect(params, completion)) return;
//
// A check applies its rules in order and stops at the first reason:
//   friend  pick counts, disable-select options;
//   chat    pick counts, chat filters, disable-select options;
//   tab     the tab object's pick counts, the chat filters of its
//           chatParams, the tab object's disable-select options.
// On a reason it returns false and schedules the report on the main queue,
// so the app always hears of it after the entry point has returned (also
// when called on the main thread): "BadParameter error: <reason>" is logged
// at error level under the check's name, then the completion gets no
// selection and the client error BadParameter with the reason as its
// message. Nothing is reported when the request may go on. A null
// completion is allowed (the rejection is then only logged); null
// parameters count as parameters with every default, which pass.
//
// The get...Reason() rules give the reason text, or none when satisfied.
// They read the limits of PickerApi::shared(): minimum at least 1, maximum
// at most 100, absent counts taken as 1 and 30.
//
// Any thread; the report runs on the main queue and holds the completion
// until then.
#ifndef FRIEND_ENTRY_PICKER_PARAMETER_CHECK_H_
#define FRIEND_ENTRY_PICKER_PARAMETER_CHECK_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/picker_chat_filter.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_chat_selection_type.h"
#include "friend/api/picker_completion.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/api/picker_tab_request_params.h"

namespace quoba::dudaruv {

bool checkFriendParameterCorrect(const std::shared_ptr<PickerFriendRequestParams>& param,
                                 FriendPickerCompletion completion);
bool checkChatParameterCorrect(const std::shared_ptr<PickerChatRequestParams>& param,
                               ChatPickerCompletion completion);
bool checkTabParameterCorrect(const std::shared_ptr<PickerTabRequestParams>& param,
                              ChatPickerCompletion completion);

// The minimum below 1, else the maximum above 100, else the maximum below
// the minimum; equal counts pass.
std::optional<std::string> getCheckedPickableCountReason(std::optional<std::int64_t> minCount,
                                                         std::optional<std::int64_t> maxCount);

// A custom option without a message, or without uuids or with an empty
// list of them; an empty message counts as set. Options of other reasons
// (and null entries) are not examined.
std::optional<std::string> getCheckedDisableSelectOptionReason(
    const std::optional<std::vector<std::shared_ptr<DisableSelectOption>>>& disableSelectOptions);

// Only for chatMember with a filter list: an open filter, and a direct or
// multi filter in a list without regular; when both apply, the second
// wins.
std::optional<std::string> getCheckedChatFilterReason(
    PickerChatSelectionType selectionType,
    const std::optional<std::vector<PickerChatFilter>>& chatFilters);

}  // namespace quoba::dudaruv

#endif  // FRIEND_ENTRY_PICKER_PARAMETER_CHECK_H_
