// The picker's four REST calls end to end: PickerApi::shared() through the
// SDK's request functions and libcurl to the fake platform server on
// 127.0.0.1. Checks the exact parameters and credentials the server
// received, the records decoded from the fixtures' snake_case replies, and
// how failures reach the completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_api.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/await_completion.h"
#include "testing/expect_hostile_replies.h"
#include "testing/picker_fixtures.h"
#include "testing/picture_fixtures.h"
#include "testing/platform_server_test_support.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using quoba::testing::awaitCompletion;
using quoba::testing::Fields;
using quoba::testing::Outcome;
using quoba::testing::ReceivedRequest;
using quoba::testing::ServerReply;

// Absent URLs get a fixed marker, so EXPECT_EQ compares plain strings and a failure prints
// readably.
std::string urlText(const std::optional<foundation::URL>& url) {
  return url ? url->absoluteString() : "(none)";
}

// Looks a friend up by uuid so the assertions do not depend on reply order. It needs friends and
// elements present, which the calling test asserts first.
const PickerFriend& friendWithUuid(const PickerUsers& users, const std::string& uuid) {
  const std::vector<PickerFriend>& elements = *users.friends->elements;
  auto found = std::find_if(elements.begin(), elements.end(),
                            [&uuid](const PickerFriend& entry) { return entry.uuid == uuid; });
  EXPECT_NE(found, elements.end()) << uuid;
  // If the uuid is missing, the failure is already recorded and the first element is returned
  // instead of end(). The later field checks then run without dereferencing end.
  return found == elements.end() ? elements.front() : *found;
}

// The query fields in name order: the order of parameters carries no meaning.
Fields sortedQuery(const ReceivedRequest& request) {
  // The copy is sorted because the received order is whatever the client emitted. Comparing
  // against lists written in name order keeps the checks independent of that order.
  Fields query = request.query;
  std::sort(query.begin(), query.end());
  return query;
}

// The helpers call PickerApi::shared() against the server that PlatformServerTest provides. Each
// one blocks in awaitCompletion until the completion fires, so both the request and its outcome
// are available when the helper returns.
class PickerRoutesTest : public quoba::testing::PlatformServerTest {
 protected:
  // Checks the parts every user-token call shares: GET, the path, exactly the expected query
  // fields, a Bearer header built from the fixture access token, and an empty body.
  void expectUserRequest(const ReceivedRequest& request, const std::string& path,
                         const Fields& query) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, path);
    EXPECT_EQ(sortedQuery(request), query);
    EXPECT_EQ(request.header("authorization"), "Bearer " + credentials_.accessToken);
    EXPECT_TRUE(request.body.empty());
  }

  // The arguments pass straight through. A nullopt means the call should leave that parameter out
  // of the query, as the second test checks.
  Outcome<PickerUsers> friends(std::optional<PickerFriendOrder> order,
                               std::optional<PickerServiceTypeFilter> type,
                               std::optional<PickerFriendFilter> filter,
                               std::optional<std::int64_t> limit,
                               std::optional<std::vector<std::string>> countries) {
    return awaitCompletion<PickerUsers>([&](PickerUsersCompletion done) {
      PickerApi::shared().pickerFriendsForDudaruv(order, type, filter, limit, countries,
                                                  std::move(done));
    });
  }
  Outcome<PickerChats> chats(std::optional<std::vector<PickerChatFilter>> filters,
                             std::optional<std::int64_t> limit) {
    return awaitCompletion<PickerChats>([&](PickerChatsCompletion done) {
      PickerApi::shared().pickerChats(filters, limit, std::move(done));
    });
  }
  Outcome<PickerChatMemberInfo> members(std::int64_t chatId) {
    return awaitCompletion<PickerChatMemberInfo>([&](PickerChatMemberInfoCompletion done) {
      PickerApi::shared().pickerChatMembers(chatId, std::move(done));
    });
  }
  // Unlike the other three calls, this one authenticates with the app key, so its test checks the
  // request without expectUserRequest.
  Outcome<std::vector<PickerUserScope>> scopes(PickerUserScopeGroup group,
                                               std::vector<std::int64_t> ids) {
    return awaitCompletion<std::vector<PickerUserScope>>([&](PickerUserScopesCompletion done) {
      PickerApi::shared().pickerUsersScopesForDudaruv(group, ids, std::move(done));
    });
  }
};

