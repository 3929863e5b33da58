// Decoding and encoding of the friends reply and the consent-scopes reply.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_friend.h"
#include "friend/api/picker_user_scope.h"
#include "friend/api/picker_users.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/hostile_replies.h"
#include "testing/picker_fixtures.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;

// Dumps the JSON to text and decodes it with the custom SdkJSONDecoder, so each test reads a value
// the way a reply text is read.
template <class T>
std::optional<T> decode(const Json& json) {
  return SdkJSONDecoder::custom().decode<T>(json.dump());
}

// A friend with every known key set, plus "someNewKey" holding an array. Decoding must skip that
// key and encoding must not write it back.
Json fullFriend() {
  return Json{{"id", 1001},
              {"serviceUserId", 9001},
              {"uuid", "fx-uuid-1"},
              {"appRegistered", true},
              {"profileNickname", "김민지"},
              {"profileThumbnailImage", "https://img.example/p/1001.png"},
              {"peltoOs", "ios"},
              {"allowedMsg", false},
              {"relation", {{"pelto", "friend"}, {"vinsa", "N/A"}}},
              {"favorite", true},
              {"ageFiltered", false},
              {"someNewKey", {1, 2}}};
}

// Wraps friend elements in a users reply. totalCount 2 and favoriteCount 1 stay fixed whatever the
// number of elements, and "me" has only a uuid and an id.
Json usersReply(Json elements) {
  return Json{
      {"displayAllProfile", false},
      {"me", {{"uuid", "me-uuid"}, {"id", 1}}},
      {"friends", {{"elements", std::move(elements)}, {"totalCount", 2}, {"favoriteCount", 1}}}};
}

TEST(PickerFriendTest, DecodesEveryFieldAndIgnoresUnknownKeys) {
  auto decoded = decode<PickerFriend>(fullFriend());
  ASSERT_TRUE(decoded);
  const PickerFriend& f = *decoded;
  EXPECT_EQ(f.id, 1001);
  EXPECT_EQ(f.serviceUserId, 9001);
  EXPECT_EQ(f.uuid, "fx-uuid-1");
  EXPECT_EQ(f.appRegistered, true);
  // The non-ASCII nickname must come back unchanged.
  EXPECT_EQ(f.profileNickname, "김민지");
  ASSERT_TRUE(f.profileThumbnailImage);
  // The thumbnail is kept as a parsed URL, and absoluteString gives the original text back.
  EXPECT_EQ(f.profileThumbnailImage->absoluteString(), "https://img.example/p/1001.png");
  EXPECT_EQ(f.peltoOs, "ios");
  EXPECT_EQ(f.allowedMsg, false);
  ASSERT_TRUE(f.relation);
  EXPECT_EQ(f.relation->pelto, PickerFriendRelationType::Friend);
  EXPECT_EQ(f.relation->vinsa, PickerFriendRelationType::NA);
  EXPECT_EQ(f.favorite, true);
  EXPECT_EQ(f.ageFiltered, false);
}

TEST(PickerFriendTest, AFriendWithOnlyAUuidDecodes) {
  auto decoded = decode<PickerFriend>(Json{{"uuid", "u"}});
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->uuid, "u");
  // When only uuid is present, every optional field stays empty rather than taking a default.
  EXPECT_FALSE(decoded->id || decoded->serviceUserId || decoded->appRegistered ||
               decoded->profileNickname || decoded->profileThumbnailImage || decoded->peltoOs ||
               decoded->allowedMsg || decoded->relation || decoded->favorite ||
               decoded->ageFiltered);
}

