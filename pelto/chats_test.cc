/*
 * Tests how Chats pages, single Chat entries, ChatMembers replies and Member entries decode from
 * snake_case JSON and encode to camelCase keys. One shared decoder reads every body, and
 * chatJson() builds a valid chat that cases alter one key at a time. The cases separate strict
 * fields from lenient Chat and Member fields: a bad strict field sinks the chat or the whole page,
 * while a bad lenient one empties only itself. Numbers too large for 64 bits are checked the same
 * way.
 */
#include "pelto/chats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pelto/chat_members.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/hostile_replies.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;

// Shared by every test below; all bodies use snake_case wire keys, which this decoder reads into
// the camelCase fields.
const SdkJSONDecoder kDecoder = SdkJSONDecoder::custom();

// A complete chat, with `extra` merged over it.
std::string chatJson(const Json& extra = Json::object()) {
  // Holds exactly the three keys a Chat requires, so a case that adds only lenient keys still
  // decodes.
  Json chat = {{"id", 501}, {"chat_type", "MultiChat"}, {"title_source", "custom"}};
  // update() overwrites keys of the same name, so a case can also replace a required key such as
  // chat_type.
  chat.update(extra);
  return chat.dump();
}

std::optional<Chat> decodeChat(const Json& extra) { return kDecoder.decode<Chat>(chatJson(extra)); }

TEST(ChatsTest, PageIsStrict) {
  // With only the required total count, the three optional fields stay empty instead of failing
  // the page.
  auto bare = kDecoder.decode<Chats>(R"({"total_count": 0})");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->elements);
  EXPECT_FALSE(bare->beforeUrl);
  EXPECT_FALSE(bare->afterUrl);

  // A null before_url counts as absent, while after_url must parse as a URL; its query is checked
  // below.
  auto full =
      kDecoder.decode<Chats>(R"({"total_count": 4, "elements": [)" + chatJson() +
                             R"(], "after_url": "https://q.example/v1/api/pelto/chat/list?offset=1",
                                       "before_url": null})");
  ASSERT_TRUE(full && full->elements);
  EXPECT_EQ(full->elements->size(), 1u);
  EXPECT_EQ(full->afterUrl->query(), "offset=1");

  // Each body breaks one strict rule: no total count, a count given as text, a non-text URL,
  // elements that is not a list, or one bad chat in the list.
  for (const std::string& body : {
           std::string(R"({})"),
           std::string(R"({"total_count": "4"})"),
           std::string(R"({"total_count": 1, "after_url": 5})"),
           std::string(R"({"total_count": 1, "elements": "none"})"),
           // One chat without its title source fails the whole page.
           R"({"total_count": 2, "elements": [)" + chatJson() +
               R"(, {"id": 2, "chat_type": "DirectChat"}]})",
       }) {
    EXPECT_FALSE(kDecoder.decode<Chats>(body)) << body;
  }
}

TEST(ChatsTest, ChatRequiresIdTypeAndTitleSource) {
  // No id, id as text, a numeric chat_type, and no title_source: each one fails the chat by
  // itself.
  for (const char* body : {R"({"chat_type": "x", "title_source": "y"})",
                           R"({"id": "501", "chat_type": "x", "title_source": "y"})",
                           R"({"id": 501, "chat_type": 1, "title_source": "y"})",
                           R"({"id": 501, "chat_type": "x"})"}) {
    EXPECT_FALSE(kDecoder.decode<Chat>(body)) << body;
  }
  // The merged extra replaces MultiChat with an unknown type, and the chat still decodes.
  auto chat = decodeChat({{"chat_type", "SomethingNew"}});
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->chatType, "SomethingNew");  // free text, not a closed set
}

// Each Case lists lenient keys and whether each field survives. Valid values keep all four fields.
// Empty, wrong-kind or partly wrong values empty only their field, and the chat itself always
// decodes.
TEST(ChatsTest, LenientFieldsCostOnlyThemselves) {
  struct Case {
    Json extra;
    bool hasImage;
    bool hasMemberImages;
    bool hasMemberCount;
    bool hasTitle;
  };
  for (const Case& c : {
           Case{{{"image_url", "https://img.example/c.png"},
                 {"display_member_images", {"https://img.example/1.png"}},
                 {"member_count", 3},
                 {"title", "가족"}},
                true,
                true,
                true,
                true},
           Case{{{"image_url", ""}, {"display_member_images", Json::array()}},
                false,
                false,
                false,
                false},
           Case{{{"image_url", 7},
                 {"display_member_images",
                  {"https://img.example/1.png", "https://img.example/2.png", 3}},
                 {"member_count", "3"},
                 {"title", 1}},
                false,
                false,
                false,
                false},
           Case{{{"image_url", nullptr}, {"display_member_images", "https://img.example/1.png"}},
                false,
                false,
                false,
                false},
       }) {
    auto chat = decodeChat(c.extra);
    ASSERT_TRUE(chat) << c.extra;
    EXPECT_EQ(chat->imageUrl.has_value(), c.hasImage) << c.extra;
    EXPECT_EQ(chat->displayMemberImages.has_value(), c.hasMemberImages) << c.extra;
    EXPECT_EQ(chat->memberCount.has_value(), c.hasMemberCount) << c.extra;
    EXPECT_EQ(chat->title.has_value(), c.hasTitle) << c.extra;
  }
}

