/*
 * Tests Profile decoding from reply text and encoding back. Snake_case keys fill the camelCase
 * fields and unknown keys are ignored. A table pins which bodies decode under the optional and
 * lenient rules.
 */
#include "platform/sdk/user/profile.h"

#include <gtest/gtest.h>

#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba {
namespace {

using foundation::Json;

std::optional<Profile> decode(const std::string& body) {
  return SdkJSONDecoder::custom().decode<Profile>(body);
}

TEST(ProfileTest, DecodesSnakeCaseKeysAndEncodesBack) {
  auto profile = decode(R"({"nickname":"모래곰","thumbnail_image_url":"https://i.example/t.png",
                            "profile_image_url":"https://i.example/p.png","is_default_image":false,
                            "is_default_nickname":true,"unknown":[1]})");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->nickname, "모래곰");
  ASSERT_TRUE(profile->thumbnailImageUrl);
  EXPECT_EQ(profile->thumbnailImageUrl->absoluteString(), "https://i.example/t.png");
  EXPECT_EQ(profile->isDefaultImage, false);
  EXPECT_EQ(profile->isDefaultNickname, true);
  // Encoding writes camelCase keys rather than the snake_case it read, and drops the unknown key.
  EXPECT_EQ(encodeRecord(*profile), Json::parse(R"({"nickname":"모래곰",
      "thumbnailImageUrl":"https://i.example/t.png","profileImageUrl":"https://i.example/p.png",
      "isDefaultImage":false,"isDefaultNickname":true})"));
}

TEST(ProfileTest, FieldRules) {
  struct Case {
    const char* body;
    bool decodes;
  };
  // Null counts as absent for optional fields, but a wrong kind or a number too large for a
  // nickname fails the profile. Lenient URLs absorb bad text, wrong kinds and numbers beyond
  // double or 64-bit range. A body that is not an object never decodes.
  const Case cases[] = {
      {R"({})", true},
      {R"({"nickname":null,"isDefaultImage":null})", true},
      {R"({"nickname":5})", false},  // optional: wrong kind fails
      {R"({"isDefaultImage":"false"})", false},
      {R"({"isDefaultNickname":0})", false},
      {R"({"thumbnailImageUrl":"not a url"})", true},  // lenient: only the picture is lost
      {R"({"profileImageUrl":17})", true},
      {R"({"profileImageUrl":1e400,"thumbnailImageUrl":18446744073709551616})", true},
      {R"({"nickname":99999999999999999999})", false},
      {R"([])", false},
      {R"("profile")", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode(c.body).has_value(), c.decodes) << c.body;
  }
  // The profile survives while only the bad picture is left empty.
  auto lenient = decode(R"({"nickname":"a","thumbnailImageUrl":"not a url"})");
  ASSERT_TRUE(lenient);
  EXPECT_FALSE(lenient->thumbnailImageUrl);
  // A default profile encodes to an empty object, since absent fields are skipped.
  EXPECT_EQ(encodeRecord(Profile{}), Json::object());
}

}  // namespace
}  // namespace quoba
