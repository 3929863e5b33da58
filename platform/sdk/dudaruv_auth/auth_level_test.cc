#include "platform/sdk/dudaruv_auth/auth_level.h"

#include <gtest/gtest.h>

#include "platform/foundation/json.h"

namespace quoba {
namespace {

using foundation::Json;

TEST(AuthLevelTest, RawValuesRoundTrip) {
  for (AuthLevel level :
       {AuthLevel::unverified, AuthLevel::selfCertified, AuthLevel::identityVerified}) {
    EXPECT_EQ(authLevelFromRawValue(rawValue(level)), level);
    EXPECT_EQ(JsonValueEncoder<AuthLevel>::write(level, DateRule::Plain), Json(rawValue(level)));
  }
  EXPECT_EQ(rawValue(AuthLevel::selfCertified), "self_certified");
}

TEST(AuthLevelTest, DecodesOnlyItsOwnTexts) {
  const DecodeContext context;
  EXPECT_EQ(JsonValueDecoder<AuthLevel>::read(Json("identity_verified"), context),
            AuthLevel::identityVerified);
  for (const Json& bad : {Json("Unverified"), Json(""), Json("selfCertified"), Json("level2"),
                          Json(1), Json(true), Json::array(), Json::object()}) {
    EXPECT_FALSE(JsonValueDecoder<AuthLevel>::read(bad, context)) << bad.dump();
  }
}

}  // namespace
}  // namespace quoba
