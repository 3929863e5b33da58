/*
 * Tests for AgeAuthInfo decoding and encoding. A full reply must decode into every field and
 * encode back to the same JSON. Empty, all-null and unknown-key objects must decode to a record
 * that writes nothing. Any single value of the wrong kind, and any body that is not an object,
 * must fail the whole record.
 */
#include "user/age_auth_info.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using namespace std::chrono;

// Decodes through the JSON text with the ISO-8601 date rule, the same decoder the ageAuthInfo()
// call uses.
std::optional<AgeAuthInfo> decode(const Json& json) {
  return SdkJSONDecoder::customIso8601Date().decode<AgeAuthInfo>(json.dump());
}

Json fullInfo() {
  // The level and its code disagree on purpose: each is read on its own.
  return Json::parse(R"({"id": 42, "authLevel": "self_certified", "authLevelCode": 9,
                         "bypassAgeLimit": true, "authenticatedAt": "2023-05-06T07:08:09.125Z",
                         "ciNeedsAgreement": false, "ci": "ci-value"})");
}

TEST(AgeAuthInfoTest, DecodesEveryFieldAndEncodesItBack) {
  auto info = decode(fullInfo());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->id, 42);
  EXPECT_EQ(info->authLevel, AuthLevel::selfCertified);
  EXPECT_EQ(info->authLevelCode, 9);
  EXPECT_EQ(info->bypassAgeLimit, true);
  EXPECT_EQ(info->authenticatedAt, sys_days(2023y / 5 / 6) + 7h + 8min + 9s + 125ms);
  EXPECT_EQ(info->ciNeedsAgreement, false);
  EXPECT_EQ(info->ci, "ci-value");
  // The encoded date must match the fixture text exactly, so ".125Z" has to come back unpadded.
  EXPECT_EQ(encodeRecord(*info, DateRule::Iso8601), fullInfo());
}

TEST(AgeAuthInfoTest, EmptyNullAndUnknownKeys) {
  Json nulls = Json::object();
  const Json full = fullInfo();
  // Builds an object with every known key set to null, taken from the fixture, so a new key is
  // covered automatically.
  for (const auto& [key, value] : full.items()) nulls[key] = nullptr;
  for (const Json& json : {Json::object(), nulls, Json{{"AuthLevel", "x"}, {"level", 1}}}) {
    auto info = decode(json);
    ASSERT_TRUE(info) << json.dump();
    EXPECT_EQ(encodeRecord(*info), Json::object());
  }
}

TEST(AgeAuthInfoTest, AWrongValueFailsTheRecord) {
  // "authLevel" as the number 2 fails even though "authLevelCode" takes numbers: the two keys are
  // read by different rules. The big number is one past the largest int64.
  const std::pair<const char*, Json> cases[] = {
      {"id", 1.5},
      {"id", "42"},
      {"authLevel", "level9"},
      {"authLevel", 2},
      {"authLevelCode", 2.5},
      {"authLevelCode", Json::parse("9223372036854775808")},
      {"bypassAgeLimit", 1},
      {"authenticatedAt", "2023-05-06"},
      {"ciNeedsAgreement", "false"},
      {"ci", false},
  };
  for (const auto& [key, bad] : cases) {
    Json json = fullInfo();
    json[key] = bad;
    EXPECT_FALSE(decode(json)) << key << " = " << bad.dump();
  }
  // A JSON string, not an object, is not a record.
  EXPECT_FALSE(decode("info"));
}

}  // namespace
}  // namespace quoba::dudaruv
