// PickerChatMemberInfo: the reply of the picker's chat-members call
// (PickerApi::pickerChatMembers).
//
// Strict: both keys may be missing or null, but a present value must read:
// "displayAllProfile" a boolean, "chatMembers" a PickerChatMembers (see
// picker_chat_members.h); any failure fails the whole reply. Unknown keys
// are ignored. Encoding writes only the fields that are set.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_CHAT_MEMBER_INFO_H_
#define FRIEND_API_PICKER_CHAT_MEMBER_INFO_H_

#include <optional>

#include "friend/api/picker_chat_members.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerChatMemberInfo {
  // The server allowed unmasked profiles for every member.
  std::optional<bool> displayAllProfile;
  std::optional<PickerChatMembers> chatMembers;

  static std::optional<PickerChatMemberInfo> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHAT_MEMBER_INFO_H_
