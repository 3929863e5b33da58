// FriendType: which service's friends a friends request lists ("friend_type").
//
// Raw values: Pelto "pelto" (the messenger), Vinsa "vinsa" (the social
// product), PeltoAndVinsa "peltovinsa" (both). Exchanged in JSON as its raw
// text. Pure values; safe on any thread.
#ifndef PELTO_FRIEND_TYPE_H_
#define PELTO_FRIEND_TYPE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

enum class FriendType { Pelto, Vinsa, PeltoAndVinsa };

std::string rawValue(FriendType type);

// The case whose raw value equals text exactly (case-sensitive, no
// trimming); none for any other text.
std::optional<FriendType> friendTypeFromRawValue(std::string_view text);

}  // namespace quoba::dudaruv

namespace quoba {

template <>
struct JsonValueDecoder<dudaruv::FriendType>
    : RawTextDecoder<dudaruv::FriendType, &dudaruv::friendTypeFromRawValue> {};

template <>
struct JsonValueEncoder<dudaruv::FriendType>
    : RawTextEncoder<dudaruv::FriendType,
                     static_cast<std::string (*)(dudaruv::FriendType)>(&dudaruv::rawValue)> {};

}  // namespace quoba

#endif  // PELTO_FRIEND_TYPE_H_
