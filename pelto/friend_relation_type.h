// FriendRelationType: how the user stands to a friend on one service, read
// from friend replies.
//
// Raw values: Friend "friend", NoFriend "no_friend", NA "N/A". Exchanged in
// JSON as its raw text. Pure values; safe on any thread.
#ifndef PELTO_FRIEND_RELATION_TYPE_H_
#define PELTO_FRIEND_RELATION_TYPE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

enum class FriendRelationType { Friend, NoFriend, NA };

std::string rawValue(FriendRelationType type);

// The case whose raw value equals text exactly; none for any other text.
std::optional<FriendRelationType> friendRelationTypeFromRawValue(std::string_view text);

}  // namespace quoba::dudaruv

namespace quoba {

template <>
struct JsonValueDecoder<dudaruv::FriendRelationType>
    : RawTextDecoder<dudaruv::FriendRelationType, &dudaruv::friendRelationTypeFromRawValue> {};

template <>
struct JsonValueEncoder<dudaruv::FriendRelationType>
    : RawTextEncoder<dudaruv::FriendRelationType,
                     static_cast<std::string (*)(dudaruv::FriendRelationType)>(
                         &dudaruv::rawValue)> {};

}  // namespace quoba

#endif  // PELTO_FRIEND_RELATION_TYPE_H_