// Sets all five friend arguments and checks their names and values on the wire. The country list
// is comma-joined in the given order and the limit is sent as decimal text.
TEST_F(PickerRoutesTest, FriendsSendEveryParameterAndDecodeTheFixture) {
  Outcome<PickerUsers> outcome =
      friends(PickerFriendOrder::age, PickerServiceTypeFilter::peltovinsa,
              PickerFriendFilter::registered, 10000, std::vector<std::string>{"KR", "JP"});
  // The expected fields are written in name order to match sortedQuery.
  expectUserRequest(onlyRequest(), "/v1/friends/sdk",
                    {{"country_codes", "KR,JP"},
                     {"friend_filter", "registered"},
                     {"friend_order", "age"},
                     {"friend_type", "peltovinsa"},
                     {"limit", "10000"}});
  // The streamed describe() is evaluated only when the assertion fails, which is when error is
  // non-null.
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.value);
  const PickerUsers& users = *outcome.value;
  EXPECT_EQ(users.displayAllProfile, false);
  ASSERT_TRUE(users.me);
  EXPECT_EQ(users.me->uuid, "pk-me");
  EXPECT_EQ(users.me->id, 1000);
  EXPECT_EQ(users.me->serviceUserId, 2000);
  EXPECT_EQ(users.me->profileNickname, "나");
  EXPECT_EQ(urlText(users.me->profileThumbnailImage),
            quoba::testing::pictureUrl(server_, "/p/1000.png"));

  ASSERT_TRUE(users.friends && users.friends->elements);
  std::vector<std::string> uuids;
  for (const PickerFriend& entry : *users.friends->elements) uuids.push_back(entry.uuid);
  // Checks both which friends came back and their order, and the total count below agrees with
  // these eleven entries.
  EXPECT_EQ(uuids, (std::vector<std::string>{"pk-01", "pk-03", "pk-04", "pk-05", "pk-06", "pk-07",
                                             "pk-08", "pk-09", "pk-12", "pk-14", "pk-16"}));
  EXPECT_EQ(users.friends->totalCount, 11);
  EXPECT_EQ(users.friends->favoriteCount, 3);
  EXPECT_FALSE(users.friends->beforeUrl);
  EXPECT_FALSE(users.friends->afterUrl);

  const PickerFriend& first = friendWithUuid(users, "pk-01");
  EXPECT_EQ(first.appRegistered, true);
  EXPECT_EQ(first.profileNickname, "김민지");
  EXPECT_EQ(first.peltoOs, "ios");
  EXPECT_EQ(first.allowedMsg, true);
  EXPECT_EQ(first.favorite, true);
  EXPECT_EQ(first.ageFiltered, false);
  ASSERT_TRUE(first.relation);
  EXPECT_EQ(first.relation->pelto, PickerFriendRelationType::Friend);
  EXPECT_EQ(first.relation->vinsa, PickerFriendRelationType::NoFriend);

  EXPECT_EQ(friendWithUuid(users, "pk-03").allowedMsg, false);
  EXPECT_EQ(friendWithUuid(users, "pk-04").ageFiltered, true);
  const PickerFriend& emptyName = friendWithUuid(users, "pk-08");
  EXPECT_EQ(emptyName.profileNickname, "");
  EXPECT_FALSE(emptyName.profileThumbnailImage);  // "" is no URL
  const PickerFriend& noName = friendWithUuid(users, "pk-09");
  // A missing nickname decodes as absent, distinct from pk-08's empty string. A missing favorite
  // flag is likewise absent rather than false.
  EXPECT_FALSE(noName.profileNickname);
  EXPECT_FALSE(noName.favorite);
  const PickerFriend& socialOnly = friendWithUuid(users, "pk-14");
  EXPECT_FALSE(socialOnly.peltoOs);
  ASSERT_TRUE(socialOnly.relation);
  EXPECT_EQ(socialOnly.relation->pelto, PickerFriendRelationType::NoFriend);
  EXPECT_EQ(socialOnly.relation->vinsa, PickerFriendRelationType::Friend);
  ASSERT_TRUE(friendWithUuid(users, "pk-16").relation);
  // NA is a third relation value beside Friend and NoFriend, and it decodes without failing the
  // entry.
  EXPECT_EQ(friendWithUuid(users, "pk-16").relation->vinsa, PickerFriendRelationType::NA);
  EXPECT_EQ(friendWithUuid(users, "pk-16").profileNickname, "😀Smile");
}

