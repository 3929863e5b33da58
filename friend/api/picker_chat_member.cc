/*
 * Decodes and encodes one chat member. decode reads keys in a fixed order and requires only uuid.
 * encode writes the thumbnail last, after isFriend, under the same key that decode reads.
 */
#include "friend/api/picker_chat_member.h"

#include <utility>


namespace quoba::dudaruv {

namespace {
// Shared by decode and encode, so the thumbnail travels under "thumbnailImage" in both directions
// and never under the field's own name.
constexpr char kThumbnailKey[] = "thumbnailImage";
}  // namespace

std::optional<PickerChatMember> PickerChatMember::decode(KeyedReader& in) {
  PickerChatMember out;
  in.lenient("id", out.id);
  in.required("uuid", out.uuid);
  in.lenient("appRegistered", out.appRegistered);
  in.lenient("nickname", out.nickname);
  in.lenient(kThumbnailKey, out.thumbnailImageUrl);
  in.lenient("msgBlocked", out.msgBlocked);
  in.lenient("isFriend", out.isFriend);
  return in.result(std::move(out));
}

void PickerChatMember::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("uuid", uuid);
  out.write("appRegistered", appRegistered);
  out.write("nickname", nickname);
  out.write("msgBlocked", msgBlocked);
  out.write("isFriend", isFriend);
  out.write(kThumbnailKey, thumbnailImageUrl);
}

}  // namespace quoba::dudaruv
