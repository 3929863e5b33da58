// PickerFriendRelation: how the user stands to a friend on each of the two
// services, part of a PickerFriend.
//
// Both keys ("pelto", "vinsa") may be missing or null (the field is then
// empty), but a present value must be one of the relation texts (see
// picker_friend_relation_type.h): anything else fails the whole relation.
// Unknown keys are ignored. Encoding writes only the fields that are set.
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_FRIEND_RELATION_H_
#define FRIEND_API_PICKER_FRIEND_RELATION_H_

#include <optional>

#include "friend/api/picker_friend_relation_type.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerFriendRelation {
  std::optional<PickerFriendRelationType> pelto;  // on the messenger
  std::optional<PickerFriendRelationType> vinsa;  // on the social service

  static std::optional<PickerFriendRelation> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_FRIEND_RELATION_H_
