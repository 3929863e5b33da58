/*
 * Checks the messenger's small enums. Each case's raw text maps back to that case, and a lookup
 * accepts only the exact text. The JSON form is that text, and the enums work as keys in hashed
 * sets. ChatFilter is checked only through parameterValue and hashing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "pelto/chat_filter.h"
#include "pelto/friend_filter.h"
#include "pelto/friend_relation_type.h"
#include "pelto/friend_type.h"
#include "pelto/receiver_id_type.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;

// Reads `value` as E the way a reply body is read: from its JSON text.
template <class E>
std::optional<E> readJson(const Json& value) {
  // The value is dumped to JSON text and read with the same custom decoder that replies use, so
  // the enum's JsonValueDecoder is what runs.
  return SdkJSONDecoder::custom().decode<E>(value.dump());
}

TEST(MessengerEnumsTest, RawValuesRoundTrip) {
  for (auto type : {FriendType::Pelto, FriendType::Vinsa, FriendType::PeltoAndVinsa}) {
    EXPECT_EQ(friendTypeFromRawValue(rawValue(type)), type);
  }
  for (auto filter : {FriendFilter::None, FriendFilter::Registered, FriendFilter::Invitable}) {
    EXPECT_EQ(friendFilterFromRawValue(rawValue(filter)), filter);
  }
  for (auto type :
       {FriendRelationType::Friend, FriendRelationType::NoFriend, FriendRelationType::NA}) {
    EXPECT_EQ(friendRelationTypeFromRawValue(rawValue(type)), type);
  }
  for (auto type : {ReceiverIdType::Uuid, ReceiverIdType::UserId, ReceiverIdType::ChatId}) {
    EXPECT_EQ(receiverIdTypeFromRawValue(rawValue(type)), type);
  }
  // These pin the texts easiest to get wrong: two names joined into one word, lowercase "none", a
  // slash, and underscores.
  EXPECT_EQ(rawValue(FriendType::PeltoAndVinsa), "peltovinsa");
  EXPECT_EQ(rawValue(FriendFilter::None), "none");
  EXPECT_EQ(rawValue(FriendRelationType::NA), "N/A");
  EXPECT_EQ(rawValue(ReceiverIdType::UserId), "user_id");
  EXPECT_EQ(rawValue(ReceiverIdType::ChatId), "chat_id");
  EXPECT_EQ(parameterValue(ChatFilter::Open), "open");
  EXPECT_EQ(parameterValue(ChatFilter::Direct), "direct");
  EXPECT_EQ(parameterValue(ChatFilter::Multi), "multi");
  EXPECT_EQ(parameterValue(ChatFilter::Regular), "regular");
}

TEST(MessengerEnumsTest, ReadingFromTextIsExact) {
  // Capitals, a trailing space, a comma-joined pair and the empty text all fail, so lookups do no
  // trimming or case folding.
  for (const char* text : {"Pelto", "pelto ", "pelto,vinsa", "", "PELTO"}) {
    EXPECT_FALSE(friendTypeFromRawValue(text)) << text;
  }
  EXPECT_FALSE(friendFilterFromRawValue(""));
  for (const char* text : {"n/a", "NA", "no-friend", " friend"}) {
    EXPECT_FALSE(friendRelationTypeFromRawValue(text)) << text;
  }
  EXPECT_EQ(friendRelationTypeFromRawValue("no_friend"), FriendRelationType::NoFriend);
  // Only the snake-case raw text "user_id" is read, so the camel-case spelling fails.
  EXPECT_FALSE(receiverIdTypeFromRawValue("userId"));
}

TEST(MessengerEnumsTest, JsonFormIsTheRawText) {
  EXPECT_EQ(readJson<FriendType>(Json("vinsa")), FriendType::Vinsa);
  // An unknown text fails to decode, and so does a number where a text belongs.
  EXPECT_FALSE(readJson<FriendType>(Json("zorbit")));
  EXPECT_FALSE(readJson<FriendType>(Json(1)));
  EXPECT_EQ(readJson<FriendFilter>(Json("none")), FriendFilter::None);
  // Encoding gives the raw text as a JSON string.
  EXPECT_EQ(
      JsonValueEncoder<FriendRelationType>::write(FriendRelationType::NoFriend, DateRule::Plain),
      Json("no_friend"));
  EXPECT_EQ(JsonValueEncoder<FriendType>::write(FriendType::PeltoAndVinsa, DateRule::Plain),
            Json("peltovinsa"));
}

TEST(MessengerEnumsTest, UsableAsHashedKeys) {
  // The duplicate Open collapses and the set holds 2, so hashing and equality agree.
  std::unordered_set<ChatFilter> filters = {ChatFilter::Open, ChatFilter::Open, ChatFilter::Multi};
  EXPECT_EQ(filters.size(), 2u);
  std::unordered_set<ReceiverIdType> types = {ReceiverIdType::Uuid, ReceiverIdType::Uuid};
  EXPECT_EQ(types.size(), 1u);
}

}  // namespace
}  // namespace quoba::dudaruv