// Covers both edges of the parameter encoding. All-absent arguments send no query fields at all,
// while an empty country vector is still sent.
TEST_F(PickerRoutesTest, FriendsOmitAbsentArgumentsAndSendAnEmptyCountryList) {
  Outcome<PickerUsers> bare =
      friends(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  expectUserRequest(onlyRequest(), "/v1/friends/sdk", {});
  ASSERT_TRUE(bare.value && bare.value->friends && bare.value->friends->elements);
  EXPECT_EQ(bare.value->friends->elements->size(), 15u);  // messenger friends, no filter

  Outcome<PickerUsers> empty =
      friends(std::nullopt, PickerServiceTypeFilter::vinsa, PickerFriendFilter::invitable, 1,
              std::vector<std::string>{});
  // country_codes with an empty value stands for a present but empty list, whereas the absent list
  // above leaves the field out.
  expectUserRequest(onlyRequest(), "/v1/friends/sdk",
                    {{"country_codes", ""},
                     {"friend_filter", "invitable"},
                     {"friend_type", "vinsa"},
                     {"limit", "1"}});
  ASSERT_TRUE(empty.value && empty.value->friends && empty.value->friends->elements);
  ASSERT_EQ(empty.value->friends->elements->size(), 1u);
  EXPECT_EQ(empty.value->friends->elements->front().uuid, "pk-17");
  EXPECT_EQ(empty.value->friends->totalCount, 1);
}

TEST_F(PickerRoutesTest, ChatsSendTheirFiltersAndDecodeEveryKindOfChat) {
  Outcome<PickerChats> limited =
      chats(std::vector<PickerChatFilter>{PickerChatFilter::open, PickerChatFilter::direct}, 3);
  expectUserRequest(onlyRequest(), "/v1/api/pelto/chat/list/sdk",
                    {{"filter", "open,direct"}, {"limit", "3"}});
  ASSERT_TRUE(limited.value && limited.value->elements);
  EXPECT_EQ(limited.value->totalCount, 4);
  ASSERT_EQ(limited.value->elements->size(), 3u);

  Outcome<PickerChats> all = chats(
      std::vector<PickerChatFilter>{PickerChatFilter::regular, PickerChatFilter::open}, 10000);
  expectUserRequest(onlyRequest(), "/v1/api/pelto/chat/list/sdk",
                    {{"filter", "regular,open"}, {"limit", "10000"}});
  ASSERT_EQ(all.error, nullptr) << all.error->describe();
  ASSERT_TRUE(all.value && all.value->elements);
  const std::vector<PickerChat>& list = *all.value->elements;
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(all.value->totalCount, 8);

  // Entries are checked by index, relying on the fixed order of the fixture reply.
  EXPECT_EQ(list[0].id, 701);
  EXPECT_EQ(list[0].title, "Alice");
  EXPECT_FALSE(list[0].imageUrl);
  EXPECT_EQ(list[0].memberCount, 2);
  ASSERT_TRUE(list[0].displayMemberImages);
  EXPECT_EQ(list[0].displayMemberImages->size(), 1u);
  EXPECT_EQ(list[0].chatType, PickerChatType::regular);
  EXPECT_EQ(list[0].titleSource, "member");
  EXPECT_FALSE(list[1].title);
  EXPECT_EQ(urlText(list[2].imageUrl), quoba::testing::pictureUrl(server_, "/c/703.png"));
  ASSERT_TRUE(list[2].displayMemberImages);
  EXPECT_EQ(list[2].displayMemberImages->size(), 3u);
  // An empty title stays an empty string, while an empty image URL and an empty member-image list
  // decode as absent.
  EXPECT_EQ(list[3].title, "");
  EXPECT_FALSE(list[3].imageUrl);             // ""
  EXPECT_FALSE(list[3].displayMemberImages);  // []
  EXPECT_EQ(list[4].displayMemberImages->size(), 4u);
  EXPECT_EQ(list[5].chatType, PickerChatType::open);
  EXPECT_EQ(list[5].memberCount, 120);
  EXPECT_EQ(list[6].chatType, PickerChatType::open);
  EXPECT_FALSE(list[6].title);
  // An open chat may lack both its title and its member count. Each decodes as absent rather than
  // failing the whole reply.
  EXPECT_FALSE(list[6].memberCount);
  EXPECT_EQ(list[7].title, "7월 여행");

  // Without filters or a limit the query is empty, and the total equals that of the
  // regular-plus-open call above.
  Outcome<PickerChats> unfiltered = chats(std::nullopt, std::nullopt);
  expectUserRequest(onlyRequest(), "/v1/api/pelto/chat/list/sdk", {});
  ASSERT_TRUE(unfiltered.value);
  EXPECT_EQ(unfiltered.value->totalCount, 8);
}

// Each chat id selects a different reply shape: 703 a full member list, 705 members with missing
// fields, 706 an empty list, 704 no list, and 707 no chat_members object.
TEST_F(PickerRoutesTest, MembersDecodeEachShapeOfTheFixture) {
  Outcome<PickerChatMemberInfo> family = members(703);
  expectUserRequest(onlyRequest(), "/v1/api/pelto/members/sdk", {{"chat_id", "703"}});
  ASSERT_EQ(family.error, nullptr) << family.error->describe();
  ASSERT_TRUE(family.value && family.value->chatMembers && family.value->chatMembers->members);
  // displayAllProfile appears at two levels and each decodes on its own: true on the outer info,
  // false on the chat members.
  EXPECT_EQ(family.value->displayAllProfile, true);
  const PickerChatMembers& chat = *family.value->chatMembers;
  EXPECT_EQ(chat.displayAllProfile, false);
  EXPECT_EQ(chat.type, "MultiChat");
  EXPECT_EQ(chat.activeMembersCount, 5);
  EXPECT_EQ(chat.activeFriendsCount, 3);
  ASSERT_EQ(chat.members->size(), 5u);
  const PickerChatMember& me = (*chat.members)[0];
  EXPECT_EQ(me.uuid, "pk-me");
  EXPECT_EQ(me.nickname, "나");
  EXPECT_EQ(urlText(me.thumbnailImageUrl), quoba::testing::pictureUrl(server_, "/p/1000.png"));
  EXPECT_EQ((*chat.members)[2].msgBlocked, true);
  const PickerChatMember& stranger = (*chat.members)[3];
  EXPECT_EQ(stranger.id, 1090);
  EXPECT_EQ(stranger.isFriend, false);
  EXPECT_EQ(stranger.appRegistered, false);
  EXPECT_FALSE(stranger.thumbnailImageUrl);

  Outcome<PickerChatMemberInfo> study = members(705);
  onlyRequest();
  ASSERT_TRUE(study.value && study.value->chatMembers && study.value->chatMembers->members);
  EXPECT_FALSE(study.value->displayAllProfile);
  const std::vector<PickerChatMember>& mixed = *study.value->chatMembers->members;
  ASSERT_EQ(mixed.size(), 4u);
  // A missing id, nickname, thumbnail or appRegistered value decodes as absent on that member
  // alone, and the member stays in the list.
  EXPECT_FALSE(mixed[0].id);
  EXPECT_EQ(mixed[0].nickname, "No Id");
  EXPECT_FALSE(mixed[1].nickname);
  EXPECT_FALSE(mixed[2].thumbnailImageUrl);
  EXPECT_FALSE(mixed[3].appRegistered);

  Outcome<PickerChatMemberInfo> open = members(706);
  onlyRequest();
  ASSERT_TRUE(open.value && open.value->chatMembers && open.value->chatMembers->members);
  EXPECT_TRUE(open.value->chatMembers->members->empty());

  Outcome<PickerChatMemberInfo> noList = members(704);
  onlyRequest();
  ASSERT_TRUE(noList.value && noList.value->chatMembers);
  // A members field missing inside chatMembers stays absent, which is distinct from the empty list
  // of chat 706.
  EXPECT_FALSE(noList.value->chatMembers->members);

  Outcome<PickerChatMemberInfo> noMembers = members(707);
  onlyRequest();
  ASSERT_TRUE(noMembers.value);
  // With no chatMembers object at all the record still decodes, and the outer displayAllProfile
  // reads false.
  EXPECT_FALSE(noMembers.value->chatMembers);
  EXPECT_EQ(noMembers.value->displayAllProfile, false);
}

// This call is authorized with the app-key header rather than a Bearer token, and its ids travel
// as one JSON array text.
TEST_F(PickerRoutesTest, ScopesSendTheAppKeyAndTheIdsAsJson) {
  Outcome<std::vector<PickerUserScope>> outcome =
      scopes(PickerUserScopeGroup::ChatMember, {1004, 4242, 1002});
  ReceivedRequest request = onlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/v2/user/scopes/sdk");
  EXPECT_EQ(sortedQuery(request),
            (Fields{{"scope_group", "chat_member"}, {"target_ids", "[1004,4242,1002]"}}));
  EXPECT_EQ(request.header("authorization"), "QuobaAK fixture-app-key");
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.value);
  // Three ids are asked for and two records come back. 4242 gets no entry, and the remaining two
  // arrive in request order.
  ASSERT_EQ(outcome.value->size(), 2u);
  EXPECT_EQ((*outcome.value)[0].id, 1004);
  EXPECT_FALSE((*outcome.value)[0].profileNickname);
  EXPECT_TRUE((*outcome.value)[0].profileImage);
  EXPECT_EQ((*outcome.value)[1].id, 1002);
  EXPECT_TRUE((*outcome.value)[1].profileNickname);
  EXPECT_FALSE((*outcome.value)[1].profileImage);

  // An empty id list is still sent, as the literal [], and it yields an empty vector rather than
  // absence or an error.
  Outcome<std::vector<PickerUserScope>> none = scopes(PickerUserScopeGroup::Friend, {});
  EXPECT_EQ(sortedQuery(onlyRequest()), (Fields{{"scope_group", "friend"}, {"target_ids", "[]"}}));
  ASSERT_TRUE(none.value);
  EXPECT_TRUE(none.value->empty());
}

