// PickerFriendRelationType: how the user stands to a friend on one
// service, read from the picker's friend replies. Exchanged in JSON as
// its raw text; any other text fails decoding.
//
// Raw values: Friend "friend", NoFriend "no_friend", NA "N/A".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_FRIEND_RELATION_TYPE_H_
#define FRIEND_API_PICKER_FRIEND_RELATION_TYPE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

enum class PickerFriendRelationType { Friend, NoFriend, NA };

// The raw value ("friend").
std::string rawValue(PickerFriendRelationType value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerFriendRelationType> pickerFriendRelationTypeFromRawValue(std::string_view text);

}  // namespace quoba::dudaruv

namespace quoba {

template <>
struct JsonValueDecoder<dudaruv::PickerFriendRelationType>
    : RawTextDecoder<dudaruv::PickerFriendRelationType,
                     &dudaruv::pickerFriendRelationTypeFromRawValue> {};

template <>
struct JsonValueEncoder<dudaruv::PickerFriendRelationType>
    : RawTextEncoder<dudaruv::PickerFriendRelationType,
                     static_cast<std::string (*)(dudaruv::PickerFriendRelationType)>(
                         &dudaruv::rawValue)> {};

}  // namespace quoba

#endif  // FRIEND_API_PICKER_FRIEND_RELATION_TYPE_H_
