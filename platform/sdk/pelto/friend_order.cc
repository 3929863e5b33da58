/*
 * Maps FriendOrder to its raw text and back; parsing tries each case and needs an exact,
 * case-sensitive match.
 */
#include "platform/sdk/pelto/friend_order.h"

namespace quoba {

std::string rawValue(FriendOrder order) {
  switch (order) {
    case FriendOrder::Nickname:
      return "nickname";
    case FriendOrder::Age:
      return "age";
    case FriendOrder::Favorite:
      return "favorite";
  }
  // Reached only for a value outside the three cases.
  return "";
}

std::optional<FriendOrder> friendOrderFromRawValue(std::string_view text) {
  for (FriendOrder order : {FriendOrder::Nickname, FriendOrder::Age, FriendOrder::Favorite}) {
    if (text == rawValue(order)) return order;
  }
  return std::nullopt;
}

}  // namespace quoba
