/*
 * Answers the messenger routes of the fake server from fixtures that are rebuilt on each request.
 * installPeltoRoutes registers each path behind a wrapper that checks user credentials before the
 * handler runs. The friends and chat-list handlers cut their fixture array into a page with
 * page(), and pageUrl() builds the neighbouring-page links from the server's base URL and the
 * request's own query. The members and send handlers look up fixed member lists or sort receiver
 * ids into fixed sets. A malformed parameter is answered through badRequest before any 200 body is
 * built.
 */
#include "testing/pelto_fixtures.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/foundation/url.h"

namespace quoba::testing {
namespace {

using foundation::Json;

// This is the page size when "limit" is absent, so an unpaged friends request gets 3 of the 5
// friends and an after_url at offset 3.
constexpr std::int64_t kDefaultPageSize = 3;

// Entries differ in which fields are present or null: 1002 has no service_user_id, and 1004 has no
// relation or pelto_os. Only 1001 is a favorite, so favorite_count comes to 1.
Json friendFixtures() {
  return Json::parse(R"([
    {"id": 1001, "service_user_id": 2001, "uuid": "fx-uuid-1", "app_registered": true,
     "profile_nickname": "김철수",
     "profile_thumbnail_image": "https://img.fixture.example/p/1001.png",
     "pelto_os": "android", "allowed_msg": true,
     "relation": {"pelto": "friend", "vinsa": "no_friend"}, "favorite": true},
    {"id": 1002, "uuid": "fx-uuid-2", "app_registered": true, "profile_nickname": "Alice",
     "profile_thumbnail_image": "", "pelto_os": "ios", "allowed_msg": true,
     "relation": {"pelto": "friend", "vinsa": "N/A"}, "favorite": false},
    {"id": 1003, "uuid": "fx-uuid-3", "app_registered": false, "profile_nickname": "이영희",
     "pelto_os": "ios", "allowed_msg": false, "relation": {"pelto": "friend"}, "favorite": false},
    {"id": 1004, "uuid": "fx-uuid-4", "profile_nickname": "Bob",
     "profile_thumbnail_image": null, "allowed_msg": true, "favorite": false},
    {"id": 1005, "uuid": "fx-uuid-5", "app_registered": true, "profile_nickname": "박민준",
     "profile_thumbnail_image": "https://img.fixture.example/p/1005.png",
     "pelto_os": "android", "allowed_msg": true,
     "relation": {"pelto": "no_friend", "vinsa": "friend"}, "favorite": false}
  ])");
}

// chatList keeps this chat when its filter word was asked for, or when no filter was given.
struct FixtureChat {
  std::string filter;  // the chat-list filter that selects it
  Json json;
};

std::vector<FixtureChat> chatFixtures() {
  return {
      {"multi", Json::parse(R"({"id": 501, "title": "가족", "chat_type": "MultiChat",
          "title_source": "custom", "member_count": 3,
          "image_url": "https://img.fixture.example/c/501.png",
          "display_member_images": ["https://img.fixture.example/p/1001.png",
                                    "https://img.fixture.example/p/1005.png"]})")},
      {"direct", Json::parse(R"({"id": 502, "title": "Alice", "chat_type": "DirectChat",
          "title_source": "member", "member_count": 2,
          "display_member_images": ["https://img.fixture.example/p/1002.png"]})")},
      {"open", Json::parse(R"({"id": 503, "title": "Open Talk", "chat_type": "OpenMultiChat",
          "title_source": "custom", "member_count": 120, "image_url": "",
          "display_member_images": []})")},
      {"regular", Json::parse(R"({"id": 504, "title": "Study Group",
          "chat_type": "RegularMultiChat", "title_source": "custom", "member_count": 8})")},
  };
}

// The members of a chat: (uuid, id, nickname, thumbnail, is a friend, blocked).
struct FixtureMember {
  std::string uuid;
  std::int64_t id;
  std::string nickname;
  std::string thumbnail;
  bool isFriend;
  bool msgBlocked;
};

// Gives the chat type and member list for 501 and 502. Any other id gives nullopt, which
// chatMembers answers with 400. In chat 501, member 1009 is the one non-friend and the one blocked
// member.
std::optional<std::pair<std::string, std::vector<FixtureMember>>> membersOf(std::int64_t chatId) {
  if (chatId == 501) {
    return std::make_pair(
        std::string("MultiChat"),
        std::vector<FixtureMember>{
            {"fx-uuid-1", 1001, "김철수", "https://img.fixture.example/p/1001.png", true, false},
            {"fx-uuid-5", 1005, "박민준", "https://img.fixture.example/p/1005.png", true, false},
            {"fx-uuid-9", 1009, "Stranger", "", false, true},
        });
  }
  if (chatId == 502) {
    return std::make_pair(
        std::string("DirectChat"),
        std::vector<FixtureMember>{
            {"fx-uuid-2", 1002, "Alice", "https://img.fixture.example/p/1002.png", true, false}});
  }
  return std::nullopt;
}

// A page link to `path` with the request's own parameters and `offset`.
std::string pageUrl(const std::string& base, const ReceivedRequest& request, std::int64_t offset) {
  // Copies every query field except offset, keeping their order, so limit and filter carry over to
  // the linked page. Fields limit=2, offset=0 with offset 2 become limit=2, offset=2.
  Fields fields;
  for (const auto& field : request.query) {
    if (field.first != "offset") fields.push_back(field);
  }
  fields.emplace_back("offset", std::to_string(offset));
  return base + request.path + "?" + foundation::formEncode(fields);
}

// Pages `all`: "elements", "total_count" and the neighbouring pages' URLs.
std::optional<Json> page(const Json& all, const ReceivedRequest& request, const std::string& base) {
  // A missing offset counts as 0 and a missing limit as kDefaultPageSize. A value integerValue
  // cannot read leaves an empty optional, which the next check refuses.
  const auto offset = integerValue(request.queryValue("offset").value_or("0"));
  const auto limit =
      integerValue(request.queryValue("limit").value_or(std::to_string(kDefaultPageSize)));
  if (!offset || !limit || *offset < 0 || *limit <= 0) return std::nullopt;
  const auto total = static_cast<std::int64_t>(all.size());
  Json elements = Json::array();
  // Copies entries from offset up to offset+limit, stopping at total. With 5 friends, offset 3 and
  // limit 3 give entries 3 and 4. An offset past the end gives empty elements while total_count
  // stays 5.
  for (std::int64_t i = *offset; i < std::min(total, *offset + *limit); ++i) {
    elements.push_back(all[static_cast<std::size_t>(i)]);
  }
  Json reply = {{"elements", elements}, {"total_count", total}};
  // before_url steps back by limit but not below 0, so offset 2 with limit 3 links to offset 0.
  // after_url is set only when entries remain past this page.
  if (*offset > 0)
    reply["before_url"] = pageUrl(base, request, std::max<std::int64_t>(0, *offset - *limit));
  if (*offset + *limit < total) reply["after_url"] = pageUrl(base, request, *offset + *limit);
  return reply;
}

ServerReply friends(const ReceivedRequest& request, const std::string& base) {
  // favorite_count counts the whole fixture list, not only the entries on this page.
  const Json all = friendFixtures();
  std::optional<Json> reply = page(all, request, base);
  if (!reply) return badRequest("invalid offset or limit");
  std::int64_t favorites = 0;
  for (const Json& entry : all) favorites += entry.value("favorite", false) ? 1 : 0;
  (*reply)["favorite_count"] = favorites;
  return ServerReply{200, reply->dump()};
}

ServerReply chatList(const ReceivedRequest& request, const std::string& base) {
  std::optional<std::set<std::string>> wanted;
  // An absent or empty filter leaves wanted unset, which keeps every chat. Any other value is
  // split on commas.
  if (auto filter = request.queryValue("filter"); filter && !filter->empty()) {
    wanted.emplace();
    std::size_t start = 0;
    // The loop runs once more after the last comma. So "multi," adds an empty item and "a,,b" adds
    // one in the middle, and each empty item is refused below as an invalid filter.
    while (start <= filter->size()) {
      const std::size_t comma = std::min(filter->find(',', start), filter->size());
      wanted->insert(filter->substr(start, comma - start));
      start = comma + 1;
    }
    for (const std::string& kind : *wanted) {
      if (kind != "direct" && kind != "multi" && kind != "regular" && kind != "open") {
        return badRequest("invalid filter");
      }
    }
  }
  Json all = Json::array();
  for (const FixtureChat& chat : chatFixtures()) {
    // Chats are filtered before paging, so total_count counts only the chats of the asked kinds.
    if (!wanted || wanted->count(chat.filter) > 0) all.push_back(chat.json);
  }
  std::optional<Json> reply = page(all, request, base);
  if (!reply) return badRequest("invalid offset or limit");
  return ServerReply{200, reply->dump()};
}

ServerReply chatMembers(const ReceivedRequest& request) {
  const auto chatId = integerValue(request.queryValue("chat_id").value_or(""));
  const auto friendsOnly = request.queryValue("friends_only");
  // chat_id must read as an integer, and friends_only must be exactly "true" or "false".
  if (!chatId || !friendsOnly || (*friendsOnly != "true" && *friendsOnly != "false")) {
    return badRequest("chat_id and friends_only are required");
  }
  auto chat = membersOf(*chatId);
  if (!chat) return badRequest("not a member of this chat");
  // Nickname and thumbnail are added only when include_profile is exactly "true". Any other value,
  // or none, leaves them out.
  const bool withProfile = request.queryValue("include_profile") == "true";
  Json members = Json::array();
  std::int64_t friendCount = 0;
  for (const FixtureMember& member : chat->second) {
    // The friend count is taken before the friends_only skip, so both counts describe the whole
    // chat. Chat 501 with friends_only=true lists 2 members yet reports 3 members and 2 friends.
    friendCount += member.isFriend ? 1 : 0;
    if (*friendsOnly == "true" && !member.isFriend) continue;
    Json entry = {{"uuid", member.uuid},
                  {"id", member.id},
                  {"app_registered", true},
                  {"msg_blocked", member.msgBlocked}};
    if (withProfile) {
      entry["nickname"] = member.nickname;
      entry["thumbnail_image"] = member.thumbnail;
    }
    members.push_back(std::move(entry));
  }
  Json reply = {{"type", chat->first},
                {"members", members},
                {"active_members_count", chat->second.size()},
                {"active_friends_count", friendCount}};
  return ServerReply{200, reply.dump()};
}

// The result of a send to the request's receivers.
ServerReply sendResult(const ReceivedRequest& request) {
  // receiver_id_type must be one of kTypes, but it does not change how the ids are sorted below.
  static const std::set<std::string> kTypes = {"uuid", "user_id", "chat_id"};
  // kBlocked is tested before kKnown, so "fx-uuid-3" and "1003", though they are in both sets,
  // always land in the blocked list.
  static const std::set<std::string> kBlocked = {"fx-uuid-3", "1003"};
  static const std::set<std::string> kKnown = {
      "fx-uuid-1", "fx-uuid-2", "fx-uuid-3", "fx-uuid-4", "fx-uuid-5", "1001", "1002",
      "1003",      "1004",      "1005",      "501",       "502",       "503",  "504"};
  const auto type = request.formValue("receiver_id_type");
  if (!type || kTypes.count(*type) == 0) return badRequest("invalid receiver_id_type");
  // A missing receiver_ids is parsed as empty text and is refused, like any text that is not a
  // JSON array.
  const Json ids = Json::parse(request.formValue("receiver_ids").value_or(""), nullptr, false);
  if (!ids.is_array()) return badRequest("invalid receiver_ids");
  // template_args is optional, but when present it must parse as a JSON object.
  if (auto args = request.formValue("template_args")) {
    if (!Json::parse(*args, nullptr, false).is_object()) return badRequest("invalid template_args");
  }
  Json successful = Json::array();
  Json blocked = Json::array();
  Json unknown = Json::array();
  for (const Json& id : ids) {
    // A non-string id refuses the whole request even after earlier ids were sorted, so
    // ["fx-uuid-1", 1001] gives 400. A repeated id is listed as many times as it appears.
    if (!id.is_string()) return badRequest("invalid receiver_ids");
    const std::string text = id.get<std::string>();
    if (kBlocked.count(text) > 0) {
      blocked.push_back(text);
    } else if (kKnown.count(text) > 0) {
      successful.push_back(text);
    } else {
      unknown.push_back(text);
    }
  }
  Json failures = Json::array();
  // A failure group appears only when it has ids, and failure_info only when some group exists. So
  // an empty receiver_ids array gives just an empty successful_receiver_ids.
  if (!blocked.empty()) {
    failures.push_back({{"code", -531}, {"msg", "message blocked"}, {"receiver_ids", blocked}});
  }
  if (!unknown.empty()) {
    failures.push_back({{"code", -402}, {"msg", "unknown receiver"}, {"receiver_ids", unknown}});
  }
  Json reply = {{"successful_receiver_ids", successful}};
  if (!failures.empty()) reply["failure_info"] = failures;
  return ServerReply{200, reply.dump()};
}

}  // namespace

