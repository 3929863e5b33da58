// DisableSelectReason: why a DisableSelectOption keeps rows from being
// picked (which users each reason applies to is the row view models' rule).
// A plain enum without raw values; DisableSelectOption::getMessage() gives
// each reason's standard text.
//
// Pure values; safe on any thread.
#ifndef FRIEND_API_DISABLE_SELECT_REASON_H_
#define FRIEND_API_DISABLE_SELECT_REASON_H_

#include <string_view>

namespace quoba::dudaruv {

enum class DisableSelectReason { msgBlocked, registered, unRegistered, notFriend, custom, unknown };

// The case name as written ("unknown"), as logs print it.
std::string_view toString(DisableSelectReason value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_DISABLE_SELECT_REASON_H_
