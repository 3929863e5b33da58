/*
 * Decodes and encodes one chat-room member. "uuid" is the only required read, so only a missing or
 * bad uuid fails the member. Every other field is read leniently.
 */
#include "pelto/member.h"

#include <utility>


namespace quoba::dudaruv {

namespace {
// This key is used by both decode and encode, so the thumbnail's wire name is kept in one place.
constexpr char kThumbnailKey[] = "thumbnailImage";
}  // namespace

std::optional<Member> Member::decode(KeyedReader& in) {
  Member out;
  in.lenient("appRegistered", out.appRegistered);
  in.lenient("id", out.id);
  in.required("uuid", out.uuid);
  in.lenient("nickname", out.nickname);
  in.lenient(kThumbnailKey, out.thumbnailImageUrl);
  in.lenient("msgBlocked", out.msgBlocked);
  return in.result(std::move(out));
}

void Member::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("uuid", uuid);
  out.write("appRegistered", appRegistered);
  out.write("nickname", nickname);
  out.write("msgBlocked", msgBlocked);
  out.write(kThumbnailKey, thumbnailImageUrl);
}

}  // namespace quoba::dudaruv
