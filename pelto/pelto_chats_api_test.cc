// The chat calls end to end: libcurl against the fake platform server.
#include "pelto/pelto_chats_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/pelto_test_support.h"

namespace quoba::dudaruv {
namespace {

using testing::Fields;

// Fixture wrapping the two chat calls: each helper hands the call a completion through await and
// returns what it reported as an Outcome.
class PeltoChatsApiTest : public MessengerServerTest {
 protected:
  Outcome<Chats> list(std::optional<std::vector<ChatFilter>> filters,
                      std::optional<std::int64_t> offset, std::optional<std::int64_t> limit,
                      std::optional<Order> order) {
    return await<Chats>([&](ChatListCompletion done) {
      chatList(PeltoApi::shared(), filters, offset, limit, order, std::move(done));
    });
  }

  Outcome<ChatMembers> members(std::int64_t chatId, bool friendsOnly,
                               std::optional<bool> includeProfile,
                               std::optional<std::string> token) {
    return await<ChatMembers>([&](ChatMembersCompletion done) {
      chatMembers(PeltoApi::shared(), chatId, friendsOnly, includeProfile, token, std::move(done));
    });
  }
};

// Asks for all four filters with offset 0, limit 10 and ascending order; every given argument must
// appear as a query key, offset 0 included.
TEST_F(PeltoChatsApiTest, ChatListSendsFiltersJoinedAndDecodesChatsOfEachKind) {
  auto outcome = list(std::vector<ChatFilter>{ChatFilter::Direct, ChatFilter::Multi,
                                              ChatFilter::Open, ChatFilter::Regular},
                      0, 10, Order::Asc);
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  const auto request = onlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/v1/api/pelto/chat/list");
  EXPECT_EQ(request.header("authorization"), "Bearer " + credentials_.accessToken);
  // Expected keys are listed in key order; the filters arrive as one value, joined with commas in
  // the order given.
  EXPECT_EQ(request.query, (Fields{{"filter", "direct,multi,open,regular"},
                                   {"limit", "10"},
                                   {"offset", "0"},
                                   {"order", "asc"}}));

  ASSERT_TRUE(outcome.value && outcome.value->elements);
  const std::vector<Chat>& chats = *outcome.value->elements;
  ASSERT_EQ(chats.size(), 4u);
  EXPECT_EQ(outcome.value->totalCount, 4);
  EXPECT_EQ(chats[0].title, "가족");
  EXPECT_EQ(chats[0].displayMemberImages->size(), 2u);
  EXPECT_EQ(chats[1].chatType, "DirectChat");
  // Chat 2's empty image text and empty image list both decode as absent, not as empty values.
  EXPECT_FALSE(chats[2].imageUrl);             // ""
  EXPECT_FALSE(chats[2].displayMemberImages);  // []
  EXPECT_EQ(chats[2].memberCount, 120);
  EXPECT_EQ(chats[3].titleSource, "custom");
}

// Three request shapes in turn: a repeated filter is kept rather than merged, an empty filter list
// still sends the key, and an absent list sends nothing.
TEST_F(PeltoChatsApiTest, ChatListPagesAndKeepsRepeatedFilters) {
  auto outcome =
      list(std::vector<ChatFilter>{ChatFilter::Multi, ChatFilter::Multi, ChatFilter::Open},
           std::nullopt, 1, std::nullopt);
  ASSERT_TRUE(outcome.value);
  EXPECT_EQ(onlyRequest().query, (Fields{{"filter", "multi,multi,open"}, {"limit", "1"}}));
  EXPECT_EQ(outcome.value->totalCount, 2);
  ASSERT_TRUE(outcome.value->afterUrl);
  // With limit 1, the next page's URL carries offset 1, the first element after this page.
  EXPECT_EQ(outcome.value->afterUrl->params()->at("offset"), "1");
  server_.clearReceived();

  auto empty = list(std::vector<ChatFilter>{}, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(empty.value);
  // An empty list joins to the empty text, which is still sent under the filter key.
  EXPECT_EQ(onlyRequest().query, (Fields{{"filter", ""}}));
  server_.clearReceived();

  ASSERT_TRUE(list(std::nullopt, std::nullopt, std::nullopt, std::nullopt).value);
  // Unlike the empty list, an absent list sends no filter key at all.
  EXPECT_TRUE(onlyRequest().query.empty());
}

// Only the chat id and friends-only are given; friends_only goes out even when false, while the
// absent profile flag and token send no key.
TEST_F(PeltoChatsApiTest, ChatMembersSendsRequiredKeysAlways) {
  auto outcome = members(501, false, std::nullopt, std::nullopt);
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  const auto request = onlyRequest();
  EXPECT_EQ(request.path, "/v1/api/pelto/members");
  EXPECT_EQ(request.header("authorization"), "Bearer " + credentials_.accessToken);
  EXPECT_EQ(request.query, (Fields{{"chat_id", "501"}, {"friends_only", "false"}}));

  ASSERT_TRUE(outcome.value && outcome.value->members);
  EXPECT_EQ(outcome.value->type, "MultiChat");
  EXPECT_EQ(outcome.value->members->size(), 3u);
  EXPECT_EQ(outcome.value->activeMembersCount, 3);
  EXPECT_EQ(outcome.value->activeFriendsCount, 2);
  EXPECT_FALSE((*outcome.value->members)[0].nickname);  // no profile asked for
}

TEST_F(PeltoChatsApiTest, ChatMembersWithProfileAndToken) {
  // The token holds a space, a slash and a plus, and it must reach the server unchanged through
  // the query's encoding.
  auto outcome = members(501, true, true, std::string("page token/1+2"));
  ASSERT_EQ(outcome.error, nullptr);
  EXPECT_EQ(onlyRequest().query, (Fields{{"chat_id", "501"},
                                         {"friends_only", "true"},
                                         {"include_profile", "true"},
                                         {"token", "page token/1+2"}}));
  ASSERT_TRUE(outcome.value && outcome.value->members);
  const std::vector<Member>& list = *outcome.value->members;
  // With friends only, the fixture reply lists two members, and asking for the profile fills in
  // nickname and thumbnail.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].nickname, "박민준");
  EXPECT_EQ(list[1].thumbnailImageUrl->absoluteString(), "https://img.fixture.example/p/1005.png");
}

TEST_F(PeltoChatsApiTest, ChatMembersServerRefusalAndBadToken) {
  // The fixture server refuses chat 999 with status 400; the completion gets the error and no
  // value.
  auto refused = members(999, false, std::nullopt, std::nullopt);
  ASSERT_NE(refused.error, nullptr);
  EXPECT_EQ(refused.error->statusCode(), 400);
  EXPECT_FALSE(refused.value);
  server_.clearReceived();

  // A token that is not UTF-8 is refused as a bad parameter before any request is made, so the
  // server receives nothing.
  auto badToken = members(501, false, std::nullopt, std::string("tok\xC0\xAF"));
  ASSERT_NE(badToken.error, nullptr);
  EXPECT_EQ(badToken.error->getClientError()->first, ClientFailureReason::BadParameter);
  EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace quoba::dudaruv
