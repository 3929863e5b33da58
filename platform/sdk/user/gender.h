// Gender: a user's gender as the account record reports it. On the wire its
// raw text, "female" or "male"; decoding takes exactly these texts and fails
// on any other value. Pure values; safe on any thread.
#ifndef PLATFORM_SDK_USER_GENDER_H_
#define PLATFORM_SDK_USER_GENDER_H_

#include <optional>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

enum class Gender { female, male };

std::string_view rawValue(Gender gender);
std::optional<Gender> genderFromRawValue(std::string_view text);

template <>
struct JsonValueDecoder<Gender> : RawTextDecoder<Gender, &genderFromRawValue> {};

template <>
struct JsonValueEncoder<Gender>
    : RawTextEncoder<Gender, static_cast<std::string_view (*)(Gender)>(&rawValue)> {};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_GENDER_H_
