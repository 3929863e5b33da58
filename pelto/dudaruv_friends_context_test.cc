/*
 * Tests DudaruvFriendsContext::fromUrl against real URL text: every query name read, fallbacks for
 * unreadable values, and the strict decimal rules for offset. It also covers comma splitting of
 * country codes and how URL::params() treats key case, repeats, escapes and empty fields.
 * fromQuery() puts each query on one fixed base URL, so cases differ only in their query.
 */
#include "pelto/dudaruv_friends_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quoba::dudaruv {
namespace {

std::optional<DudaruvFriendsContext> fromText(const std::string& url) {
  auto parsed = foundation::URL::parse(url);
  // Checks that the URL itself parsed, so a missing context below comes from fromUrl rather than
  // from parsing.
  EXPECT_TRUE(parsed) << url;
  return DudaruvFriendsContext::fromUrl(parsed);
}

std::optional<DudaruvFriendsContext> fromQuery(const std::string& query) {
  return fromText("https://qapi.example/v1/friends?" + query);
}

TEST(DudaruvFriendsContextTest, NoUrlOrNoQueryGivesNoContext) {
  EXPECT_FALSE(DudaruvFriendsContext::fromUrl(std::nullopt));
  // Without a query there is no context at all, not an empty one.
  EXPECT_FALSE(fromText("https://qapi.example/v1/friends"));
}

TEST(DudaruvFriendsContextTest, ReadsAPagingUrl) {
  auto context = fromQuery(
      "friend_type=peltovinsa&friend_filter=registered&friend_order=age&offset=20&limit=10"
      "&order=desc&country_codes=KR,JP");
  ASSERT_TRUE(context);
  EXPECT_EQ(context->friendType, FriendType::PeltoAndVinsa);
  EXPECT_EQ(context->friendFilter, FriendFilter::Registered);
  EXPECT_EQ(context->friendOrder, FriendOrder::Age);
  EXPECT_EQ(context->offset, 20);
  EXPECT_EQ(context->limit, 10);
  EXPECT_EQ(context->order, Order::Desc);
  EXPECT_EQ(context->countryCodes, (std::vector<std::string>{"KR", "JP"}));

  // Names absent from the query leave their fields empty; no fallback applies to them.
  auto some = fromQuery("friend_type=vinsa&offset=20&limit=10");
  ASSERT_TRUE(some);
  EXPECT_EQ(some->friendType, FriendType::Vinsa);
  EXPECT_FALSE(some->friendFilter);
  EXPECT_FALSE(some->friendOrder);
  EXPECT_FALSE(some->order);
  EXPECT_FALSE(some->countryCodes);
}

TEST(DudaruvFriendsContextTest, UnreadableValuesTakeTheirFallbacks) {
  // Values match case-sensitively, so Vinsa and ASC fall back just like the empty and unknown
  // values.
  auto context = fromQuery(
      "friend_type=Vinsa&friend_filter=&friend_order=random&order=ASC&offset=abc&limit=1.5");
  ASSERT_TRUE(context);
  EXPECT_EQ(context->friendType, FriendType::Pelto);
  EXPECT_EQ(context->friendFilter, FriendFilter::None);
  EXPECT_EQ(context->friendOrder, FriendOrder::Favorite);
  EXPECT_EQ(context->order, Order::Asc);
  EXPECT_EQ(context->offset, 0);
  EXPECT_EQ(context->limit, 0);
}

// Each query must give this offset: unreadable or out-of-range text gives the fallback 0, while
// both 64-bit bounds decode exactly.
TEST(DudaruvFriendsContextTest, OffsetTable) {
  struct Case {
    const char* query;
    std::int64_t offset;
  };
  for (const Case& c : {
           Case{"offset=-3", -3},
           Case{"offset=%2B7", 7},  // "+7"
           Case{"offset=+7", 7},    // "+" is not a space in a URL query
           Case{"offset=007", 7},
           Case{"offset=", 0},
           Case{"offset=-", 0},
           Case{"offset=%2B-3", 0},
           Case{"offset=1e3", 0},
           Case{"offset=0x10", 0},
           Case{"offset=%207", 0},  // " 7"
           Case{"offset=9223372036854775807", INT64_MAX},
           Case{"offset=-9223372036854775808", INT64_MIN},
           Case{"offset=9223372036854775808", 0},
           Case{"offset=1234567890123456789012345", 0},
       }) {
    auto context = fromQuery(c.query);
    ASSERT_TRUE(context) << c.query;
    EXPECT_EQ(context->offset, c.offset) << c.query;
  }
}

// Splitting runs after the escapes are decoded, so an escaped comma also splits and an escaped
// space stays in its piece.
TEST(DudaruvFriendsContextTest, CountryCodesSplitAtEveryComma) {
  struct Case {
    const char* query;
    std::vector<std::string> codes;
  };
  for (const Case& c : {
           Case{"country_codes=KR", {"KR"}},
           Case{"country_codes=", {""}},
           Case{"country_codes", {""}},  // a name without "=" has the empty value
           Case{"country_codes=KR,,JP", {"KR", "", "JP"}},
           Case{"country_codes=KR,%20JP", {"KR", " JP"}},
           Case{"country_codes=KR%2CJP,", {"KR", "JP", ""}},
           Case{"country_codes=%ED%95%9C", {"한"}},
       }) {
    auto context = fromQuery(c.query);
    ASSERT_TRUE(context) << c.query;
    EXPECT_EQ(context->countryCodes, c.codes) << c.query;
  }
}

// Names must match exactly after unescaping, and a repeated name takes its first value. A field
// with a bad escape or non-UTF-8 text is dropped alone, and the other fields stay readable.
TEST(DudaruvFriendsContextTest, KeysAreExactAndTheFirstOfRepeatedOnesWins) {
  struct Case {
    const char* query;
    std::optional<FriendType> friendType;
    std::optional<std::int64_t> limit;
  };
  for (const Case& c : {
           Case{"Friend_Type=vinsa&LIMIT=5", std::nullopt, std::nullopt},
           Case{"friendType=vinsa&limit%20=5", std::nullopt, std::nullopt},
           Case{"friend_type=vinsa&friend_type=pelto&limit=5&limit=9", FriendType::Vinsa, 5},
           Case{"friend_type=%ZZ&limit=5", std::nullopt, 5},  // malformed escape: skipped
           Case{"friend_type=%FF&limit=5", std::nullopt, 5},  // not UTF-8: skipped
           Case{"=vinsa&&limit=5&", std::nullopt, 5},         // empty fields
           Case{"friend%5Ftype=vinsa", FriendType::Vinsa, std::nullopt},  // escaped "_"
           Case{"unrelated=1", std::nullopt, std::nullopt},
       }) {
    auto context = fromQuery(c.query);
    ASSERT_TRUE(context) << c.query;
    EXPECT_EQ(context->friendType, c.friendType) << c.query;
    EXPECT_EQ(context->limit, c.limit) << c.query;
  }
}

}  // namespace
}  // namespace quoba::dudaruv
