/*
 * Converts FriendRelationType to its wire text and back. The lookup tries each case's rawValue in
 * turn, so "N/A" and "no_friend" must match exactly, and "n/a" or "no-friend" give none.
 */
#include "pelto/friend_relation_type.h"

namespace quoba::dudaruv {

std::string rawValue(FriendRelationType type) {
  switch (type) {
    case FriendRelationType::Friend:
      return "friend";
    case FriendRelationType::NoFriend:
      return "no_friend";
    case FriendRelationType::NA:
      return "N/A";
  }
  return "";
}

std::optional<FriendRelationType> friendRelationTypeFromRawValue(std::string_view text) {
  for (FriendRelationType type :
       {FriendRelationType::Friend, FriendRelationType::NoFriend, FriendRelationType::NA}) {
    if (text == rawValue(type)) return type;
  }
  return std::nullopt;
}

}  // namespace quoba::dudaruv
