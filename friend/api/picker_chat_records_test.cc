// Decoding and encoding of the chats reply and the chat-members reply.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_chat.h"
#include "friend/api/picker_chat_member.h"
#include "friend/api/picker_chat_member_info.h"
#include "friend/api/picker_chats.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;

template <class T>
std::optional<T> decode(const Json& json) {
  // The JSON is dumped to text and parsed by SdkJSONDecoder::custom(), so every record type is
  // tested through the same decoder entry point.
  return SdkJSONDecoder::custom().decode<T>(json.dump());
}

// A chat with every known key set plus one unknown key. Decoding must ignore the unknown key, and
// no re-encoding may contain it.
Json fullChat() {
  return Json{
      {"id", 501},
      {"title", "가족"},
      {"imageUrl", "https://img.example/c/501.png"},
      {"memberCount", 4},
      {"displayMemberImages", {"https://img.example/p/1.png", "https://img.example/p/2.png"}},
      {"chatType", "regular"},
      {"titleSource", "custom"},
      {"unknownKey", true}};
}

// A member with every known key, the thumbnail under its wire key thumbnailImage, plus an unknown
// key that decoding drops.
Json fullMember() {
  return Json{{"id", 1001},
              {"uuid", "m-1"},
              {"appRegistered", true},
              {"nickname", "박민준"},
              {"thumbnailImage", "https://img.example/p/1001.png"},
              {"msgBlocked", false},
              {"isFriend", true},
              {"unknownKey", 1}};
}

// The inner displayAllProfile (false) differs from the outer one (true), so a test can tell which
// level a decoded value came from.
Json membersReply(Json members) {
  return Json{{"displayAllProfile", true},
              {"chatMembers",
               {{"type", "MultiChat"},
                {"members", std::move(members)},
                {"activeMembersCount", 3},
                {"activeFriendsCount", 2},
                {"token", 77},
                {"displayAllProfile", false}}}};
}

// A copy of `json` with `key` set to `value`, or removed when `value` is
// absent.
Json with(Json json, const char* key, std::optional<Json> value) {
  // A present value sets the key, even a JSON null. Only std::nullopt removes it, which lets cases
  // tell null apart from absent.
  if (value) {
    json[key] = *value;
  } else {
    json.erase(key);
  }
  return json;
}

// No page URL keys are given, so both page URLs must stay empty while every chat field is checked.
TEST(PickerChatTest, DecodesEveryField) {
  auto chats = decode<PickerChats>(Json{{"totalCount", 1}, {"elements", {fullChat()}}});
  ASSERT_TRUE(chats && chats->elements);
  ASSERT_EQ(chats->elements->size(), 1u);
  const PickerChat& chat = chats->elements->front();
  EXPECT_EQ(chat.id, 501);
  EXPECT_EQ(chat.title, "가족");
  // imageUrl must hold a value here, and absoluteString must give back exactly the text that was
  // decoded.
  EXPECT_EQ(chat.imageUrl->absoluteString(), "https://img.example/c/501.png");
  EXPECT_EQ(chat.memberCount, 4);
  ASSERT_TRUE(chat.displayMemberImages);
  EXPECT_EQ(chat.displayMemberImages->size(), 2u);
  EXPECT_EQ(chat.chatType, PickerChatType::regular);
  EXPECT_EQ(chat.titleSource, "custom");
  EXPECT_EQ(chats->totalCount, 1);
  EXPECT_FALSE(chats->beforeUrl || chats->afterUrl);
}

// With only id, chatType and titleSource, decoding succeeds and every lenient field stays empty.
TEST(PickerChatTest, RequiredKeysAloneDecode) {
  auto chat = decode<PickerChat>(Json{{"id", 7}, {"chatType", "open"}, {"titleSource", "default"}});
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->chatType, PickerChatType::open);
  EXPECT_FALSE(chat->title || chat->imageUrl || chat->memberCount || chat->displayMemberImages);
}

TEST(PickerChatTest, AWrongOptionalValueEmptiesOnlyItsField) {
  // Examples: [] is collapsed to none. A single bad entry, "" or 2, empties the whole
  // displayMemberImages list even though its first URL is good.
  const struct {
    const char* key;
    std::optional<Json> value;
  } kCases[] = {
      {"title", Json(5)},
      {"title", Json()},
      {"imageUrl", Json("")},
      {"imageUrl", Json(3)},
      {"imageUrl", Json("no url")},
      {"memberCount", Json("4")},
      {"memberCount", Json(4.5)},
      {"displayMemberImages", Json::array()},
      {"displayMemberImages", Json("https://img.example/p/1.png")},
      {"displayMemberImages", Json{"https://img.example/p/1.png", ""}},
      {"displayMemberImages", Json{"https://img.example/p/1.png", 2}},
      {"displayMemberImages", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.value ? c.value->dump() : "absent"));
    // Each case spoils or removes one lenient key. Decoding must still succeed and drop only that
    // key.
    auto chat = decode<PickerChat>(with(fullChat(), c.key, c.value));
    ASSERT_TRUE(chat);
    // Encoding skips unset fields, so comparing the whole encoded object proves no other field was
    // touched.
    Json back = *encodeRecord(*chat);
    EXPECT_FALSE(back.contains(c.key));
    Json expected = fullChat();
    expected.erase(c.key);
    // unknownKey is removed from the expectation because decoding never keeps it.
    expected.erase("unknownKey");
    EXPECT_EQ(back, expected);
  }
}