// Each call reduced to (record present?, error), for the failure table.
struct Call {
  std::string name;
  std::string path;
  // start begins one call and reports through a type-erased completion, which lets one table drive
  // all four routes.
  std::function<void(std::function<void(std::optional<bool>, Error)>)> start;
};

// Converts a typed completion into a (present?, error) pair: a present value becomes true, an
// absent one stays nullopt, and the error is moved through untouched.
template <class T>
std::function<void(std::optional<T>, Error)> presence(
    std::function<void(std::optional<bool>, Error)> done) {
  return [done = std::move(done)](std::optional<T> value, Error error) {
    done(value ? std::optional<bool>(true) : std::nullopt, std::move(error));
  };
}

// One entry per route, each with fixed arguments. The path must match the route the call reaches
// so the failure tests can replace that route's handler.
std::vector<Call> allCalls() {
  return {
      {"friends", "/v1/friends/sdk",
       [](auto done) {
         PickerApi::shared().pickerFriendsForDudaruv(std::nullopt, std::nullopt, std::nullopt,
                                                     10000, std::nullopt,
                                                     presence<PickerUsers>(std::move(done)));
       }},
      {"chats", "/v1/api/pelto/chat/list/sdk",
       [](auto done) {
         PickerApi::shared().pickerChats(std::nullopt, std::nullopt,
                                         presence<PickerChats>(std::move(done)));
       }},
      {"members", "/v1/api/pelto/members/sdk",
       [](auto done) {
         PickerApi::shared().pickerChatMembers(701,
                                               presence<PickerChatMemberInfo>(std::move(done)));
       }},
      {"scopes", "/v2/user/scopes/sdk",
       [](auto done) {
         PickerApi::shared().pickerUsersScopesForDudaruv(
             PickerUserScopeGroup::Friend, {1001},
             presence<std::vector<PickerUserScope>>(std::move(done)));
       }},
  };
}

