/*
 * Decodes one chat's member list. type is read with required and the rest with optional, so a
 * wrongly typed count makes result return none rather than emptying a field.
 */
#include "friend/api/picker_chat_members.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<PickerChatMembers> PickerChatMembers::decode(KeyedReader& in) {
  PickerChatMembers out;
  in.required("type", out.type);
  // The list is read strictly: one member that fails its own decode fails this whole record.
  in.optional("members", out.members);
  in.optional("activeMembersCount", out.activeMembersCount);
  in.optional("activeFriendsCount", out.activeFriendsCount);
  in.optional("token", out.token);
  in.optional("displayAllProfile", out.displayAllProfile);
  return in.result(std::move(out));
}

void PickerChatMembers::encode(KeyedWriter& out) const {
  out.write("type", type);
  out.write("members", members);
  out.write("activeMembersCount", activeMembersCount);
  out.write("activeFriendsCount", activeFriendsCount);
  out.write("token", token);
  out.write("displayAllProfile", displayAllProfile);
}

}  // namespace quoba::dudaruv
