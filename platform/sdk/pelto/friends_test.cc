/*
 * Tests that Friends<T> reads snake_case wire keys into its fields, that a missing total or a
 * field of the wrong kind fails the whole page, and that encoding writes only fields that hold a
 * value. It also checks that both sort enums round-trip through their raw text and that
 * PeltoApi::shared returns one object.
 */
#include "platform/sdk/pelto/friends.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/pelto/friend_order.h"
#include "platform/sdk/pelto/order.h"
#include "platform/sdk/pelto/pelto_api.h"

namespace quoba {
namespace {

using foundation::Json;

// A minimal entry type: the page must not care what its entries are.
struct Entry {
  std::string uuid;
  static std::optional<Entry> decode(KeyedReader& in) {
    Entry out;
    // The uuid is required and must be text, so an entry with a numeric uuid fails, and with it
    // the whole page.
    in.required("uuid", out.uuid);
    return in.result(std::move(out));
  }
  void encode(KeyedWriter& out) const { out.write("uuid", uuid); }
};

// Every test decodes through this decoder, and the first test relies on it to map snake_case keys.
const SdkJSONDecoder kDecoder = SdkJSONDecoder::custom();

TEST(FriendsTest, DecodesAPageWithSnakeCaseWireKeys) {
  auto page = kDecoder.decode<Friends<Entry>>(R"({
      "elements": [{"uuid": "a"}, {"uuid": "b"}], "total_count": 7, "favorite_count": 2,
      "before_url": "https://qapi.example/v1/friends?offset=0&limit=2",
      "after_url": "https://qapi.example/v1/friends?offset=4&limit=2"})");
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->elements);
  ASSERT_EQ(page->elements->size(), 2u);
  EXPECT_EQ((*page->elements)[1].uuid, "b");
  EXPECT_EQ(page->totalCount, 7);
  EXPECT_EQ(page->favoriteCount, 2);
  ASSERT_TRUE(page->afterUrl);
  EXPECT_EQ(page->afterUrl->query(), "offset=4&limit=2");
  EXPECT_EQ(page->beforeUrl->absoluteString(), "https://qapi.example/v1/friends?offset=0&limit=2");
}

TEST(FriendsTest, StrictFieldsFailThePage) {
  // A total alone makes a whole page, and a null after_url reads as absent rather than failing.
  EXPECT_TRUE(kDecoder.decode<Friends<Entry>>(R"({"total_count": 0})"));
  EXPECT_TRUE(kDecoder.decode<Friends<Entry>>(R"({"total_count": 0, "after_url": null})"));
  // The last body is an array rather than an object, so it has no fields to read.
  for (const char* body : {
           R"({})",                                             // no total
           R"({"total_count": "3"})",                           // total as text
           R"({"total_count": 1, "elements": [{"uuid": 5}]})",  // one bad entry
           R"({"total_count": 1, "elements": {}})",             // not a list
           R"({"total_count": 1, "after_url": "not a url"})",   // unreadable URL
           R"({"total_count": 1, "favorite_count": 1.5})",      // not an integer
           R"([])",
       }) {
    EXPECT_FALSE(kDecoder.decode<Friends<Entry>>(body)) << body;
  }
}

TEST(FriendsTest, EncodesOnlyFieldsThatHoldAValue) {
  Friends<Entry> page;
  page.totalCount = 3;
  page.elements = std::vector<Entry>{{"a"}};
  // Unset fields are left out rather than written as null, and the keys come out in camelCase,
  // unlike the wire names that are read.
  EXPECT_EQ(encodeRecord(page), Json::parse(R"({"totalCount": 3, "elements": [{"uuid": "a"}]})"));
}

TEST(PeltoEnumsTest, RawValuesRoundTripExactly) {
  for (FriendOrder order : {FriendOrder::Nickname, FriendOrder::Age, FriendOrder::Favorite}) {
    EXPECT_EQ(friendOrderFromRawValue(rawValue(order)), order);
  }
  for (Order order : {Order::Asc, Order::Desc})
    EXPECT_EQ(orderFromRawValue(rawValue(order)), order);
  EXPECT_EQ(rawValue(FriendOrder::Favorite), "favorite");
  EXPECT_EQ(rawValue(Order::Desc), "desc");
  // Matching is case-sensitive, so "Favorite" does not read as a case.
  EXPECT_FALSE(friendOrderFromRawValue("Favorite"));
  EXPECT_FALSE(orderFromRawValue("asc "));
  EXPECT_FALSE(orderFromRawValue(""));
}

TEST(PeltoApiTest, SharedIsOneInstance) { EXPECT_EQ(&PeltoApi::shared(), &PeltoApi::shared()); }

}  // namespace
}  // namespace quoba
