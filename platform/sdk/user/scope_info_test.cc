/*
 * Tests ScopeInfo decoding from reply text. One body with two scopes is checked field by field. A
 * table of bodies then pins the required, optional and lenient rules for the record and its
 * scopes.
 */
#include "platform/sdk/user/scope_info.h"

#include <gtest/gtest.h>

#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba {
namespace {

std::optional<ScopeInfo> decode(const std::string& body) {
  return SdkJSONDecoder::custom().decode<ScopeInfo>(body);
}

TEST(ScopeInfoTest, DecodesTheUsersScopes) {
  // The second scope has no display name and an unknown key. Both must be tolerated, not fail it.
  auto info = decode(R"({"id":42,"scopes":[
      {"id":"friends","display_name":"Friends","agreed":true,"revocable":false},
      {"id":"talk_message","agreed":false,"extra":1}]})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->id, 42);
  ASSERT_TRUE(info->scopes);
  ASSERT_EQ(info->scopes->size(), 2u);
  EXPECT_EQ((*info->scopes)[0].id, "friends");
  EXPECT_EQ((*info->scopes)[0].displayName, "Friends");
  EXPECT_TRUE((*info->scopes)[0].agreed);
  EXPECT_EQ((*info->scopes)[0].revocable, false);
  EXPECT_EQ((*info->scopes)[1].id, "talk_message");
  EXPECT_FALSE((*info->scopes)[1].agreed);
  EXPECT_FALSE((*info->scopes)[1].displayName);
}

TEST(ScopeInfoTest, FieldRules) {
  struct Case {
    const char* body;
    bool decodes;
  };
  // The id must be a JSON integer that fits int64, so text, a fraction or 2^63 fail. Scopes may be
  // absent, null or empty, but not an object. A scope missing id or agreed, or with text for
  // agreed, fails the record. Wrong-kind lenient fields do not.
  const Case cases[] = {
      {R"({"id":1})", true},
      {R"({"id":1,"scopes":null})", true},
      {R"({"id":1,"scopes":[]})", true},
      {R"({"scopes":[]})", false},  // id is required
      {R"({"id":"1"})", false},
      {R"({"id":1.5})", false},
      {R"({"id":9223372036854775808})", false},  // beyond 64 bits
      {R"({"id":1,"scopes":{}})", false},
      {R"({"id":1,"scopes":[{"id":"a"}]})", false},       // agreed is required
      {R"({"id":1,"scopes":[{"agreed":true}]})", false},  // so is the scope id
      {R"({"id":1,"scopes":[{"id":"a","agreed":"yes"}]})", false},
      {R"({"id":1,"scopes":[{"id":"a","agreed":true,"display_name":3,"revocable":"x"}]})", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode(c.body).has_value(), c.decodes) << c.body;
  }
}

}  // namespace
}  // namespace quoba
