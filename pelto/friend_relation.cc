/*
 * Reads and writes FriendRelation's two relation fields under "pelto" and "vinsa". decode records
 * each read in the reader, and in.result decides whether any relation comes back.
 */
#include "pelto/friend_relation.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<FriendRelation> FriendRelation::decode(KeyedReader& in) {
  FriendRelation out;
  in.optional("pelto", out.pelto);
  in.optional("vinsa", out.vinsa);
  return in.result(std::move(out));
}

void FriendRelation::encode(KeyedWriter& out) const {
  out.write("pelto", pelto);
  out.write("vinsa", vinsa);
}

}  // namespace quoba::dudaruv
