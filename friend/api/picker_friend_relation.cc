/*
 * Maps the two optional relation fields to and from keyed JSON; decode fills a default value, and
 * in.result decides whether it comes back at all.
 */
#include "friend/api/picker_friend_relation.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<PickerFriendRelation> PickerFriendRelation::decode(KeyedReader& in) {
  PickerFriendRelation out;
  in.optional("pelto", out.pelto);
  in.optional("vinsa", out.vinsa);
  return in.result(std::move(out));
}

void PickerFriendRelation::encode(KeyedWriter& out) const {
  out.write("pelto", pelto);
  out.write("vinsa", vinsa);
}

}  // namespace quoba::dudaruv
