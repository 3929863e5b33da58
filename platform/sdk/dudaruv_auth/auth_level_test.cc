/*
 * Checks that each level's raw text round-trips through rawValue, authLevelFromRawValue and the
 * JSON encoder, and that decoding accepts only those exact texts.
 */
#include "platform/sdk/dudaruv_auth/auth_level.h"

#include <gtest/gtest.h>

#include "platform/foundation/json.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba {
namespace {

using foundation::Json;

// Reads `value` as E the way a reply body is read: from its JSON text.
template <class E>
std::optional<E> readJson(const Json& value) {
  // Going through dump() and the SDK decoder exercises the same text path that a reply body takes.
  return SdkJSONDecoder::custom().decode<E>(value.dump());
}

TEST(AuthLevelTest, RawValuesRoundTrip) {
  for (AuthLevel level :
       {AuthLevel::unverified, AuthLevel::selfCertified, AuthLevel::identityVerified}) {
    EXPECT_EQ(authLevelFromRawValue(rawValue(level)), level);
    EXPECT_EQ(JsonValueEncoder<AuthLevel>::write(level, DateRule::Plain), Json(rawValue(level)));
  }
  EXPECT_EQ(rawValue(AuthLevel::selfCertified), "self_certified");
}

TEST(AuthLevelTest, DecodesOnlyItsOwnTexts) {
  EXPECT_EQ(readJson<AuthLevel>(Json("identity_verified")), AuthLevel::identityVerified);
  // Wrong case, empty text, the camelCase enumerator name, an unknown text, and numbers, booleans,
  // arrays and objects must all fail to decode.
  for (const Json& bad : {Json("Unverified"), Json(""), Json("selfCertified"), Json("level2"),
                          Json(1), Json(true), Json::array(), Json::object()}) {
    EXPECT_FALSE(readJson<AuthLevel>(bad)) << bad.dump();
  }
}

}  // namespace
}  // namespace quoba
