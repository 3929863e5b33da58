// PickerUsers: the reply of the picker's friends call
// (PickerApi::pickerFriendsForDudaruv): the user's own entry and one page of
// friends.
//
// Strict: every key may be missing or null, but a present value must read:
// "displayAllProfile" a boolean, "me" a PickerFriend, "friends" a
// PickerFriends page (a friend without a uuid fails it). Any failure fails
// the whole reply. Unknown keys are ignored. Encoding writes only the
// fields that are set.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_USERS_H_
#define FRIEND_API_PICKER_USERS_H_

#include <optional>

#include "friend/api/picker_friend.h"
#include "friend/api/picker_friends.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerUsers {
  // The server allowed unmasked profiles for every friend.
  std::optional<bool> displayAllProfile;
  std::optional<PickerFriend> me;
  std::optional<PickerFriends<PickerFriend>> friends;

  static std::optional<PickerUsers> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_USERS_H_