TEST(PickerChatTest, ABadRequiredValueFailsTheWholeReply) {
  // The chatType cases show matching is exact: "Open" differs only in case, and "direct" is a
  // filter value, not a chat type. 501.5 is not an integer id.
  const struct {
    const char* key;
    std::optional<Json> value;
  } kCases[] = {
      {"id", std::nullopt},          {"id", Json()},
      {"id", Json("501")},           {"id", Json(501.5)},
      {"chatType", std::nullopt},    {"chatType", Json("Open")},
      {"chatType", Json("direct")},  {"chatType", Json()},
      {"titleSource", std::nullopt}, {"titleSource", Json(1)},
      {"titleSource", Json()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.value ? c.value->dump() : "absent"));
    // Only the second chat is spoiled. The first is valid, yet the whole PickerChats decode must
    // fail.
    EXPECT_FALSE(decode<PickerChats>(
        Json{{"totalCount", 2}, {"elements", {fullChat(), with(fullChat(), c.key, c.value)}}}));
  }
}

// elements may be absent, but totalCount must be present and an integer, and any present key must
// have its own type.
TEST(PickerChatsTest, PageKeys) {
  // Without elements the decode succeeds with elements empty, and the key before_url fills
  // beforeUrl.
  auto noElements = decode<PickerChats>(
      Json{{"totalCount", 0}, {"before_url", "https://api.example/v1/x?offset=0"}});
  ASSERT_TRUE(noElements);
  EXPECT_FALSE(noElements->elements);
  EXPECT_TRUE(noElements->beforeUrl);

  EXPECT_FALSE(decode<PickerChats>(Json{{"elements", Json::array()}}));
  EXPECT_FALSE(decode<PickerChats>(Json{{"totalCount", "0"}}));
  EXPECT_FALSE(decode<PickerChats>(Json{{"totalCount", 0}, {"afterUrl", 3}}));
  EXPECT_FALSE(decode<PickerChats>(Json{{"totalCount", 0}, {"elements", "none"}}));
}

TEST(PickerChatMemberTest, DecodesEveryFieldFromItsKeys) {
  // Every member field is read through both enclosing records, and each displayAllProfile level
  // keeps its own value.
  auto info = decode<PickerChatMemberInfo>(membersReply({fullMember()}));
  ASSERT_TRUE(info && info->chatMembers && info->chatMembers->members);
  EXPECT_EQ(info->displayAllProfile, true);
  const PickerChatMembers& list = *info->chatMembers;
  EXPECT_EQ(list.type, "MultiChat");
  EXPECT_EQ(list.activeMembersCount, 3);
  EXPECT_EQ(list.activeFriendsCount, 2);
  EXPECT_EQ(list.token, 77);
  EXPECT_EQ(list.displayAllProfile, false);
  ASSERT_EQ(list.members->size(), 1u);
  const PickerChatMember& m = list.members->front();
  EXPECT_EQ(m.id, 1001);
  EXPECT_EQ(m.uuid, "m-1");
  EXPECT_EQ(m.appRegistered, true);
  EXPECT_EQ(m.nickname, "박민준");
  EXPECT_EQ(m.thumbnailImageUrl->absoluteString(), "https://img.example/p/1001.png");
  EXPECT_EQ(m.msgBlocked, false);
  EXPECT_EQ(m.isFriend, true);
}

