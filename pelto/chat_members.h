// ChatMembers: the members of one chat room, the reply of chatMembers().
//
// Strict: "type" is a required text; "members", "activeMembersCount" and
// "activeFriendsCount" may be missing or null, but a present value must
// read, and one member that fails (see member.h) fails the whole reply.
// Encoding writes "type" always and the others only when set. A plain
// value; safe on any thread.
#ifndef PELTO_CHAT_MEMBERS_H_
#define PELTO_CHAT_MEMBERS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pelto/member.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct ChatMembers {
  std::string type;
  std::optional<std::vector<Member>> members;
  std::optional<std::int64_t> activeMembersCount;
  std::optional<std::int64_t> activeFriendsCount;

  static std::optional<ChatMembers> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_CHAT_MEMBERS_H_
