// FriendOrder: the field a friend list is sorted by, sent as its raw text.
//
// Raw values: "nickname", "age", "favorite". Pure values; safe on any thread.
#ifndef PLATFORM_SDK_PELTO_FRIEND_ORDER_H_
#define PLATFORM_SDK_PELTO_FRIEND_ORDER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba {

enum class FriendOrder { Nickname, Age, Favorite };

std::string rawValue(FriendOrder order);

// The case whose raw value equals text exactly; none for any other text.
std::optional<FriendOrder> friendOrderFromRawValue(std::string_view text);

}  // namespace quoba

#endif  // PLATFORM_SDK_PELTO_FRIEND_ORDER_H_