// Lenient fields: a wrong value empties only that field, converting nothing.
TEST(PickerFriendTest, AWrongValueEmptiesOnlyItsField) {
  // Each case puts one wrong value into the full friend: a number as text, a fraction, 2^64−1
  // (beyond int64), null, a boolean for a number, 1 for a boolean, an empty or relative URL, and
  // relations that are text or hold an unknown text or a number.
  const struct {
    const char* key;
    Json value;
  } kCases[] = {
      {"id", "1001"},
      {"id", 10.5},
      {"id", 18446744073709551615u},
      {"id", nullptr},
      {"serviceUserId", true},
      {"appRegistered", "true"},
      {"appRegistered", 1},
      {"profileNickname", 42},
      {"profileThumbnailImage", ""},
      {"profileThumbnailImage", 42},
      {"profileThumbnailImage", "not a url"},
      {"profileThumbnailImage", "/relative/path.png"},
      {"peltoOs", Json::array({"ios"})},
      {"allowedMsg", "no"},
      {"relation", "friend"},
      {"relation", {{"pelto", "friend"}, {"vinsa", "Friend"}}},
      {"relation", {{"pelto", 1}}},
      {"favorite", 0},
      {"ageFiltered", Json::object()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    // The fixture is rebuilt for each case so that one change never leaks into the next.
    Json json = fullFriend();
    json[c.key] = c.value;
    auto decoded = decode<PickerFriend>(json);
    ASSERT_TRUE(decoded);
    // Encoding the decoded friend shows which fields survived, since encoding skips empty ones.
    Json back = *encodeRecord(*decoded);
    EXPECT_FALSE(back.contains(c.key));
    // Every other field survived.
    Json expected = fullFriend();
    // The expected JSON is the fixture without the changed key and without the unknown key that
    // decoding dropped.
    expected.erase(c.key);
    expected.erase("someNewKey");
    EXPECT_EQ(back, expected);
  }
}

TEST(PickerFriendTest, ANumberBeyond64BitsEmptiesOnlyItsField) {
  constexpr int kCount = 10'000;
  constexpr int kOdd = 4321;
  // Each number from kNumbersBeyond64Bits goes through withRawValue at the marker positions. Both
  // id and the boolean ageFiltered must come out empty, while serviceUserId and uuid keep their
  // values.
  for (const char* number : testing::kNumbersBeyond64Bits) {
    SCOPED_TRACE(number);
    Json friendJson = fullFriend();
    friendJson["id"] = testing::kRawValueMarker;
    friendJson["ageFiltered"] = testing::kRawValueMarker;
    auto alone =
        SdkJSONDecoder::custom().decode<PickerFriend>(testing::withRawValue(friendJson, number));
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->id);
    EXPECT_FALSE(alone->ageFiltered);
    EXPECT_EQ(alone->serviceUserId, 9001);
    EXPECT_EQ(alone->uuid, "fx-uuid-1");

    // A 10,000-friend page has the marker only in friend 4321. This checks that one oversized id
    // empties just that id: the page keeps all 10,000 friends and friend 4320 keeps its id.
    Json friends = testing::generatedFriends(kCount, 7);
    friends[kOdd]["id"] = testing::kRawValueMarker;
    Json reply = testing::pickerFriendsReply(friends);
    auto page = SdkJSONDecoder::custom().decode<PickerUsers>(testing::withRawValue(reply, number));
    ASSERT_TRUE(page && page->friends && page->friends->elements);
    ASSERT_EQ(page->friends->elements->size(), static_cast<std::size_t>(kCount));
    const PickerFriend& odd = (*page->friends->elements)[kOdd];
    EXPECT_FALSE(odd.id);
    EXPECT_EQ(odd.uuid, friends[kOdd]["uuid"].get<std::string>());
    EXPECT_EQ((*page->friends->elements)[kOdd - 1].id, friends[kOdd - 1]["id"].get<std::int64_t>());
    // The page's own counts are strict.
    reply["friends"]["total_count"] = testing::kRawValueMarker;
    EXPECT_FALSE(
        SdkJSONDecoder::custom().decode<PickerUsers>(testing::withRawValue(reply, number)));
  }
}

