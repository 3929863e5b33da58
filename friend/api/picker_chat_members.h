// PickerChatMembers: the members of one chat, inside PickerChatMemberInfo.
//
// Strict: "type" is a required text; "members", "activeMembersCount",
// "activeFriendsCount", "token" (integers) and "displayAllProfile" (a
// boolean) may be missing or null, but a present value of another kind
// fails the record, and one member that fails (see picker_chat_member.h)
// fails it too, and with it the whole reply. Unknown keys are ignored.
// Encoding writes "type" always and the others only when set.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_CHAT_MEMBERS_H_
#define FRIEND_API_PICKER_CHAT_MEMBERS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_chat_member.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerChatMembers {
  std::string type;  // the chat's kind as the server names it
  std::optional<std::vector<PickerChatMember>> members;
  std::optional<std::int64_t> activeMembersCount;
  std::optional<std::int64_t> activeFriendsCount;
  std::optional<std::int64_t> token;
  std::optional<bool> displayAllProfile;

  static std::optional<PickerChatMembers> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHAT_MEMBERS_H_
