/*
 * Reads and writes one DudaruvFriend through the keyed reader and writer. Every field but uuid
 * goes through lenient(), which leaves a bad value empty without failing the read. So in.result()
 * gives none only when uuid is missing or is not text.
 */
#include "pelto/dudaruv_friend.h"

#include <utility>


namespace quoba::dudaruv {

std::optional<DudaruvFriend> DudaruvFriend::decode(KeyedReader& in) {
  DudaruvFriend out;
  in.lenient("id", out.id);
  in.lenient("serviceUserId", out.serviceUserId);
  // The only required key; its failure fails the entry and, through it, a whole Friends page.
  in.required("uuid", out.uuid);
  in.lenient("appRegistered", out.appRegistered);
  in.lenient("profileNickname", out.profileNickname);
  in.lenient("profileThumbnailImage", out.profileThumbnailImage);
  in.lenient("peltoOs", out.peltoOs);
  in.lenient("allowedMsg", out.allowedMsg);
  in.lenient("relation", out.relation);
  in.lenient("favorite", out.favorite);
  return in.result(std::move(out));
}

void DudaruvFriend::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("serviceUserId", serviceUserId);
  out.write("uuid", uuid);
  out.write("appRegistered", appRegistered);
  out.write("profileNickname", profileNickname);
  out.write("profileThumbnailImage", profileThumbnailImage);
  out.write("peltoOs", peltoOs);
  out.write("allowedMsg", allowedMsg);
  out.write("relation", relation);
  out.write("favorite", favorite);
}

}  // namespace quoba::dudaruv
