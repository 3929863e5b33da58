// The account enums AgeRange, BirthdayType and Gender: raw values and JSON.
#include <gtest/gtest.h>

#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/user/age_range.h"
#include "platform/sdk/user/birthday_type.h"
#include "platform/sdk/user/gender.h"

namespace quoba {
namespace {

using foundation::Json;

// Reads `value` as E the way a reply body is read: from its JSON text.
template <class E>
std::optional<E> readJson(const Json& value) {
  // Dumping to text makes the decoder parse the value, using the same custom() decoder that
  // UserApi::scopes hands to recordReply.
  return SdkJSONDecoder::custom().decode<E>(value.dump());
}

// Checks each pair three ways: rawValue gives the text, decoding that text gives the value back,
// and the encoder writes the text as a JSON string.
template <class E>
void expectRoundTrip(std::initializer_list<std::pair<E, const char*>> cases) {
  for (const auto& [value, raw] : cases) {
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(readJson<E>(Json(raw)), value) << raw;
    EXPECT_EQ(JsonValueEncoder<E>::write(value, DateRule::Plain), Json(raw));
  }
}

// Each value must fail to decode. The dumped JSON is streamed so a failure names the input.
template <class E>
void expectRefused(std::initializer_list<Json> values) {
  for (const Json& value : values) {
    EXPECT_FALSE(readJson<E>(value)) << value.dump();
  }
}

TEST(AccountEnumsTest, RawValuesRoundTrip) {
  expectRoundTrip<Gender>({{Gender::female, "female"}, {Gender::male, "male"}});
  expectRoundTrip<BirthdayType>({{BirthdayType::solar, "solar"}, {BirthdayType::lunar, "lunar"}});
  expectRoundTrip<AgeRange>({{AgeRange::age0To9, "0-9"},
                             {AgeRange::age10To14, "10-14"},
                             {AgeRange::age15To19, "15-19"},
                             {AgeRange::age20To29, "20-29"},
                             {AgeRange::age30To39, "30-39"},
                             {AgeRange::age40To49, "40-49"},
                             {AgeRange::age50To59, "50-59"},
                             {AgeRange::age60To69, "60-69"},
                             {AgeRange::age70To79, "70-79"},
                             {AgeRange::age80To89, "80-89"},
                             {AgeRange::age90Plus, "90+"}});
}

TEST(AccountEnumsTest, UnknownTextsAndOtherKindsAreRefused) {
  // Matching is exact and text-only: a case difference, an unlisted word, empty text, a number and
  // null all fail.
  expectRefused<Gender>({Json("Female"), Json("other"), Json(""), Json(0), Json(nullptr)});
  expectRefused<BirthdayType>({Json("SOLAR"), Json("moon"), Json(true)});
  // Near misses of a bracket text fail as well as non-string kinds, so no separator or range is
  // ever interpreted.
  expectRefused<AgeRange>({Json("20~29"), Json("20-30"), Json(20), Json::array()});
}

}  // namespace
}  // namespace quoba