TEST(PickerFriendTest, RelationWithOneServiceKeepsIt) {
  // A relation with only the pelto key still decodes, and the missing vinsa is left empty. A wrong
  // vinsa value, by contrast, empties the whole relation.
  auto decoded = decode<PickerFriend>(Json{{"uuid", "u"}, {"relation", {{"pelto", "friend"}}}});
  ASSERT_TRUE(decoded && decoded->relation);
  EXPECT_EQ(decoded->relation->pelto, PickerFriendRelationType::Friend);
  EXPECT_EQ(decoded->relation->vinsa, std::nullopt);
}

TEST(PickerFriendTest, AFriendWithoutAUsableUuidFailsTheWholeReply) {
  // Json() stands for a missing uuid, so that key is erased. 7 and an empty array are values of
  // the wrong kind.
  for (const Json& uuid : {Json(), Json(7), Json(Json::array())}) {
    SCOPED_TRACE(uuid.dump());
    Json bad = fullFriend();
    if (uuid.is_null()) {
      bad.erase("uuid");
    } else {
      bad["uuid"] = uuid;
    }
    EXPECT_FALSE(decode<PickerFriend>(bad));
    // The bad friend is placed after a good one and still fails the whole users reply, so one
    // element is never dropped on its own.
    EXPECT_FALSE(decode<PickerUsers>(usersReply({fullFriend(), bad})));
  }
  Json nullUuid = fullFriend();
  nullUuid["uuid"] = nullptr;
  // An explicit null uuid fails as well, and so does "me" without a uuid, since me needs its uuid
  // just as a friend does.
  EXPECT_FALSE(decode<PickerUsers>(usersReply({nullUuid})));
  Json badMe = usersReply({fullFriend()});
  badMe["me"].erase("uuid");
  EXPECT_FALSE(decode<PickerUsers>(badMe));
}

TEST(PickerUsersTest, DecodesTheReplyWithItsPage) {
  Json reply = usersReply({fullFriend(), {{"uuid", "fx-uuid-2"}}});
  // The after URL is read back through its params, giving "2" for offset.
  reply["friends"]["after_url"] = "https://api.example/v1/friends/sdk?offset=2";
  auto users = decode<PickerUsers>(reply);
  ASSERT_TRUE(users);
  EXPECT_EQ(users->displayAllProfile, false);
  ASSERT_TRUE(users->me);
  EXPECT_EQ(users->me->uuid, "me-uuid");
  ASSERT_TRUE(users->friends && users->friends->elements);
  EXPECT_EQ(users->friends->elements->size(), 2u);
  EXPECT_EQ((*users->friends->elements)[1].uuid, "fx-uuid-2");
  EXPECT_EQ(users->friends->totalCount, 2);
  EXPECT_EQ(users->friends->favoriteCount, 1);
  EXPECT_FALSE(users->friends->beforeUrl);
  ASSERT_TRUE(users->friends->afterUrl);
  EXPECT_EQ(users->friends->afterUrl->params()->at("offset"), "2");
}

TEST(PickerUsersTest, OptionalPartsMayBeAbsentButNotMistyped) {
  // An empty object decodes, leaving displayAllProfile, me and friends all empty.
  auto empty = decode<PickerUsers>(Json::object());
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->displayAllProfile || empty->me || empty->friends);

  // A page without elements and a null me still decode. Only mistyped values or missing required
  // counts fail.
  Json noElements = usersReply({});
  noElements["friends"].erase("elements");
  noElements["me"] = nullptr;
  auto page = decode<PickerUsers>(noElements);
  ASSERT_TRUE(page && page->friends);
  EXPECT_FALSE(page->friends->elements);
  EXPECT_FALSE(page->me);

  const struct {
    const char* what;
    Json reply;
  } kFailing[] = {
      {"displayAllProfile as text",
       [] {
         Json r = usersReply({});
         r["displayAllProfile"] = "true";
         return r;
       }()},
      {"no favoriteCount",
       [] {
         Json r = usersReply({});
         r["friends"].erase("favoriteCount");
         return r;
       }()},
      {"totalCount null",
       [] {
         Json r = usersReply({});
         r["friends"]["totalCount"] = nullptr;
         return r;
       }()},
      {"totalCount as text",
       [] {
         Json r = usersReply({});
         r["friends"]["totalCount"] = "2";
         return r;
       }()},
      {"elements not a list",
       [] {
         Json r = usersReply({});
         r["friends"]["elements"] = fullFriend();
         return r;
       }()},
      {"afterUrl not a URL",
       [] {
         Json r = usersReply({});
         r["friends"]["afterUrl"] = "next page";
         return r;
       }()},
      {"me not an object",
       [] {
         Json r = usersReply({});
         r["me"] = "me-uuid";
         return r;
       }()},
      {"not an object", Json::array()},
  };
  for (const auto& c : kFailing) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(decode<PickerUsers>(c.reply));
  }
}

