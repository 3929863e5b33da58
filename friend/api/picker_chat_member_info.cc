/*
 * Both reply keys are read with optional. An absent key leaves its field empty, while a present
 * value of the wrong kind makes result return none.
 */
#include "friend/api/picker_chat_member_info.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<PickerChatMemberInfo> PickerChatMemberInfo::decode(KeyedReader& in) {
  PickerChatMemberInfo out;
  in.optional("displayAllProfile", out.displayAllProfile);
  in.optional("chatMembers", out.chatMembers);
  return in.result(std::move(out));
}

void PickerChatMemberInfo::encode(KeyedWriter& out) const {
  out.write("displayAllProfile", displayAllProfile);
  out.write("chatMembers", chatMembers);
}

}  // namespace quoba::dudaruv
