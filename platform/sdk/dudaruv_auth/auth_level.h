// AuthLevel: how strongly the platform has verified a user's age, as the
// partner calls report it ("authLevel" of an age-verification record).
//
// On the wire a level is its raw text: "unverified" (no verification),
// "self_certified" (the user declared it), "identity_verified" (checked
// against an identity document or a phone carrier). Decoding takes exactly
// these texts; any other text, or a value that is not a string, fails the
// decoding of the record that holds it. Pure values; safe on any thread.
#ifndef PLATFORM_SDK_DUDARUV_AUTH_AUTH_LEVEL_H_
#define PLATFORM_SDK_DUDARUV_AUTH_AUTH_LEVEL_H_

#include <optional>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

enum class AuthLevel { unverified, selfCertified, identityVerified };

std::string_view rawValue(AuthLevel level);

// The level whose raw value equals text exactly (case-sensitive); none for
// any other text.
std::optional<AuthLevel> authLevelFromRawValue(std::string_view text);

template <>
struct JsonValueDecoder<AuthLevel> : RawTextDecoder<AuthLevel, &authLevelFromRawValue> {};

template <>
struct JsonValueEncoder<AuthLevel>
    : RawTextEncoder<AuthLevel, static_cast<std::string_view (*)(AuthLevel)>(&rawValue)> {};

}  // namespace quoba

#endif  // PLATFORM_SDK_DUDARUV_AUTH_AUTH_LEVEL_H_