TEST(PickerUsersTest, EncodingLeavesOutWhatIsNotSet) {
  // An empty thumbnail text is dropped during decoding, so encoding writes only the uuid.
  auto decoded = decode<PickerFriend>(Json{{"uuid", "u"}, {"profileThumbnailImage", ""}});
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*encodeRecord(*decoded), (Json{{"uuid", "u"}}));

  auto users = decode<PickerUsers>(usersReply({fullFriend()}));
  ASSERT_TRUE(users);
  const Json encoded = *encodeRecord(*users);
  // The thumbnail is written back as its URL text, and the relation with its raw texts rather than
  // its case names.
  EXPECT_EQ(encoded["friends"]["elements"][0]["profileThumbnailImage"],
            "https://img.example/p/1001.png");
  EXPECT_EQ(encoded["friends"]["elements"][0]["relation"],
            (Json{{"pelto", "friend"}, {"vinsa", "N/A"}}));
  // Decoding the encoded reply and encoding it again must give identical JSON, so the round trip
  // is stable.
  auto again = decode<PickerUsers>(encoded);
  ASSERT_TRUE(again);
  EXPECT_EQ(*encodeRecord(*again), encoded);
}

TEST(PickerUserScopeTest, EveryKeyIsRequiredAndOneBadElementFailsTheReply) {
  // PickerUserScope reads a number id and booleans for the two profile keys; every key is required
  // and must have its type.
  const Json good = {{"id", 1001}, {"profileNickname", true}, {"profileImage", false}};
  auto scopes = decode<std::vector<PickerUserScope>>(
      Json::array({good, {{"id", 1002}, {"profileNickname", false}, {"profileImage", true}}}));
  ASSERT_TRUE(scopes);
  ASSERT_EQ(scopes->size(), 2u);
  EXPECT_EQ((*scopes)[0].id, 1001);
  EXPECT_TRUE((*scopes)[0].profileNickname);
  EXPECT_FALSE((*scopes)[0].profileImage);
  EXPECT_EQ((*scopes)[1].id, 1002);

  // An empty list is a valid reply and decodes to an empty vector.
  auto none = decode<std::vector<PickerUserScope>>(Json::array());
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  const struct {
    const char* key;
    Json value;  // null: the key is left out
  } kBad[] = {
      {"profileImage", nullptr}, {"id", "1001"}, {"id", nullptr}, {"profileNickname", 1},
      {"profileImage", "false"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    Json bad = good;
    // A null value in kBad means the key is removed, so an explicit null id is tested separately
    // below.
    if (c.value.is_null()) {
      bad.erase(c.key);
    } else {
      bad[c.key] = c.value;
    }
    // The bad element comes second, after a good one, so a single bad scope fails the whole list.
    EXPECT_FALSE(decode<std::vector<PickerUserScope>>(Json::array({good, bad})));
  }
  Json nullId = good;
  nullId["id"] = nullptr;
  EXPECT_FALSE(decode<std::vector<PickerUserScope>>(Json::array({nullId})));
  EXPECT_FALSE(decode<std::vector<PickerUserScope>>(good));  // an object, not a list
}

}  // namespace
}  // namespace quoba::dudaruv
