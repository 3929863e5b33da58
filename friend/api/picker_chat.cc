/*
 * Reads and writes one chat-list entry through KeyedReader and KeyedWriter in a fixed key order.
 * decode fills every field first, and the reader's result then decides whether the chat survives.
 */
#include "friend/api/picker_chat.h"

#include <utility>


namespace quoba::dudaruv {

std::optional<PickerChat> PickerChat::decode(KeyedReader& in) {
  PickerChat out;
  in.required("id", out.id);
  in.lenient("title", out.title);
  in.lenient("imageUrl", out.imageUrl);
  in.lenient("memberCount", out.memberCount);
  in.lenient("displayMemberImages", out.displayMemberImages);
  // A present but empty list becomes none, so the field never holds an empty list. For example, []
  // decodes as none and encode then leaves the key out.
  if (out.displayMemberImages && out.displayMemberImages->empty()) out.displayMemberImages.reset();
  in.required("chatType", out.chatType);
  in.required("titleSource", out.titleSource);
  return in.result(std::move(out));
}

void PickerChat::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("title", title);
  out.write("imageUrl", imageUrl);
  out.write("memberCount", memberCount);
  out.write("displayMemberImages", displayMemberImages);
  out.write("chatType", chatType);
  out.write("titleSource", titleSource);
}

}  // namespace quoba::dudaruv
