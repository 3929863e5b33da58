/*
 * Reads and writes one ChatMembers reply, key by key in the same order both ways. A missing or
 * non-text "type", or a present but unreadable optional key, makes in.result() give none.
 */
#include "pelto/chat_members.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<ChatMembers> ChatMembers::decode(KeyedReader& in) {
  ChatMembers out;
  in.required("type", out.type);
  in.optional("members", out.members);
  in.optional("activeMembersCount", out.activeMembersCount);
  in.optional("activeFriendsCount", out.activeFriendsCount);
  return in.result(std::move(out));
}

void ChatMembers::encode(KeyedWriter& out) const {
  out.write("type", type);
  out.write("members", members);
  out.write("activeMembersCount", activeMembersCount);
  out.write("activeFriendsCount", activeFriendsCount);
}

}  // namespace quoba::dudaruv
