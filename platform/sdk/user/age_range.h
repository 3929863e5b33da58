// AgeRange: the age bracket of a user as the account record reports it.
//
// On the wire its raw text: "0-9", "10-14", "15-19", "20-29", "30-39",
// "40-49", "50-59", "60-69", "70-79", "80-89", "90+". Decoding takes exactly
// these texts and fails on any other value. Pure values; safe on any thread.
#ifndef PLATFORM_SDK_USER_AGE_RANGE_H_
#define PLATFORM_SDK_USER_AGE_RANGE_H_

#include <optional>
#include <string_view>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

enum class AgeRange {
  age0To9,
  age10To14,
  age15To19,
  age20To29,
  age30To39,
  age40To49,
  age50To59,
  age60To69,
  age70To79,
  age80To89,
  age90Plus,
};

std::string_view rawValue(AgeRange range);
std::optional<AgeRange> ageRangeFromRawValue(std::string_view text);

template <>
struct JsonValueDecoder<AgeRange> : RawTextDecoder<AgeRange, &ageRangeFromRawValue> {};

template <>
struct JsonValueEncoder<AgeRange>
    : RawTextEncoder<AgeRange, static_cast<std::string_view (*)(AgeRange)>(&rawValue)> {};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_AGE_RANGE_H_
