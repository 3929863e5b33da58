// BirthdayType: the calendar a user's birthday is kept in. On the wire its
// raw text, "solar" or "lunar"; decoding takes exactly these texts and fails
// on any other value. Pure values; safe on any thread.
#ifndef PLATFORM_SDK_USER_BIRTHDAY_TYPE_H_
#define PLATFORM_SDK_USER_BIRTHDAY_TYPE_H_

#include <optional>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

enum class BirthdayType { solar, lunar };

std::string_view rawValue(BirthdayType type);
std::optional<BirthdayType> birthdayTypeFromRawValue(std::string_view text);

template <>
struct JsonValueDecoder<BirthdayType> : RawTextDecoder<BirthdayType, &birthdayTypeFromRawValue> {};

template <>
struct JsonValueEncoder<BirthdayType>
    : RawTextEncoder<BirthdayType, static_cast<std::string_view (*)(BirthdayType)>(&rawValue)> {};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_BIRTHDAY_TYPE_H_