// The same huge number only empties the lenient member_count and leaves title intact. In the
// required id or the page's total count it fails the page.
TEST(ChatsTest, ANumberBeyond64BitsFailsARequiredFieldAndEmptiesALenientOne) {
  for (const char* number : testing::kNumbersBeyond64Bits) {
    SCOPED_TRACE(number);
    const Json chat = {{"id", 501},
                       {"chat_type", "MultiChat"},
                       {"title_source", "custom"},
                       {"member_count", testing::kRawValueMarker},
                       {"title", "가족"}};
    // Only member_count carries the marker here, so the page must still decode.
    auto page = kDecoder.decode<Chats>(
        testing::withRawValue(Json{{"total_count", 1}, {"elements", {chat}}}, number));
    ASSERT_TRUE(page && page->elements);
    EXPECT_FALSE(page->elements->front().memberCount);
    EXPECT_EQ(page->elements->front().title, "가족");
    // A copy with the marker moved to the required id, which must now sink the page.
    Json strict = chat;
    strict["id"] = testing::kRawValueMarker;
    EXPECT_FALSE(kDecoder.decode<Chats>(
        testing::withRawValue(Json{{"total_count", 1}, {"elements", {strict}}}, number)));
    // As the page's own required total count, the number fails too.
    EXPECT_FALSE(kDecoder.decode<Chats>(
        testing::withRawValue(Json{{"total_count", testing::kRawValueMarker}}, number)));
  }
}

// Encoding uses camelCase keys and omits every unset optional field, so this chat, with one
// lenient field set, yields exactly four keys.
TEST(ChatsTest, EncodesRequiredFieldsAndSetOnes) {
  auto chat = decodeChat({{"display_member_images", {"https://img.example/1.png"}}});
  ASSERT_TRUE(chat);
  EXPECT_EQ(encodeRecord(*chat), Json::parse(R"({"id": 501, "chatType": "MultiChat",
      "titleSource": "custom", "displayMemberImages": ["https://img.example/1.png"]})"));
  // A page with no optional fields encodes to its total count alone.
  EXPECT_EQ(encodeRecord(Chats{2, std::nullopt, std::nullopt, std::nullopt}),
            Json::parse(R"({"totalCount": 2})"));
}

// The reply is strict but each Member is lenient. The second member keeps its place although its
// id and msg_blocked are unreadable and its thumbnail sits under a key that is not read.
TEST(ChatMembersTest, RepliesAreStrictAndMembersLenient) {
  auto members = kDecoder.decode<ChatMembers>(R"({"type": "MultiChat", "members": [
      {"uuid": "u-1", "id": 1001, "nickname": "김철수",
       "thumbnail_image": "https://img.example/p/1.png", "msg_blocked": false,
       "app_registered": true},
      {"uuid": "u-2", "id": "x", "thumbnail_image_url": "https://img.example/p/2.png",
       "nickname": null, "msg_blocked": "no"}],
      "active_members_count": 3, "active_friends_count": 1})");
  ASSERT_TRUE(members && members->members);
  ASSERT_EQ(members->members->size(), 2u);
  const Member& first = (*members->members)[0];
  EXPECT_EQ(first.nickname, "김철수");
  ASSERT_TRUE(first.thumbnailImageUrl);
  EXPECT_EQ(first.thumbnailImageUrl->absoluteString(), "https://img.example/p/1.png");
  EXPECT_EQ(first.msgBlocked, false);
  const Member& second = (*members->members)[1];
  EXPECT_FALSE(second.id);
  EXPECT_FALSE(second.thumbnailImageUrl);  // a key named like the field is not the wire key
  EXPECT_FALSE(second.msgBlocked);
  EXPECT_EQ(members->activeMembersCount, 3);

  // A null members list reads as absent, not as an error.
  auto nullMembers = kDecoder.decode<ChatMembers>(R"({"type": "DirectChat", "members": null})");
  ASSERT_TRUE(nullMembers);
  EXPECT_FALSE(nullMembers->members);

  // These fail: no type, a numeric type, a count given as text, and a list whose second member has
  // no uuid.
  for (const char* body :
       {R"({"members": []})", R"({"type": 1})", R"({"type": "x", "active_members_count": "3"})",
        R"({"type": "x", "members": [{"uuid": "a"}, {"id": 2}]})"}) {
    EXPECT_FALSE(kDecoder.decode<ChatMembers>(body)) << body;
  }
}

// The thumbnail is read from the wire key thumbnail_image and written back as thumbnailImage; the
// empty nickname is kept and written.
TEST(ChatMembersTest, MemberEncodesThumbnailUnderItsWireKey) {
  auto member = kDecoder.decode<Member>(
      R"({"uuid": "u", "thumbnail_image": "https://img.example/p.png", "nickname": ""})");
  ASSERT_TRUE(member);
  EXPECT_EQ(encodeRecord(*member), Json::parse(R"({"uuid": "u", "nickname": "",
      "thumbnailImage": "https://img.example/p.png"})"));
}

}  // namespace
}  // namespace quoba::dudaruv