// For each route, a 500 error reply must arrive as ApiFailed carrying the server's status, code
// and message. Each of the four bodies that cannot be decoded must then end with no value and a
// null error.
TEST_F(PickerRoutesTest, ServerRepliesThatAreNotRecordsReachTheCompletion) {
  struct Case {
    std::string name;
    ServerReply reply;
  };
  // The last body is one object holding the top-level keys of all four replies with wrong or
  // missing values, so the same body exercises every decoder.
  const std::vector<Case> undecodable = {
      {"not JSON", {200, "<html>maintenance</html>", "text/html"}},
      {"a JSON text", {200, R"("ok")"}},
      {"an empty body", {200, ""}},
      {"an object without what the records require", {200, R"({"friends": {"elements": [{}]},
          "elements": [{"id": "701"}], "chat_members": {"members": []}, "total_count": "8"})"}},
  };
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    // Each case replaces the route's handler before the call, so the order inside this loop
    // decides which reply each request gets.
    server_.route("GET", call.path, [](const ReceivedRequest&) {
      return quoba::testing::errorReply(500, -1, "internal error");
    });
    Outcome<bool> failed = awaitCompletion<bool>(call.start);
    EXPECT_FALSE(failed.value);
    ASSERT_NE(failed.error, nullptr);
    EXPECT_EQ(failed.error->kind(), SdkError::Kind::ApiFailed);
    EXPECT_EQ(failed.error->statusCode(), 500);
    EXPECT_EQ(failed.error->apiErrorCode(), -1);
    EXPECT_EQ(failed.error->message(), "internal error");

    for (const Case& c : undecodable) {
      SCOPED_TRACE(c.name);
      // The reply is captured by value, so the handler keeps its own copy after this iteration
      // ends.
      server_.route("GET", call.path, [reply = c.reply](const ReceivedRequest&) { return reply; });
      Outcome<bool> garbled = awaitCompletion<bool>(call.start);
      EXPECT_FALSE(garbled.value);
      EXPECT_EQ(garbled.error, nullptr);
    }
  }
}

