// FriendRelation: the user's relation to a friend on the messenger
// ("pelto") and on the social product ("vinsa").
//
// Decoding: each field is optional (absent or null leaves it empty); a
// value that is not one of the relation texts fails the whole relation.
// Encoding writes only the fields that are set. A plain value; safe on any
// thread.
#ifndef PELTO_FRIEND_RELATION_H_
#define PELTO_FRIEND_RELATION_H_

#include <optional>

#include "pelto/friend_relation_type.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct FriendRelation {
  std::optional<FriendRelationType> pelto;
  std::optional<FriendRelationType> vinsa;

  static std::optional<FriendRelation> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_FRIEND_RELATION_H_
