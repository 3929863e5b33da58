/*
 * Tests for DudaruvUser. A full reply, including nested account and partner values, must decode
 * and encode back unchanged. Empty or null fields stay empty while an empty object stays present.
 * A wrong value at the top level or inside a nested record fails the whole user. The integer tests
 * cover int64 limits and numbers beyond 64 bits at both levels.
 */
#include "user/dudaruv_user.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/hostile_replies.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using namespace std::chrono;

std::optional<DudaruvUser> decode(const Json& json) {
  return SdkJSONDecoder::customIso8601Date().decode<DudaruvUser>(json.dump());
}

Json fullUser() {
  // "custom_key" in properties is snake_case on purpose: property keys are data and must not be
  // renamed. The negative remainingGroupMsgCount shows counts are not limited to zero or more.
  return Json::parse(R"({
    "id": 42,
    "properties": {"nickname": "Fixture", "custom_key": "v"},
    "quobaAccount": {"email": "a@b.example", "isEmailValid": true},
    "groupUserToken": "group-token",
    "connectedAt": "2024-01-02T03:04:05Z",
    "synchedAt": "2024-02-03T04:05:06.5Z",
    "hasSignedUp": false,
    "forDudaruv": {"uuid": "u-1", "remainingInviteCount": 3, "remainingGroupMsgCount": -2}
  })");
}

TEST(DudaruvUserTest, DecodesEveryFieldAndEncodesItBack) {
  auto user = decode(fullUser());
  ASSERT_TRUE(user);
  EXPECT_EQ(user->id, 42);
  EXPECT_EQ(user->properties,
            (std::map<std::string, std::string>{{"nickname", "Fixture"}, {"custom_key", "v"}}));
  ASSERT_TRUE(user->quobaAccount);
  EXPECT_EQ(user->quobaAccount->email, "a@b.example");
  EXPECT_EQ(user->quobaAccount->isEmailValid, true);
  EXPECT_EQ(user->groupUserToken, "group-token");
  EXPECT_EQ(user->connectedAt, sys_days(2024y / 1 / 2) + 3h + 4min + 5s);
  EXPECT_EQ(user->synchedAt, sys_days(2024y / 2 / 3) + 4h + 5min + 6s + 500ms);
  EXPECT_EQ(user->hasSignedUp, false);
  ASSERT_TRUE(user->forDudaruv);
  EXPECT_EQ(user->forDudaruv->uuid, "u-1");
  EXPECT_EQ(user->forDudaruv->remainingInviteCount, 3);
  EXPECT_EQ(user->forDudaruv->remainingGroupMsgCount, -2);

  // The keys inside "properties" are data: written back exactly, not renamed.
  EXPECT_EQ(encodeRecord(*user, DateRule::Iso8601), fullUser());
}

TEST(DudaruvUserTest, EmptyAndNullFieldsStayEmpty) {
  // "ID" and "has_signed_up_at" name no field, even after the decoder's key rule, so they are
  // ignored like any unknown key.
  for (const Json& json :
       {Json::object(), Json::parse(R"({"id":null,"properties":null,"quobaAccount":null,
           "groupUserToken":null,"connectedAt":null,"synchedAt":null,"hasSignedUp":null,
           "forDudaruv":null,"ID":5,"has_signed_up_at":true})")}) {
    auto user = decode(json);
    ASSERT_TRUE(user) << json.dump();
    EXPECT_FALSE(user->properties);
    EXPECT_EQ(encodeRecord(*user), Json::object());
  }
  // A ForDudaruv with nothing set writes an empty object.
  EXPECT_EQ(encodeRecord(ForDudaruv{}), Json::object());

  // The empty object is an empty map, not an empty field.
  auto empty = decode({{"properties", Json::object()}, {"quobaAccount", Json::object()}});
  ASSERT_TRUE(empty);
  ASSERT_TRUE(empty->properties);
  EXPECT_TRUE(empty->properties->empty());
  EXPECT_TRUE(empty->quobaAccount);
  EXPECT_EQ(encodeRecord(*empty),
            (Json{{"properties", Json::object()}, {"quobaAccount", Json::object()}}));

  // A missing nested record leaves the other fields intact.
  auto partial = decode({{"id", 7}, {"hasSignedUp", true}});
  ASSERT_TRUE(partial);
  EXPECT_FALSE(partial->quobaAccount);
  EXPECT_FALSE(partial->forDudaruv);
  EXPECT_EQ(partial->hasSignedUp, true);
}

TEST(DudaruvUserTest, AWrongValueFailsTheWholeUser) {
  const std::pair<const char*, Json> cases[] = {
      {"id", 1.5},
      {"id", "42"},
      {"id", Json::parse("9223372036854775808")},
      {"properties", {{"a", "b"}, {"count", 1}}},
      {"properties", Json::array({"a"})},
      {"properties", "a=b"},
      {"quobaAccount", {{"isEmailValid", "true"}}},
      {"quobaAccount", "account"},
      {"groupUserToken", 5},
      {"connectedAt", "2024-01-02"},
      {"synchedAt", 0},
      {"hasSignedUp", "false"},
      {"forDudaruv", {{"remainingInviteCount", 1.5}}},
      {"forDudaruv", {{"remainingGroupMsgCount", "3"}}},
      {"forDudaruv", {{"uuid", 1}}},
      {"forDudaruv", Json::array()},
  };
  for (const auto& [key, bad] : cases) {
    Json json = fullUser();
    json[key] = bad;
    EXPECT_FALSE(decode(json)) << key << " = " << bad.dump();
  }
  // The body must be an object at the top: an array holding a valid user, or null, fails.
  EXPECT_FALSE(decode(Json::array({fullUser()})));
  EXPECT_FALSE(decode(nullptr));
}

TEST(DudaruvUserTest, IntegerEdges) {
  // -1 and the int64 extremes are accepted in the top-level id and in the nested counts alike.
  auto user = decode({{"id", -1},
                      {"forDudaruv",
                       {{"remainingInviteCount", std::numeric_limits<std::int64_t>::max()},
                        {"remainingGroupMsgCount", std::numeric_limits<std::int64_t>::min()}}}});
  ASSERT_TRUE(user);
  EXPECT_EQ(user->id, -1);
  EXPECT_EQ(user->forDudaruv->remainingInviteCount, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(user->forDudaruv->remainingGroupMsgCount, std::numeric_limits<std::int64_t>::min());

  // Its integers are optional: one beyond 64 bits fails the user, and
  // nothing else.
  for (const char* number : testing::kNumbersBeyond64Bits) {
    Json huge = fullUser();
    huge["id"] = testing::kRawValueMarker;
    const std::string body = testing::withRawValue(huge, number);
    EXPECT_FALSE(SdkJSONDecoder::customIso8601Date().decode<DudaruvUser>(body)) << number;
    huge = fullUser();
    huge["forDudaruv"]["remainingInviteCount"] = testing::kRawValueMarker;
    EXPECT_FALSE(SdkJSONDecoder::customIso8601Date().decode<DudaruvUser>(
        testing::withRawValue(huge, number)))
        << number;
  }
}

}  // namespace
}  // namespace quoba::dudaruv
