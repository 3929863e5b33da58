// PickerChatType: the kind of a chat in the picker's chat replies and in
// SelectedChat. Exchanged in JSON as its raw text; any other text fails
// decoding.
//
// Raw values: regular "regular", open "open".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_CHAT_TYPE_H_
#define FRIEND_API_PICKER_CHAT_TYPE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

enum class PickerChatType { regular, open };

// The raw value ("regular").
std::string rawValue(PickerChatType value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerChatType> pickerChatTypeFromRawValue(std::string_view text);

}  // namespace quoba::dudaruv

namespace quoba {

template <>
struct JsonValueDecoder<dudaruv::PickerChatType>
    : RawTextDecoder<dudaruv::PickerChatType, &dudaruv::pickerChatTypeFromRawValue> {};

template <>
struct JsonValueEncoder<dudaruv::PickerChatType>
    : RawTextEncoder<dudaruv::PickerChatType,
                     static_cast<std::string (*)(dudaruv::PickerChatType)>(&dudaruv::rawValue)> {};

}  // namespace quoba

#endif  // FRIEND_API_PICKER_CHAT_TYPE_H_
