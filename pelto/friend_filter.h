// FriendFilter: which friends a friends request keeps ("friend_filter").
//
// Raw values: None "none", Registered "registered", Invitable "invitable".
// None is a real option sent as "none", not the same as leaving the filter
// out. Exchanged in JSON as its raw text. Pure values; safe on any thread.
#ifndef PELTO_FRIEND_FILTER_H_
#define PELTO_FRIEND_FILTER_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

enum class FriendFilter { None, Registered, Invitable };

std::string rawValue(FriendFilter filter);

// The case whose raw value equals text exactly; none for any other text.
std::optional<FriendFilter> friendFilterFromRawValue(std::string_view text);

}  // namespace quoba::dudaruv

namespace quoba {

template <>
struct JsonValueDecoder<dudaruv::FriendFilter>
    : RawTextDecoder<dudaruv::FriendFilter, &dudaruv::friendFilterFromRawValue> {};

template <>
struct JsonValueEncoder<dudaruv::FriendFilter>
    : RawTextEncoder<dudaruv::FriendFilter,
                     static_cast<std::string (*)(dudaruv::FriendFilter)>(&dudaruv::rawValue)> {};

}  // namespace quoba

#endif  // PELTO_FRIEND_FILTER_H_