void installPeltoRoutes(FakePlatformServer& server, const FakeCredentials& credentials) {
  // base is read once here and copied into the friends and chat-list handlers, so every later
  // paging link carries the host reported at install time.
  const std::string base = "http://" + server.host();
  // Wraps any handler so that a request without the user credentials gets unauthorizedUser() and
  // never reaches it. Each wrapper holds its own copy of credentials.
  auto user = [credentials](auto handler) {
    return [credentials, handler](const ReceivedRequest& request) {
      return isUserRequest(request, credentials) ? handler(request) : unauthorizedUser();
    };
  };
  server.route("GET", "/v1/friends",
               user([base](const ReceivedRequest& request) { return friends(request, base); }));
  server.route("GET", "/v1/api/pelto/chat/list",
               user([base](const ReceivedRequest& request) { return chatList(request, base); }));
  server.route("GET", "/v1/api/pelto/members", user(chatMembers));
  server.route(
      "POST", "/v2/api/pelto/message/default/send", user([](const ReceivedRequest& request) {
        // A default-template send needs template_object to parse as a JSON object before the
        // shared receiver checks in sendResult run.
        const Json object =
            Json::parse(request.formValue("template_object").value_or(""), nullptr, false);
        return object.is_object() ? sendResult(request) : badRequest("invalid template_object");
      }));
  server.route("POST", "/v2/api/pelto/message/send", user([](const ReceivedRequest& request) {
                 // A template send needs a template_id that integerValue can read. A missing id is
                 // read as empty text and refused.
                 return integerValue(request.formValue("template_id").value_or(""))
                            ? sendResult(request)
                            : badRequest("invalid template_id");
               }));
  server.route("POST", "/v2/api/pelto/message/scrap/send", user([](const ReceivedRequest& request) {
                 // A scrap send needs request_url with any value. It accepts a missing template_id
                 // but refuses one that is not an integer.
                 if (!request.formValue("request_url"))
                   return badRequest("request_url is required");
                 if (auto id = request.formValue("template_id"); id && !integerValue(*id)) {
                   return badRequest("invalid template_id");
                 }
                 return sendResult(request);
               }));
}

}  // namespace quoba::testing
