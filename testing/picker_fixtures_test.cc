// The picker routes of the fake server, called over HTTP through the SDK's
// plain request function: server-side filters and limits, refused
// parameters, credentials, and the generator.
#include "testing/picker_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/urls.h"
#include "testing/picture_fixtures.h"
#include "testing/platform_server_test_support.h"

namespace quoba::testing {
namespace {

using foundation::Json;
using foundation::MainQueue;

struct Reply {
  int status = 0;
  Json body;  // null when the reply had none
  std::optional<std::string> message;
};

std::vector<std::string> uuidsOf(const Json& elements) {
  std::vector<std::string> uuids;
  for (const Json& entry : elements) uuids.push_back(entry.at("uuid").get<std::string>());
  return uuids;
}

std::vector<std::int64_t> idsOf(const Json& elements) {
  std::vector<std::int64_t> ids;
  for (const Json& entry : elements) ids.push_back(entry.at("id").get<std::int64_t>());
  return ids;
}

class PickerRoutesTest : public PlatformServerTest {
 protected:
  Reply get(const std::string& path, const Json& parameters, const std::string& authorization) {
    std::optional<Reply> reply;
    API::responseData(HttpMethod::GET, Urls::compose(path), parameters,
                      Headers{{"Authorization", authorization}}, SessionType::Api, ApiType::QApi,
                      false,
                      [&reply](std::optional<HttpResponse> response,
                               std::optional<foundation::Data> body, Error error) {
                        Reply out;
                        out.status = response ? response->statusCode : 0;
                        if (body) out.body = Json::parse(*body);
                        if (error) out.message = error->message();
                        reply = std::move(out);
                      });
    EXPECT_TRUE(MainQueue::shared().runUntil([&] { return reply.has_value(); }));
    return reply.value_or(Reply{});
  }
  Reply getAsUser(const std::string& path, const Json& parameters) {
    return get(path, parameters, "Bearer " + credentials_.accessToken);
  }
  Reply getAsApp(const std::string& path, const Json& parameters) {
    return get(path, parameters, "QuobaAK " + credentials_.appKey);
  }
};

// The expected pages and counts follow from the fixture table: the default type is "pelto", so 14
// and 17 drop out and favourites are 01, 02, 10 and 12 (4); "vinsa" keeps 02, 14 and 17, two of
// them favourites; "invitable" with "peltovinsa" keeps the unregistered 10, 11 and 17, with only
// 10 a favourite.
TEST_F(PickerRoutesTest, FriendFiltersAndLimitApplyOnTheServer) {
  const std::vector<std::string> messenger = {"pk-01", "pk-02", "pk-03", "pk-04", "pk-05",
                                              "pk-06", "pk-07", "pk-08", "pk-09", "pk-10",
                                              "pk-11", "pk-12", "pk-13", "pk-15", "pk-16"};
  // Built in fixture order, which is also reply order, so it is the expected page when every
  // friend passes the filters.
  std::vector<std::string> everyone;
  for (const PickerFriendFixture& fixture : pickerFriendFixtures()) {
    everyone.push_back(fixture.wire.at("uuid").get<std::string>());
  }
  struct Case {
    Json parameters;
    std::vector<std::string> uuids;
    std::int64_t total;
    std::int64_t favorites;
  };
  // With "limit" 3 the page holds only the first three friends, but the counts stay 15 and 4
  // because they count everything the filters kept, not what the page shows.
  const std::vector<Case> cases = {
      {Json::object(), messenger, 15, 4},
      {{{"friend_type", "pelto"}, {"friend_filter", "none"}, {"friend_order", "age"}},
       messenger,
       15,
       4},
      {{{"friend_type", "vinsa"}}, {"pk-02", "pk-14", "pk-17"}, 3, 2},
      {{{"friend_type", "peltovinsa"}, {"friend_filter", "invitable"}},
       {"pk-10", "pk-11", "pk-17"},
       3,
       1},
      {{{"friend_filter", "registered"}},
       {"pk-01", "pk-02", "pk-03", "pk-04", "pk-05", "pk-06", "pk-07", "pk-08", "pk-09", "pk-12",
        "pk-13", "pk-15", "pk-16"},
       13,
       3},
      {{{"country_codes", "JP,FR"}}, {"pk-05", "pk-06", "pk-13"}, 3, 0},
      {{{"country_codes", ""}}, messenger, 15, 4},
      {{{"limit", 3}}, {"pk-01", "pk-02", "pk-03"}, 15, 4},
      {{{"friend_type", "peltovinsa"}, {"limit", 10000}}, everyone, 17, 5},
  };
  // SCOPED_TRACE prints each case's parameters beside any failure, so a failing row can be found
  // among the cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters.dump());
    Reply reply = getAsUser("/v1/friends/sdk", c.parameters);
    ASSERT_EQ(reply.status, 200) << reply.message.value_or("");
    // Every friends reply carries the same "me" entry and a false "display_all_profile", whatever
    // the filters.
    EXPECT_EQ(reply.body.at("display_all_profile"), false);
    EXPECT_EQ(reply.body.at("me").at("uuid"), "pk-me");
    const Json& page = reply.body.at("friends");
    EXPECT_EQ(uuidsOf(page.at("elements")), c.uuids);
    EXPECT_EQ(page.at("total_count"), c.total);
    EXPECT_EQ(page.at("favorite_count"), c.favorites);
  }
}

TEST_F(PickerRoutesTest, ChatFiltersAndLimitApplyOnTheServer) {
  struct Case {
    Json parameters;
    std::vector<std::int64_t> ids;
    std::int64_t total;
  };
  const std::vector<std::int64_t> all = {701, 702, 703, 704, 705, 706, 707, 708};
  // "open,direct" is a union of kinds, and the ids come back in fixture order (701, 702, 706,
  // 707), not in the order the kinds were listed.
  const std::vector<Case> cases = {
      {Json::object(), all, 8},
      {{{"filter", ""}}, all, 8},
      {{{"filter", "direct"}}, {701, 702}, 2},
      {{{"filter", "multi"}}, {703, 704, 705, 708}, 4},
      {{{"filter", "regular"}}, {701, 702, 703, 704, 705, 708}, 6},
      {{{"filter", "open,direct"}}, {701, 702, 706, 707}, 4},
      {{{"filter", "regular"}, {"limit", 2}}, {701, 702}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters.dump());
    Reply reply = getAsUser("/v1/api/pelto/chat/list/sdk", c.parameters);
    ASSERT_EQ(reply.status, 200) << reply.message.value_or("");
    EXPECT_EQ(idsOf(reply.body.at("elements")), c.ids);
    EXPECT_EQ(reply.body.at("total_count"), c.total);
  }
}

// Checks that the members route hands back each fixture unchanged except for picture hosts, and
// that the consent route keeps request order.
TEST_F(PickerRoutesTest, MembersAndConsentsComeFromTheFixtures) {
  for (std::int64_t chatId : {701, 702, 703, 704, 705, 706, 707, 708}) {
    Reply reply = getAsUser("/v1/api/pelto/members/sdk", {{"chat_id", chatId}});
    ASSERT_EQ(reply.status, 200) << chatId;
    // The fixture, with its picture URLs on this server.
    EXPECT_EQ(reply.body,
              Json::parse(servedPictureUrls(pickerChatMembersFixture(chatId).dump(), server_)));
  }
  // The id goes as the string "703" here, which the route takes the same as the integer 703 used
  // in the loop above.
  Reply family = getAsUser("/v1/api/pelto/members/sdk", {{"chat_id", "703"}});
  EXPECT_EQ(family.body.at("display_all_profile"), true);
  EXPECT_EQ(family.body.at("chat_members").at("display_all_profile"), false);
  EXPECT_EQ(uuidsOf(family.body.at("chat_members").at("members")),
            (std::vector<std::string>{"pk-me", "pk-01", "pk-03", "pm-90", "pk-10"}));

  // 4242 has no consent fixture and is left out; the other three come back in request order (1004,
  // 1001, 1003), not in id order.
  Reply scopes = getAsApp("/v2/user/scopes/sdk", {{"scope_group", "chat_member"},
                                                  {"target_ids", "[1004,4242,1001,1003]"}});
  ASSERT_EQ(scopes.status, 200);
  EXPECT_EQ(scopes.body, Json::parse(R"([
      {"id":1004,"profile_nickname":false,"profile_image":true},
      {"id":1001,"profile_nickname":true,"profile_image":true},
      {"id":1003,"profile_nickname":false,"profile_image":false}])"));
  // An empty id list is a valid request and gets an empty array, not a 400.
  EXPECT_EQ(getAsApp("/v2/user/scopes/sdk", {{"scope_group", "friend"}, {"target_ids", "[]"}}).body,
            Json::array());
}

TEST_F(PickerRoutesTest, RefusedParametersAreBadRequests) {
  struct Case {
    std::string path;
    Json parameters;
    std::string message;
  };
  const std::string friends = "/v1/friends/sdk";
  const std::string chats = "/v1/api/pelto/chat/list/sdk";
  const std::string members = "/v1/api/pelto/members/sdk";
  // Values are case-sensitive ("Pelto", "kr"); limits 0 and 10001 sit just outside 1 to 10000;
  // "KR,,JP" and "regular," fail on an empty item; chat_id 0 is well formed but is no chat of the
  // fixture, so it gets a different message.
  const std::vector<Case> cases = {
      {friends, {{"friend_order", "name"}}, "invalid friend_order"},
      {friends, {{"friend_type", "Pelto"}}, "invalid friend_type"},
      {friends, {{"friend_filter", "all"}}, "invalid friend_filter"},
      {friends, {{"limit", 0}}, "invalid limit"},
      {friends, {{"limit", 10001}}, "invalid limit"},
      {friends, {{"limit", "ten"}}, "invalid limit"},
      {friends, {{"country_codes", "KR,,JP"}}, "invalid country_codes"},
      {friends, {{"country_codes", "KOR"}}, "invalid country_codes"},
      {friends, {{"country_codes", "kr"}}, "invalid country_codes"},
      {chats, {{"filter", "group"}}, "invalid filter"},
      {chats, {{"filter", "regular,"}}, "invalid filter"},
      {chats, {{"limit", -1}}, "invalid limit"},
      {members, Json::object(), "invalid chat_id"},
      {members, {{"chat_id", "7O1"}}, "invalid chat_id"},
      {members, {{"chat_id", 0}}, "not a member of this chat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.parameters.dump());
    Reply reply = getAsUser(c.path, c.parameters);
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.message, c.message);
  }
  // The scope route refuses a capitalised group, a missing group or ids, ids that are not a JSON
  // array, and an array of strings; only the status is checked for these.
  for (const Json& parameters :
       {Json{{"scope_group", "Friend"}, {"target_ids", "[1]"}}, Json{{"target_ids", "[1]"}},
        Json{{"scope_group", "friend"}, {"target_ids", "1,2"}},
        Json{{"scope_group", "friend"}, {"target_ids", R"(["1001"])"}},
        Json{{"scope_group", "friend"}}}) {
    SCOPED_TRACE(parameters.dump());
    EXPECT_EQ(getAsApp("/v2/user/scopes/sdk", parameters).status, 400);
  }
}

// Sends the app key to user routes and a bearer token to the app-key route, expecting 401 either
// way.
TEST_F(PickerRoutesTest, EachRouteWantsItsOwnCredentials) {
  for (const std::string path :
       {"/v1/friends/sdk", "/v1/api/pelto/chat/list/sdk", "/v1/api/pelto/members/sdk"}) {
    SCOPED_TRACE(path);
    // "chat_id" goes to all three routes so the members route has a valid request apart from its
    // credentials; the other two ignore the unknown parameter.
    Reply asApp = getAsApp(path, {{"chat_id", 701}});
    EXPECT_EQ(asApp.status, 401);
    EXPECT_EQ(asApp.message, "this access token does not exist");
    EXPECT_EQ(get(path, {{"chat_id", 701}}, "Bearer wrong").status, 401);
  }
  // A valid user token on the app-key route is still refused, with the app-key message, not the
  // token one.
  Reply asUser =
      getAsUser("/v2/user/scopes/sdk", {{"scope_group", "friend"}, {"target_ids", "[1]"}});
  EXPECT_EQ(asUser.status, 401);
  EXPECT_EQ(asUser.message, "invalid app key");
}

// Checks that generatedFriends depends only on its seed, and that its output varies enough to
// exercise sorting, grouping and filtering.
TEST(GeneratedFriendsTest, DeterministicVariedAndWellFormed) {
  const Json friends = generatedFriends(500, 7);
  ASSERT_EQ(friends.size(), 500u);
  // The same seed must give the same list, and a different seed a different one.
  EXPECT_EQ(friends, generatedFriends(500, 7));
  EXPECT_NE(friends, generatedFriends(500, 8));
  EXPECT_EQ(generatedFriends(0, 7), Json::array());

  std::set<std::string> uuids;
  std::set<std::string> nicknames;
  int korean = 0;
  int favorites = 0;
  int unregistered = 0;
  for (const Json& entry : friends) {
    uuids.insert(entry.at("uuid").get<std::string>());
    const std::string nickname = entry.at("profile_nickname").get<std::string>();
    nicknames.insert(nickname);
    // Hangul syllables are three UTF-8 bytes starting 0xEA to 0xED.
    const auto lead = static_cast<unsigned char>(nickname.at(0));
    korean += lead >= 0xEA && lead <= 0xED ? 1 : 0;
    favorites += entry.at("favorite").get<bool>() ? 1 : 0;
    unregistered += entry.at("app_registered").get<bool>() ? 0 : 1;
    EXPECT_EQ(entry.at("relation").at("pelto"), "friend");
  }
  EXPECT_EQ(uuids.size(), 500u);
  // The bounds are loose for 500 entries: about one in ten favourites would be about 50 and one in
  // five unregistered about 100, so the thresholds are well under those. Korean nicknames must be
  // between 200 and 400, so both scripts appear in large numbers.
  EXPECT_GT(nicknames.size(), 200u);
  EXPECT_GT(korean, 200);
  EXPECT_LT(korean, 400);
  EXPECT_GT(favorites, 20);
  EXPECT_GT(unregistered, 50);
  // The first entry's uuid is "gen-<seed>-<n>" with seed 7 and n 0, and ids start at 100000.
  EXPECT_EQ(friends[0].at("uuid"), "gen-7-0");
  EXPECT_EQ(friends[0].at("id"), 100000);

  // Wrapping the 500 entries must give counts that match the list: "total_count" 500 and
  // "favorite_count" equal to the favourites counted above.
  const Json reply = pickerFriendsReply(friends);
  EXPECT_EQ(reply.at("friends").at("total_count"), 500);
  EXPECT_EQ(reply.at("friends").at("favorite_count"), favorites);
  EXPECT_EQ(reply.at("me"), pickerMeFixture());
}

}  // namespace
}  // namespace quoba::testing
