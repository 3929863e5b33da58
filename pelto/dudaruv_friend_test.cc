/*
 * Tests DudaruvFriend decoding and encoding. It covers snake_case keys read into every field, uuid
 * as the only strict key, lenient fields that empty only themselves, a thumbnail kept only as a
 * parsed URL, and relation read as one unit. Page tests show that one entry without uuid fails a
 * whole Friends page. A number beyond 64 bits in one entry of a large generated page empties only
 * that field.
 */
#include "pelto/dudaruv_friend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "pelto/friend_relation.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/pelto/friends.h"
#include "testing/hostile_replies.h"
#include "testing/picker_fixtures.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;

const SdkJSONDecoder kDecoder = SdkJSONDecoder::custom();

std::optional<DudaruvFriend> decodeFriend(const std::string& body) {
  return kDecoder.decode<DudaruvFriend>(body);
}

// The unknown key is ignored rather than failing the entry.
TEST(DudaruvFriendTest, DecodesEveryFieldFromSnakeCaseKeys) {
  auto entry = decodeFriend(R"({
      "id": 1001, "service_user_id": 2001, "uuid": "u-1", "app_registered": true,
      "profile_nickname": "김철수", "profile_thumbnail_image": "https://img.example/p/1.png",
      "pelto_os": "android", "allowed_msg": false,
      "relation": {"pelto": "friend", "vinsa": "N/A"}, "favorite": true, "unknown": [1]})");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->id, 1001);
  EXPECT_EQ(entry->serviceUserId, 2001);
  EXPECT_EQ(entry->uuid, "u-1");
  EXPECT_EQ(entry->appRegistered, true);
  EXPECT_EQ(entry->profileNickname, "김철수");
  ASSERT_TRUE(entry->profileThumbnailImage);
  EXPECT_EQ(entry->profileThumbnailImage->absoluteString(), "https://img.example/p/1.png");
  EXPECT_EQ(entry->peltoOs, "android");
  EXPECT_EQ(entry->allowedMsg, false);
  ASSERT_TRUE(entry->relation);
  EXPECT_EQ(entry->relation->pelto, FriendRelationType::Friend);
  EXPECT_EQ(entry->relation->vinsa, FriendRelationType::NA);
  EXPECT_EQ(entry->favorite, true);
}

// These fail: an empty object, a null or numeric uuid, a bare string instead of an object, and an
// object with other fields but no uuid.
TEST(DudaruvFriendTest, OnlyUuidIsStrict) {
  for (const char* body : {R"({})", R"({"uuid": null})", R"({"uuid": 7})", R"("u-1")",
                           R"({"id": 1, "profile_nickname": "Bob"})"}) {
    EXPECT_FALSE(decodeFriend(body)) << body;
  }
  // Every other field of the wrong kind costs only itself.
  auto entry = decodeFriend(R"({"uuid": "u", "id": "1001", "service_user_id": 1.5,
      "app_registered": "true", "profile_nickname": 5, "pelto_os": false, "allowed_msg": 1,
      "favorite": "true", "relation": "friend", "profile_thumbnail_image": 3,
      "id_overflow": 0})");
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->id);
  EXPECT_FALSE(entry->serviceUserId);
  EXPECT_FALSE(entry->appRegistered);
  EXPECT_FALSE(entry->profileNickname);
  EXPECT_FALSE(entry->peltoOs);
  EXPECT_FALSE(entry->allowedMsg);
  EXPECT_FALSE(entry->favorite);
  EXPECT_FALSE(entry->relation);
  EXPECT_FALSE(entry->profileThumbnailImage);
  // One past the largest signed 64-bit value leaves id empty while the entry still decodes.
  EXPECT_FALSE(decodeFriend(R"({"uuid": "u", "id": 9223372036854775808})")->id);
}

// Null, empty text, text that is not a URL and a number all leave the thumbnail empty. Only a URL
// that parses is kept, query included.
TEST(DudaruvFriendTest, ThumbnailTextBecomesAUrlOnlyWhenItIsOne) {
  struct Case {
    const char* json;
    std::optional<std::string> url;
  };
  for (const Case& c : {
           Case{R"({"uuid": "u"})", std::nullopt},
           Case{R"({"uuid": "u", "profile_thumbnail_image": null})", std::nullopt},
           Case{R"({"uuid": "u", "profile_thumbnail_image": ""})", std::nullopt},
           Case{R"({"uuid": "u", "profile_thumbnail_image": "not a url"})", std::nullopt},
           Case{R"({"uuid": "u", "profile_thumbnail_image": 12})", std::nullopt},
           Case{R"({"uuid": "u", "profile_thumbnail_image": "http://img.example/a.jpg?s=1"})",
                "http://img.example/a.jpg?s=1"},
       }) {
    auto entry = decodeFriend(c.json);
    ASSERT_TRUE(entry) << c.json;
    ASSERT_EQ(entry->profileThumbnailImage.has_value(), c.url.has_value()) << c.json;
    if (c.url) {
      EXPECT_EQ(entry->profileThumbnailImage->absoluteString(), *c.url);
    }
  }
}