// Replies built to break a client (testing/expect_hostile_replies.h).
TEST_F(PickerRoutesTest, HostileRepliesGetAClearOutcome) {
  // Runs the shared set of hostile replies against the friends route only, with every argument
  // absent.
  quoba::testing::expectHostileRepliesGetAClearOutcome(server_, "GET", "/v1/friends/sdk", [this] {
    return friends(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  });
}

TEST_F(PickerRoutesTest, RefusalsAndTransportFailuresPassThroughUnchanged) {
  // Chat id 0 is sent as is, and the server's 400 refusal and message reach the completion
  // unchanged.
  Outcome<PickerChatMemberInfo> unknownChat = members(0);
  expectUserRequest(onlyRequest(), "/v1/api/pelto/members/sdk", {{"chat_id", "0"}});
  ASSERT_NE(unknownChat.error, nullptr);
  EXPECT_EQ(unknownChat.error->statusCode(), 400);
  EXPECT_EQ(unknownChat.error->message(), "not a member of this chat");

  // Replacing the stored token makes the next user call present an access token the server rejects
  // with 401.
  TokenManager::manager().setToken(OAuthToken{.accessToken = "expired"});
  Outcome<PickerChats> expired = chats(std::nullopt, std::nullopt);
  ASSERT_NE(expired.error, nullptr);
  EXPECT_EQ(expired.error->statusCode(), 401);
  EXPECT_EQ(expired.error->message(), "this access token does not exist");

  // Re-initializing with a different app key makes the app-key-authorized scopes call fail with
  // 401.
  QuobaSDK::shared().initSDK("another-app", Hosts(server_.host()));
  Outcome<std::vector<PickerUserScope>> wrongKey = scopes(PickerUserScopeGroup::Friend, {1001});
  ASSERT_NE(wrongKey.error, nullptr);
  EXPECT_EQ(wrongKey.error->statusCode(), 401);
  EXPECT_EQ(wrongKey.error->message(), "invalid app key");

  // The correct app key and token are restored before the server stops, so the transport is the
  // only failure left for the loop below.
  QuobaSDK::shared().initSDK(credentials_.appKey, Hosts(server_.host()));
  TokenManager::manager().setToken(OAuthToken{.accessToken = credentials_.accessToken});
  server_.stop();  // nothing listens on that port any more
  // Once the port is closed, every route must report TransportFailed with no value.
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    Outcome<bool> outcome = awaitCompletion<bool>(call.start);
    EXPECT_FALSE(outcome.value);
    ASSERT_NE(outcome.error, nullptr);
    EXPECT_EQ(outcome.error->kind(), SdkError::Kind::TransportFailed);
  }
}

}  // namespace
}  // namespace quoba::dudaruv