// One wrong or absent member key empties only that field and disappears from the re-encoding.
TEST(PickerChatMemberTest, AWrongValueEmptiesOnlyItsField) {
  const struct {
    const char* key;
    std::optional<Json> value;
  } kCases[] = {
      {"id", Json("1001")},         {"appRegistered", Json(1)},  {"nickname", Json(false)},
      {"thumbnailImage", Json("")}, {"thumbnailImage", Json(9)}, {"msgBlocked", Json("no")},
      {"isFriend", Json()},         {"isFriend", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.value ? c.value->dump() : "absent"));
    auto member = decode<PickerChatMember>(with(fullMember(), c.key, c.value));
    ASSERT_TRUE(member);
    Json back = *encodeRecord(*member);
    EXPECT_FALSE(back.contains(c.key));
    Json expected = fullMember();
    expected.erase(c.key);
    expected.erase("unknownKey");
    EXPECT_EQ(back, expected);
  }

  // uuid alone is enough for a member.
  auto onlyUuid = decode<PickerChatMember>(Json{{"uuid", "u"}});
  ASSERT_TRUE(onlyUuid);
  EXPECT_FALSE(onlyUuid->id || onlyUuid->appRegistered || onlyUuid->nickname ||
               onlyUuid->thumbnailImageUrl || onlyUuid->msgBlocked || onlyUuid->isFriend);
  // The field's own name is not its key.
  auto byFieldName = decode<PickerChatMember>(
      Json{{"uuid", "u"}, {"thumbnailImageUrl", "https://img.example/p/1.png"}});
  ASSERT_TRUE(byFieldName);
  // Under its field name the thumbnail is an unknown key, so it is ignored and the re-encoding
  // holds only uuid.
  EXPECT_FALSE(byFieldName->thumbnailImageUrl);
  EXPECT_EQ(*encodeRecord(*byFieldName), (Json{{"uuid", "u"}}));
}

// Unlike the member's own fields, the two enclosing records are strict: a bad value at any level
// fails the entire reply.
TEST(PickerChatMemberInfoTest, StrictPartsFailTheWholeReply) {
  // A reply without chatMembers still decodes. Absence is allowed, and only a wrong type fails.
  auto noMembers = decode<PickerChatMemberInfo>(Json{{"displayAllProfile", false}});
  ASSERT_TRUE(noMembers);
  EXPECT_FALSE(noMembers->chatMembers);

  Json noType = membersReply({fullMember()});
  noType["chatMembers"].erase("type");
  // The first member is valid and the second has a null uuid, and this one bad member must still
  // fail the reply.
  Json badMember = membersReply({fullMember(), with(fullMember(), "uuid", Json())});
  Json numericUuid = membersReply({with(fullMember(), "uuid", Json(3))});
  const struct {
    const char* what;
    Json reply;
  } kFailing[] = {
      {"no type", noType},
      {"a member without uuid", badMember},
      {"a member with a numeric uuid", numericUuid},
      {"activeMembersCount as text",
       [] {
         // Each lambda starts from an empty members list, so the one field it changes is the only
         // fault in the reply.
         Json r = membersReply(Json::array());
         r["chatMembers"]["activeMembersCount"] = "3";
         return r;
       }()},
      {"activeFriendsCount as a fraction",
       [] {
         Json r = membersReply(Json::array());
         r["chatMembers"]["activeFriendsCount"] = 2.5;
         return r;
       }()},
      {"token as text",
       [] {
         Json r = membersReply(Json::array());
         r["chatMembers"]["token"] = "77";
         return r;
       }()},
      {"inner displayAllProfile as a number",
       [] {
         Json r = membersReply(Json::array());
         r["chatMembers"]["displayAllProfile"] = 0;
         return r;
       }()},
      {"outer displayAllProfile as text",
       [] {
         Json r = membersReply(Json::array());
         r["displayAllProfile"] = "yes";
         return r;
       }()},
      {"members not a list",
       [] {
         Json r = membersReply(Json::array());
         r["chatMembers"]["members"] = Json::object();
         return r;
       }()},
  };
  for (const auto& c : kFailing) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(decode<PickerChatMemberInfo>(c.reply));
  }
}

TEST(PickerChatRecordsTest, EncodingRoundTrips) {
  auto info = decode<PickerChatMemberInfo>(membersReply({fullMember()}));
  ASSERT_TRUE(info);
  const Json encoded = *encodeRecord(*info);
  // The thumbnail must be written back under thumbnailImage, and decoding the encoded reply must
  // succeed.
  EXPECT_EQ(encoded["chatMembers"]["members"][0]["thumbnailImage"],
            "https://img.example/p/1001.png");
  auto again = decode<PickerChatMemberInfo>(encoded);
  ASSERT_TRUE(again);
  // Encoding the re-decoded value again must give the same JSON, so decode and encode agree on
  // every key, not only on the fields checked above.
  EXPECT_EQ(*encodeRecord(*again), encoded);

  auto chats = decode<PickerChats>(Json{{"totalCount", 1}, {"elements", {fullChat()}}});
  ASSERT_TRUE(chats);
  const Json chatsJson = *encodeRecord(*chats);
  // chatType is encoded as its raw text.
  EXPECT_EQ(chatsJson["elements"][0]["chatType"], "regular");
  EXPECT_EQ(*encodeRecord(*decode<PickerChats>(chatsJson)), chatsJson);
}

}  // namespace
}  // namespace quoba::dudaruv