// A relation decodes with any subset of its two keys. One unreadable value empties the whole
// relation, while the rest of the entry survives.
TEST(DudaruvFriendTest, RelationFailsAsAWhole) {
  auto half = decodeFriend(R"({"uuid": "u", "relation": {"pelto": "friend"}})");
  ASSERT_TRUE(half && half->relation);
  EXPECT_EQ(half->relation->pelto, FriendRelationType::Friend);
  EXPECT_FALSE(half->relation->vinsa);

  // One unknown relation text loses the valid one beside it, not the entry.
  auto lost = decodeFriend(
      R"({"uuid": "u", "favorite": true, "relation": {"pelto": "buddy", "vinsa": "friend"}})");
  ASSERT_TRUE(lost);
  EXPECT_FALSE(lost->relation);
  EXPECT_EQ(lost->favorite, true);

  // Decoded on its own, a relation with only a null key is empty, and a non-text value fails it.
  // Inside a DudaruvFriend that failure only empties the relation field.
  auto empty = kDecoder.decode<FriendRelation>(R"({"vinsa": null})");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->pelto);
  EXPECT_FALSE(empty->vinsa);
  EXPECT_FALSE(kDecoder.decode<FriendRelation>(R"({"pelto": 1})"));
}

// The empty thumbnail text was dropped during decoding, so only uuid is written.
TEST(DudaruvFriendTest, EncodesOnlyWhatIsSet) {
  auto bare = decodeFriend(R"({"uuid": "u-1", "profile_thumbnail_image": ""})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(encodeRecord(*bare), Json::parse(R"({"uuid": "u-1"})"));

  auto full =
      decodeFriend(R"({"uuid": "u", "id": 3, "profile_thumbnail_image": "https://i.example/x",
      "relation": {"vinsa": "no_friend"}, "favorite": false})");
  ASSERT_TRUE(full);
  EXPECT_EQ(encodeRecord(*full), Json::parse(R"({"uuid": "u", "id": 3,
      "profileThumbnailImage": "https://i.example/x", "relation": {"vinsa": "no_friend"},
      "favorite": false})"));
  // NA encodes as its wire text N/A, and the unset vinsa is omitted.
  EXPECT_EQ(encodeRecord(FriendRelation{FriendRelationType::NA, std::nullopt}),
            Json::parse(R"({"pelto": "N/A"})"));

  // A copy of the decoded entry with one field that cannot be written. encodeRecord then yields
  // nothing at all, not a partial record.
  DudaruvFriend broken = *bare;
  broken.profileNickname = std::string("\xC3\x28");  // not UTF-8: cannot be written
  EXPECT_FALSE(encodeRecord(broken));
}

// A lenient id given as text keeps the first page valid; the entry without uuid fails the second
// page.
TEST(DudaruvFriendTest, APageWithOneEntryWithoutUuidFails) {
  EXPECT_TRUE(kDecoder.decode<Friends<DudaruvFriend>>(
      R"({"total_count": 2, "elements": [{"uuid": "a"}, {"uuid": "b", "id": "x"}]})"));
  EXPECT_FALSE(kDecoder.decode<Friends<DudaruvFriend>>(
      R"({"total_count": 2, "elements": [{"uuid": "a"}, {"id": 2}]})"));
}

// An out-of-range number must empty only the field it sits in, both in a lone entry and deep
// inside a large page.
TEST(DudaruvFriendTest, ANumberBeyond64BitsEmptiesOnlyItsField) {
  constexpr int kCount = 10'000;
  constexpr int kOdd = 4321;
  for (const char* number : testing::kNumbersBeyond64Bits) {
    SCOPED_TRACE(number);
    // Marks the numeric id and the text nickname: both end up empty, while the unmarked
    // service_user_id keeps its 5.
    auto alone =
        decodeFriend(testing::withRawValue(Json{{"uuid", "u"},
                                                {"id", testing::kRawValueMarker},
                                                {"service_user_id", 5},
                                                {"profile_nickname", testing::kRawValueMarker}},
                                           number));
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->id);
    EXPECT_FALSE(alone->profileNickname);
    EXPECT_EQ(alone->serviceUserId, 5);

    // Only the entry at index kOdd gets the marker in its id; its uuid and nickname must still
    // match the generated values.
    Json friends = testing::generatedFriends(kCount, 7);
    friends[kOdd]["id"] = testing::kRawValueMarker;
    auto page = kDecoder.decode<Friends<DudaruvFriend>>(
        testing::withRawValue(Json{{"total_count", kCount}, {"elements", friends}}, number));
    ASSERT_TRUE(page && page->elements);
    ASSERT_EQ(page->elements->size(), static_cast<std::size_t>(kCount));
    const DudaruvFriend& odd = (*page->elements)[kOdd];
    EXPECT_FALSE(odd.id);
    EXPECT_EQ(odd.uuid, friends[kOdd]["uuid"].get<std::string>());
    EXPECT_EQ(odd.profileNickname, friends[kOdd]["profile_nickname"].get<std::string>());
    // The next entry keeps its generated id, so the loss stays with the one marked entry.
    EXPECT_EQ((*page->elements)[kOdd + 1].id, friends[kOdd + 1]["id"].get<std::int64_t>());
  }
}

}  // namespace
}  // namespace quoba::dudaruv
