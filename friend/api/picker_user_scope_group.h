// PickerUserScopeGroup: the kind of picking a consent-scope check is made
// for (friends, or members of a chat); sent as "scope_group". Exchanged
// in JSON as its raw text.
//
// Raw values: Friend "friend", ChatMember "chat_member".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_USER_SCOPE_GROUP_H_
#define FRIEND_API_PICKER_USER_SCOPE_GROUP_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

enum class PickerUserScopeGroup { Friend, ChatMember };

// The raw value ("friend").
std::string rawValue(PickerUserScopeGroup value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerUserScopeGroup> pickerUserScopeGroupFromRawValue(std::string_view text);

}  // namespace quoba::dudaruv

namespace quoba {

template <>
struct JsonValueDecoder<dudaruv::PickerUserScopeGroup>
    : RawTextDecoder<dudaruv::PickerUserScopeGroup, &dudaruv::pickerUserScopeGroupFromRawValue> {};

template <>
struct JsonValueEncoder<dudaruv::PickerUserScopeGroup>
    : RawTextEncoder<dudaruv::PickerUserScopeGroup,
                     static_cast<std::string (*)(dudaruv::PickerUserScopeGroup)>(
                         &dudaruv::rawValue)> {};

}  // namespace quoba

#endif  // FRIEND_API_PICKER_USER_SCOPE_GROUP_H_
