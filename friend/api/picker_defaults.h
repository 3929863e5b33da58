// The defaults that the picker's request parameters and PickerApi share:
// the strings-table keys of the default titles and the default pick counts.
//
// Internal to the picker library. Constants only.
#ifndef FRIEND_API_PICKER_DEFAULTS_H_
#define FRIEND_API_PICKER_DEFAULTS_H_

#include <cstdint>

namespace quoba::dudaruv {

inline constexpr char kSelectFriendTitleKey[] = "select_friend";
inline constexpr char kSelectChatTitleKey[] = "select_chat";

inline constexpr std::int64_t kDefaultMinPickableCount = 1;
inline constexpr std::int64_t kDefaultMaxPickableCount = 30;

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_DEFAULTS_H_
