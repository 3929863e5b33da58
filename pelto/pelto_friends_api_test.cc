// The friends calls end to end: libcurl against the fake platform server.
#include "pelto/pelto_friends_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/pelto_test_support.h"

namespace quoba::dudaruv {
namespace {

using FriendsPage = Friends<DudaruvFriend>;
using testing::Fields;
using testing::ServerReply;

// Fixture with one helper per overload; each passes the call a completion through await and
// returns what it reported as an Outcome.
class PeltoFriendsApiTest : public MessengerServerTest {
 protected:
  Outcome<FriendsPage> friends(std::optional<FriendType> friendType,
                               std::optional<FriendFilter> friendFilter,
                               std::optional<FriendOrder> friendOrder,
                               std::optional<std::int64_t> offset,
                               std::optional<std::int64_t> limit, std::optional<Order> order,
                               std::optional<std::vector<std::string>> countryCodes) {
    return await<FriendsPage>([&](FriendsForDudaruvCompletion done) {
      friendsForDudaruv(PeltoApi::shared(), friendType, friendFilter, friendOrder, offset, limit,
                        order, countryCodes, std::move(done));
    });
  }

  Outcome<FriendsPage> friends(const std::optional<DudaruvFriendsContext>& context) {
    return await<FriendsPage>([&](FriendsForDudaruvCompletion done) {
      friendsForDudaruv(PeltoApi::shared(), context, std::move(done));
    });
  }
};

// Every argument is given: offset 0 must still be sent, and the two country codes go as one
// comma-joined value.
TEST_F(PeltoFriendsApiTest, SendsEveryArgumentAndDecodesThePage) {
  auto outcome = friends(FriendType::PeltoAndVinsa, FriendFilter::None, FriendOrder::Nickname, 0, 2,
                         Order::Desc, std::vector<std::string>{"KR", "JP"});
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.value && outcome.value->elements);

  const auto request = onlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/v1/friends");
  EXPECT_EQ(request.header("authorization"), "Bearer " + credentials_.accessToken);
  // Keys are expected in key order; enum arguments travel as their raw texts.
  EXPECT_EQ(request.query, (Fields{{"country_codes", "KR,JP"},
                                   {"friend_filter", "none"},
                                   {"friend_order", "nickname"},
                                   {"friend_type", "peltovinsa"},
                                   {"limit", "2"},
                                   {"offset", "0"},
                                   {"order", "desc"}}));

  const FriendsPage& page = *outcome.value;
  // Total and favorite counts come from the fixture reply, which returns two friends for limit 2.
  EXPECT_EQ(page.totalCount, 5);
  EXPECT_EQ(page.favoriteCount, 1);
  ASSERT_EQ(page.elements->size(), 2u);
  const DudaruvFriend& kim = (*page.elements)[0];
  EXPECT_EQ(kim.uuid, "fx-uuid-1");
  EXPECT_EQ(kim.profileNickname, "김철수");
  EXPECT_EQ(kim.relation->vinsa, FriendRelationType::NoFriend);
  EXPECT_EQ(kim.profileThumbnailImage->absoluteString(), "https://img.fixture.example/p/1001.png");
  const DudaruvFriend& alice = (*page.elements)[1];
  EXPECT_EQ(alice.profileNickname, "Alice");
  EXPECT_FALSE(alice.profileThumbnailImage);  // the empty text is no URL
  // The first page has nothing before it, but it has a URL for the page after.
  EXPECT_FALSE(page.beforeUrl);
  ASSERT_TRUE(page.afterUrl);
}

// Paging: a context rebuilt from the first page's after URL must reproduce the first call's keys,
// with the offset moved on.
TEST_F(PeltoFriendsApiTest, TheNextPageComesFromThePagingUrl) {
  auto first = friends(FriendType::Pelto, std::nullopt, std::nullopt, std::nullopt, 2, std::nullopt,
                       std::vector<std::string>{"KR"});
  ASSERT_TRUE(first.value && first.value->afterUrl);
  server_.clearReceived();

  auto context = DudaruvFriendsContext::fromUrl(first.value->afterUrl);
  ASSERT_TRUE(context);
  auto second = friends(context);
  ASSERT_EQ(second.error, nullptr);
  // No offset was sent the first time; with limit 2 the after URL gives offset 2, and the country
  // code and friend type come along from that URL.
  EXPECT_EQ(
      onlyRequest().query,
      (Fields{{"country_codes", "KR"}, {"friend_type", "pelto"}, {"limit", "2"}, {"offset", "2"}}));
  ASSERT_TRUE(second.value && second.value->elements);
  EXPECT_EQ((*second.value->elements)[0].profileNickname, "이영희");
  // The second page has a page before it, so its before URL is set.
  EXPECT_TRUE(second.value->beforeUrl);
}

// Absent arguments, an absent context, and a context from a URL holding none of the keys all give
// an empty query.
TEST_F(PeltoFriendsApiTest, AbsentArgumentsSendNoKeys) {
  auto all = friends(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt);
  ASSERT_TRUE(all.value);
  EXPECT_TRUE(onlyRequest().query.empty());
  server_.clearReceived();

  ASSERT_TRUE(friends(std::nullopt).value);
  EXPECT_TRUE(onlyRequest().query.empty());
  server_.clearReceived();

  // A context naming none of the keys sends nothing either.
  auto bare = DudaruvFriendsContext::fromUrl(foundation::URL::parse("https://q.example/?x=1"));
  ASSERT_TRUE(friends(bare).value);
  EXPECT_TRUE(onlyRequest().query.empty());
}

TEST_F(PeltoFriendsApiTest, EmptyListAndZeroAreSentNotDropped) {
  // The reply is replaced by one holding only a total count, which must still decode to a page.
  answer("GET", "/v1/friends", ServerReply{200, R"({"total_count": 0})"});
  auto outcome = friends(std::nullopt, std::nullopt, std::nullopt, 0, 0, std::nullopt,
                         std::vector<std::string>{});
  ASSERT_TRUE(outcome.value);
  // Zero offset, zero limit and an empty code list each still send their key.
  EXPECT_EQ(onlyRequest().query, (Fields{{"country_codes", ""}, {"limit", "0"}, {"offset", "0"}}));
}

// One code that is not UTF-8 refuses the whole call as a bad parameter, though the other code is
// fine, and nothing reaches the server.
TEST_F(PeltoFriendsApiTest, CountryCodeThatIsNotUtf8SendsNothing) {
  auto outcome = friends(FriendType::Pelto, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, std::vector<std::string>{"KR", "\xFF"});
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::BadParameter);
  EXPECT_FALSE(outcome.value);
  EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace quoba::dudaruv
