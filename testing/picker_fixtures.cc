/*
 * Builds the picker fixtures: a signed-in user, seventeen friends with country codes, eight chats
 * with their member lists, and per-user consents. It also installs the fake server routes that
 * filter and return them. The friends and chat-list handlers validate query parameters, filter the
 * fixtures and count the matches before cutting the list at limit, so totals cover every match
 * rather than the returned slice. installPickerRoutes wraps the user routes so credentials are
 * checked first and reply bodies pass through servedPictureUrls. generatedFriends builds larger
 * friend lists from a seeded splitmix64 Sequence, so the same seed and count give the same draws.
 */
#include "testing/picker_fixtures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "testing/picture_fixtures.h"

namespace quoba::testing {
namespace {

using foundation::Json;

// This is the largest accepted limit and also the value used when limit is absent, so an unpaged
// request returns every match.
constexpr std::int64_t kMaxLimit = 10000;
// Generated friend ids count up from here (100000, 100001, ...) whatever the seed, above every
// fixed fixture id.
constexpr std::int64_t kGeneratedFirstId = 100000;

// The items of a comma-joined list; empty text gives none. An empty item
// ("a,,b", "a,") is kept, so the caller refuses it.
std::vector<std::string> commaItems(const std::string& text) {
  std::vector<std::string> items;
  // Empty text gives no items, so an absent parameter and an empty one both mean no restriction.
  if (text.empty()) return items;
  std::size_t start = 0;
  while (true) {
    // After the last comma, find returns npos, and substr with the count npos minus start takes
    // the rest. "KR,US" gives "KR" then "US", and "KR," gives "KR" and "".
    const std::size_t comma = text.find(',', start);
    items.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

bool isCountryCode(const std::string& code) {
  // Only exactly two ASCII capitals pass, so "kr" and "KOR" are refused.
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "limit" when present: an integer from 1 to kMaxLimit. Absent gives
// kMaxLimit; a refused value gives none.
std::optional<std::int64_t> limitOf(const ReceivedRequest& request) {
  const auto text = request.queryValue("limit");
  // A limit of 0, a negative limit or one above 10000 is refused rather than clamped.
  if (!text) return kMaxLimit;
  const auto limit = integerValue(*text);
  if (!limit || *limit < 1 || *limit > kMaxLimit) return std::nullopt;
  return limit;
}

// A missing relation, one that is not an object, or any value other than "friend", such as "N/A",
// counts as not a friend on that service.
bool isFriendOn(const Json& wire, const char* service) {
  const auto relation = wire.find("relation");
  if (relation == wire.end() || !relation->is_object()) return false;
  return relation->value(service, "") == "friend";
}

ServerReply friends(const ReceivedRequest& request) {
  const auto order = request.queryValue("friend_order");
  // friend_order is optional, but "age" is the only value accepted.
  if (order && *order != "age") return badRequest("invalid friend_order");
  // When absent, friend_type defaults to pelto and friend_filter to none.
  const std::string type = request.queryValue("friend_type").value_or("pelto");
  if (type != "pelto" && type != "vinsa" && type != "peltovinsa") {
    return badRequest("invalid friend_type");
  }
  const std::string filter = request.queryValue("friend_filter").value_or("none");
  if (filter != "registered" && filter != "invitable" && filter != "none") {
    return badRequest("invalid friend_filter");
  }
  const auto limit = limitOf(request);
  if (!limit) return badRequest("invalid limit");
  const std::vector<std::string> countries =
      commaItems(request.queryValue("country_codes").value_or(""));
  if (!std::all_of(countries.begin(), countries.end(), isCountryCode)) {
    return badRequest("invalid country_codes");
  }

  Json kept = Json::array();
  for (const PickerFriendFixture& fixture : pickerFriendFixtures()) {
    const Json& wire = fixture.wire;
    const bool pelto = isFriendOn(wire, "pelto");
    const bool vinsa = isFriendOn(wire, "vinsa");
    // With friend_type=pelto and friend_filter=invitable only friends 10 and 11 pass. Friend 17 is
    // unregistered but a friend on vinsa only, and 14 is registered.
    if (type == "pelto" && !pelto) continue;
    if (type == "vinsa" && !vinsa) continue;
    // peltovinsa keeps a friend on either service, so friend 16 passes through its pelto relation
    // despite "N/A" for vinsa.
    if (type == "peltovinsa" && !pelto && !vinsa) continue;
    // A missing app_registered counts as not registered, so such an entry would be invitable.
    const bool registered = wire.value("app_registered", false);
    if (filter == "registered" && !registered) continue;
    if (filter == "invitable" && registered) continue;
    // country_codes=JP keeps friends 5 and 6. With no codes, the country is not checked.
    if (!countries.empty() &&
        std::find(countries.begin(), countries.end(), fixture.country) == countries.end()) {
      continue;
    }
    kept.push_back(wire);
  }
  // total_count and favorite_count are computed from every kept entry before the cut at limit. So
  // limit=1 with default filters still reports total_count 15, every friend except the vinsa-only
  // 14 and 17.
  Json reply = pickerFriendsReply(kept);
  Json& elements = reply["friends"]["elements"];
  if (static_cast<std::int64_t>(elements.size()) > *limit) {
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(*limit), elements.end());
  }
  return ServerReply{200, reply.dump()};
}

// The filter kind of a chat fixture: "direct" or "multi" for regular chats
// (by member count), "open" for open ones.
std::string kindOf(const Json& chat) {
  // The open test runs first, so an open chat with two members is still "open". Chat 707, which
  // has no member_count, is open too.
  if (chat.value("chat_type", "") == "open") return "open";
  const auto members = chat.find("member_count");
  // Any non-open chat whose member_count is not 2, including one without the key, counts as multi.
  return members != chat.end() && *members == 2 ? "direct" : "multi";
}

ServerReply chatList(const ReceivedRequest& request) {
  static const std::set<std::string> kKinds = {"direct", "multi", "regular", "open"};
  const std::vector<std::string> kinds = commaItems(request.queryValue("filter").value_or(""));
  for (const std::string& kind : kinds) {
    if (kKinds.count(kind) == 0) return badRequest("invalid filter");
  }
  const auto limit = limitOf(request);
  if (!limit) return badRequest("invalid limit");

  auto wanted = [&kinds](const std::string& kind) {
    if (kinds.empty()) return true;
    for (const std::string& asked : kinds) {
      // regular matches every non-open kind, so filter=regular keeps 701 to 705 and 708, while
      // filter=direct keeps only 701 and 702.
      if (asked == kind || (asked == "regular" && kind != "open")) return true;
    }
    return false;
  };
  Json elements = Json::array();
  std::int64_t total = 0;
  for (const Json& chat : pickerChatFixtures()) {
    if (!wanted(kindOf(chat))) continue;
    // Every match counts toward total_count, but only the first limit of them are returned, in
    // fixture order.
    ++total;
    if (total <= *limit) elements.push_back(chat);
  }
  return ServerReply{200, Json{{"total_count", total}, {"elements", elements}}.dump()};
}

ServerReply chatMembers(const ReceivedRequest& request) {
  const auto chatId = integerValue(request.queryValue("chat_id").value_or(""));
  if (!chatId) return badRequest("invalid chat_id");
  const Json reply = pickerChatMembersFixture(*chatId);
  // A null fixture means an id outside 701 to 708, which is answered with 400.
  if (reply.is_null()) return badRequest("not a member of this chat");
  return ServerReply{200, reply.dump()};
}

// GET /v2/user/scopes/sdk: consent of picked users, app-key authorised.
ServerReply userScopes(const ReceivedRequest& request) {
  auto group = request.queryValue("scope_group");
  // scope_group must be friend or chat_member, but it does not otherwise change the reply.
  if (!group || (*group != "friend" && *group != "chat_member")) {
    return badRequest("invalid scope_group");
  }
  Json ids = Json::parse(request.queryValue("target_ids").value_or(""), nullptr, false);
  if (!ids.is_array()) return badRequest("invalid target_ids");
  Json reply = Json::array();
  for (const Json& id : ids) {
    // Each id must be a JSON integer, so a string such as "1001" refuses the request.
    if (!id.is_number_integer()) return badRequest("invalid target_ids");
    // An id with no consent fixture adds nothing, and an id asked twice is answered twice, in
    // request order.
    for (const FixtureConsent& consent : fixtureConsents()) {
      if (consent.id == id.get<std::int64_t>()) {
        reply.push_back({{"id", consent.id},
                         {"profile_nickname", consent.profileNickname},
                         {"profile_image", consent.profileImage}});
      }
    }
  }
  return ServerReply{200, reply.dump()};
}

// GET /v2/user/scopes: the signed-in user's consent to the asked scopes.
ServerReply userConsents(const ReceivedRequest& request, const FixtureUserScopes& consents) {
  const Json names = Json::parse(request.queryValue("scopes").value_or(""), nullptr, false);
  // An empty array is refused, as is any text that is not a JSON array.
  if (!names.is_array() || names.empty()) return badRequest("invalid scopes");
  Json scopes = Json::array();
  for (const Json& name : names) {
    if (!name.is_string()) return badRequest("invalid scopes");
    const std::string id = name.get<std::string>();
    bool agreed = false;
    // Profile scopes are always agreed. friends and pelto_chats follow the consents the route was
    // installed with, and any other name refuses the whole request.
    if (id == "profile_nickname" || id == "profile_image") {
      agreed = true;
    } else if (id == "friends") {
      agreed = consents.friends;
    } else if (id == "pelto_chats") {
      agreed = consents.peltoChats;
    } else {
      return badRequest("invalid scopes");
    }
    // display_name repeats the scope id, and every scope is revocable.
    scopes.push_back({{"id", id}, {"display_name", id}, {"agreed", agreed}, {"revocable", true}});
  }
  // id 1000 matches the signed-in user in pickerMeFixture.
  return ServerReply{200, Json{{"id", 1000}, {"scopes", scopes}}.dump()};
}

std::string image(std::int64_t id) { return fixtureProfilePicture(id); }

// A member wire object of the signed-in user.
Json meMember() {
  // Uses the same id and uuid as pickerMeFixture, but in chat-member shape, with nickname and
  // thumbnail_image keys.
  return {{"id", 1000},
          {"uuid", "pk-me"},
          {"app_registered", true},
          {"nickname", "나"},
          {"thumbnail_image", image(1000)},
          {"msg_blocked", false},
          {"is_friend", false}};
}

// thumbnail_image is always filled from the id, so the odd member cases below change or erase keys
// afterwards.
Json member(std::int64_t id, const std::string& uuid, const std::string& nickname, bool friendOf,
            bool registered, bool blocked) {
  return {{"id", id},
          {"uuid", uuid},
          {"app_registered", registered},
          {"nickname", nickname},
          {"thumbnail_image", image(id)},
          {"msg_blocked", blocked},
          {"is_friend", friendOf}};
}

Json membersReply(const std::string& type, Json members, std::optional<bool> displayAll) {
  std::int64_t friendCount = 0;
  // A member without is_friend is not counted as a friend.
  for (const Json& entry : members) friendCount += entry.value("is_friend", false) ? 1 : 0;
  Json reply = {{"chat_members",
                 {{"type", type},
                  {"members", members},
                  {"active_members_count", members.size()},
                  {"active_friends_count", friendCount},
                  {"token", 9000 + static_cast<std::int64_t>(members.size())}}}};
  // When displayAll is unset, no display_all_profile key is written.
  if (displayAll) reply["display_all_profile"] = *displayAll;
  return reply;
}

// A small deterministic generator (splitmix64), the same on every platform.
class Sequence {
 public:
  explicit Sequence(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    // Each call advances state_ by a fixed step and mixes it, so a draw depends only on the seed
    // and on how many draws came before.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A value in [0, bound).
  std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }

 private:
  std::uint64_t state_;
};

template <std::size_t N>
std::string_view pick(Sequence& sequence, const std::array<std::string_view, N>& words) {
  // Each pick consumes exactly one draw from the sequence.
  return words[sequence.below(N)];
}

std::string generatedNickname(Sequence& sequence) {
  static constexpr std::array<std::string_view, 12> kFamily = {"김", "이", "박", "최", "정", "강",
                                                               "조", "윤", "장", "임", "한", "오"};
  static constexpr std::array<std::string_view, 16> kSyllable = {"민", "서", "지", "현", "준", "수",
                                                                 "영", "하", "은", "우", "진", "아",
                                                                 "도", "윤", "예", "빈"};
  static constexpr std::array<std::string_view, 12> kGiven = {"Alex",  "Bella", "Chris", "Dana",
                                                              "Ethan", "Fiona", "Grace", "Henry",
                                                              "Ivy",   "Jack",  "Kate",  "Leo"};
  static constexpr std::array<std::string_view, 8> kSurname = {
      "Kim", "Lee", "Park", "Smith", "Brown", "Garcia", "Miller", "Wilson"};
  // Draws 0 to 2 of 5 give a Korean name: one family syllable and one to three more, two to four
  // characters in all. A Korean name takes four to six draws and a Latin one four or five, so
  // later fields of the same friend shift with it.
  if (sequence.below(5) < 3) {  // three in five Korean
    std::string name(pick(sequence, kFamily));
    const std::size_t syllables = 1 + sequence.below(3);
    for (std::size_t i = 0; i < syllables; ++i) name += pick(sequence, kSyllable);
    return name;
  }
  std::string name(pick(sequence, kGiven));
  // A Latin given name gets a surname half the time.
  if (sequence.below(2) == 0) {
    name += ' ';
    name += pick(sequence, kSurname);
  }
  return name;
}

}  // namespace

Json pickerMeFixture() {
  return {{"id", 1000},
          {"service_user_id", 2000},
          {"uuid", "pk-me"},
          {"app_registered", true},
          {"profile_nickname", "나"},
          {"profile_thumbnail_image", image(1000)},
          {"pelto_os", "android"},
          {"allowed_msg", true}};
}

const std::vector<PickerFriendFixture>& pickerFriendFixtures() {
  // Built once on first call and never deleted, so the returned reference stays valid until the
  // program ends.
  static const std::vector<PickerFriendFixture>* const kFriends = [] {
    const Json peltoOnly = {{"pelto", "friend"}, {"vinsa", "no_friend"}};
    const Json both = {{"pelto", "friend"}, {"vinsa", "friend"}};
    const Json vinsaOnly = {{"pelto", "no_friend"}, {"vinsa", "friend"}};
    auto entry = [](int n, std::int64_t serviceUserId) {
      char uuid[8];
      // "pk-%02d" gives "pk-01" to "pk-17", which fit the 8-byte buffer.
      std::snprintf(uuid, sizeof uuid, "pk-%02d", n);
      return Json{{"id", 1000 + n}, {"service_user_id", serviceUserId}, {"uuid", uuid}};
    };
    auto with = [](Json wire, Json more) {
      // update copies each key of more into wire, overwriting any key already there.
      wire.update(more);
      return wire;
    };
    // Entries vary in which fields appear. 9 has no nickname, 8 has empty strings, 13 and 14 have
    // no pelto_os, and 15 writes "IOS". 14 and 17 are friends on vinsa only, and 10, 11 and 17 are
    // unregistered. The second value of each pair is the country matched by country_codes.
    auto* friends = new std::vector<PickerFriendFixture>{
        {with(entry(1, 2001), {{"app_registered", true},
                               {"profile_nickname", "김민지"},
                               {"profile_thumbnail_image", image(1001)},
                               {"pelto_os", "ios"},
                               {"allowed_msg", true},
                               {"relation", peltoOnly},
                               {"favorite", true},
                               {"age_filtered", false}}),
         "KR"},
        {with(entry(2, 2002), {{"app_registered", true},
                               {"profile_nickname", "Alice"},
                               {"profile_thumbnail_image", image(1002)},
                               {"pelto_os", "android"},
                               {"allowed_msg", true},
                               {"relation", both},
                               {"favorite", true}}),
         "US"},
        {with(entry(3, 2003), {{"app_registered", true},
                               {"profile_nickname", "이서준"},
                               {"profile_thumbnail_image", image(1003)},
                               {"pelto_os", "ios"},
                               {"allowed_msg", false},
                               {"relation", peltoOnly},
                               {"favorite", false}}),
         "KR"},
        {with(entry(4, 2004), {{"app_registered", true},
                               {"profile_nickname", "bob"},
                               {"profile_thumbnail_image", image(1004)},
                               {"pelto_os", "android"},
                               {"allowed_msg", true},
                               {"relation", peltoOnly},
                               {"favorite", false},
                               {"age_filtered", true}}),
         "KR"},
        {with(entry(5, 2005), {{"app_registered", true},
                               {"profile_nickname", "さくら"},
                               {"profile_thumbnail_image", image(1005)},
                               {"pelto_os", "ios"},
                               {"allowed_msg", true},
                               {"relation", peltoOnly}}),
         "JP"},
        {with(entry(6, 2006), {{"app_registered", true},
                               {"profile_nickname", "山田太郎"},
                               {"pelto_os", "android"},
                               {"allowed_msg", true},
                               {"relation", peltoOnly}}),
         "JP"},
        {with(entry(7, 2007), {{"app_registered", true},
                               {"profile_nickname", "7번가"},
                               {"profile_thumbnail_image", image(1007)},
                               {"pelto_os", "ios"},
                               {"allowed_msg", true},
                               {"relation", peltoOnly}}),
         "KR"},
        {with(entry(8, 2008), {{"app_registered", true},
                               {"profile_nickname", ""},
                               {"profile_thumbnail_image", ""},
                               {"pelto_os", "android"},
                               {"allowed_msg", true},
                               {"relation", peltoOnly}}),
         "KR"},
        {with(entry(9, 2009), {{"app_registered", true},
                               {"pelto_os", "ios"},
                               {"allowed_msg", true},
                               {"relation", peltoOnly}}),
         "KR"},
        {with(entry(10, 2010), {{"app_registered", false},
                                {"profile_nickname", "최유진"},
                                {"profile_thumbnail_image", image(1010)},
                                {"pelto_os", "android"},
                                {"allowed_msg", true},
                                {"relation", peltoOnly},
                                {"favorite", true}}),
         "KR"},
        {with(entry(11, 2011), {{"app_registered", false},
                                {"profile_nickname", "Zoe"},
                                {"pelto_os", "ios"},
                                {"allowed_msg", true},
                                {"relation", peltoOnly}}),
         "US"},
        {with(entry(12, 2012), {{"app_registered", true},
                                {"profile_nickname", "한지민"},
                                {"profile_thumbnail_image", image(1012)},
                                {"pelto_os", "ios"},
                                {"allowed_msg", true},
                                {"relation", peltoOnly},
                                {"favorite", true},
                                {"age_filtered", true}}),
         "KR"},
        {with(entry(13, 2013), {{"app_registered", true},
                                {"profile_nickname", "Émile"},
                                {"allowed_msg", true},
                                {"relation", peltoOnly}}),
         "FR"},
        {with(entry(14, 2014), {{"app_registered", true},
                                {"profile_nickname", "정하늘"},
                                {"profile_thumbnail_image", image(1014)},
                                {"relation", vinsaOnly},
                                {"favorite", true}}),
         "KR"},
        {with(entry(15, 2015), {{"app_registered", true},
                                {"profile_nickname", "Mia"},
                                {"pelto_os", "IOS"},
                                {"allowed_msg", true},
                                {"relation", peltoOnly}}),
         "US"},
        {with(entry(16, 2016), {{"app_registered", true},
                                {"profile_nickname", "😀Smile"},
                                {"pelto_os", "android"},
                                {"allowed_msg", true},
                                {"relation", {{"pelto", "friend"}, {"vinsa", "N/A"}}}}),
         "KR"},
        {with(entry(17, 2017),
              {{"app_registered", false}, {"profile_nickname", "Liam"}, {"relation", vinsaOnly}}),
         "US"},
    };
    return friends;
  }();
  return *kFriends;
}

Json pickerChatFixtures() {
  const std::string chatImages = std::string(kFixturePictureHost) + "/c/";
  // 701 and 702 are two-member chats (direct), 703 to 705 and 708 are larger regular chats, and
  // 706 and 707 are open. 702 has no title, and 707 has only id, chat_type and title_source.
  return Json::array({
      {{"id", 701},
       {"title", "Alice"},
       {"member_count", 2},
       {"display_member_images", Json::array({image(1002)})},
       {"chat_type", "regular"},
       {"title_source", "member"}},
      {{"id", 702},
       {"member_count", 2},
       {"display_member_images", Json::array({image(1003)})},
       {"chat_type", "regular"},
       {"title_source", "member"}},
      {{"id", 703},
       {"title", "가족 모임"},
       {"image_url", chatImages + "703.png"},
       {"member_count", 4},
       {"display_member_images", Json::array({image(1001), image(1003), image(1010)})},
       {"chat_type", "regular"},
       {"title_source", "custom"}},
      {{"id", 704},
       {"title", ""},
       {"image_url", ""},
       {"member_count", 3},
       {"display_member_images", Json::array()},
       {"chat_type", "regular"},
       {"title_source", "member"}},
      {{"id", 705},
       {"title", "Study 스터디"},
       {"member_count", 6},
       {"display_member_images", Json::array({image(1002), image(1004), image(1005), image(1007)})},
       {"chat_type", "regular"},
       {"title_source", "custom"}},
      {{"id", 706},
       {"title", "Open Talk"},
       {"image_url", chatImages + "706.png"},
       {"member_count", 120},
       {"chat_type", "open"},
       {"title_source", "custom"}},
      {{"id", 707}, {"chat_type", "open"}, {"title_source", "custom"}},
      {{"id", 708},
       {"title", "7월 여행"},
       {"member_count", 3},
       {"display_member_images", Json::array({image(1007), image(1004)})},
       {"chat_type", "regular"},
       {"title_source", "custom"}},
  });
}

Json pickerChatMembersFixture(std::int64_t chatId) {
  switch (chatId) {
    // Each case matches the chat fixture with the same id. The signed-in user is listed first in
    // 701 to 703 and in 708.
    case 701:
      return membersReply(
          "DirectChat",
          Json::array({meMember(), member(1002, "pk-02", "Alice", true, true, false)}), false);
    case 702:
      // In chat 702 the other member is a friend but is msg_blocked.
      return membersReply(
          "DirectChat",
          Json::array({meMember(), member(1003, "pk-03", "이서준", true, true, true)}), false);
    case 703: {
      // stranger is unregistered and has no thumbnail_image.
      Json stranger = {{"id", 1090},
                       {"uuid", "pm-90"},
                       {"app_registered", false},
                       {"nickname", "Stranger"},
                       {"msg_blocked", false},
                       {"is_friend", false}};
      Json reply =
          membersReply("MultiChat",
                       Json::array({meMember(), member(1001, "pk-01", "김민지", true, true, false),
                                    member(1003, "pk-03", "이서준", true, true, true), stranger,
                                    member(1010, "pk-10", "최유진", true, false, false)}),
                       true);
      // membersReply set display_all_profile to true at the top level. This adds false inside
      // chat_members, so the two keys disagree.
      reply["chat_members"]["display_all_profile"] = false;
      return reply;
    }
    case 704:
      // Chat 704 has a member count but no members, friend count or token.
      return {{"display_all_profile", false},
              {"chat_members", {{"type", "MultiChat"}, {"active_members_count", 3}}}};
    case 705: {
      // Chat 705 holds odd members: one without id, one without nickname, one with an empty
      // thumbnail and one without app_registered. The reply has no display_all_profile key.
      Json noId = {{"uuid", "pm-noid"},
                   {"app_registered", true},
                   {"nickname", "No Id"},
                   {"msg_blocked", false},
                   {"is_friend", false}};
      Json noNickname = member(1004, "pk-04", "", true, true, false);
      noNickname.erase("nickname");
      Json emptyImage = member(1002, "pk-02", "Alice", true, true, false);
      emptyImage["thumbnail_image"] = "";
      Json unknownRegistration = member(1005, "pk-05", "さくら", true, true, false);
      unknownRegistration.erase("app_registered");
      return membersReply("MultiChat",
                          Json::array({noId, noNickname, emptyImage, unknownRegistration}),
                          std::nullopt);
    }
    case 706:
      // The open chat answers with no members and both counts at 0.
      return membersReply("OpenMultiChat", Json::array(), false);
    case 707:
      // Chat 707 has no chat_members object at all.
      return {{"display_all_profile", false}};
    case 708:
      return membersReply(
          "MultiChat",
          Json::array({meMember(), member(1007, "pk-07", "7번가", true, true, false),
                       member(1004, "pk-04", "bob", true, true, false)}),
          false);
    default:
      // chatMembers answers null as "not a member of this chat".
      return nullptr;
  }
}

const std::vector<FixtureConsent>& fixtureConsents() {
  // There is one entry for each friend id from 1001 to 1004. userScopes copies the two flags into
  // profile_nickname and profile_image.
  static const std::vector<FixtureConsent> consents = {
      {1001, true, true},
      {1002, true, false},
      {1003, false, false},
      {1004, false, true},
  };
  return consents;
}

Json generatedFriends(int count, std::uint64_t seed) {
  Sequence sequence(seed);
  Json friends = Json::array();
  for (int n = 0; n < count; ++n) {
    const std::int64_t id = kGeneratedFirstId + n;
    // Draws come in a fixed order for each friend: registration, the nickname, OS, allowed_msg,
    // favorite, then age_filtered. Reordering them changes every later friend for the same seed.
    const bool registered = sequence.below(5) != 0;
    // About four in five friends are registered, nine in ten allow messages, one in ten is a
    // favorite and one in twenty is age filtered. Every one is a friend on pelto only.
    Json wire = {{"id", id},
                 {"uuid", "gen-" + std::to_string(seed) + "-" + std::to_string(n)},
                 {"app_registered", registered},
                 {"profile_nickname", generatedNickname(sequence)},
                 {"profile_thumbnail_image", image(id)},
                 {"pelto_os", sequence.below(2) == 0 ? "ios" : "android"},
                 {"allowed_msg", sequence.below(10) != 0},
                 {"relation", {{"pelto", "friend"}, {"vinsa", "no_friend"}}},
                 {"favorite", sequence.below(10) == 0},
                 {"age_filtered", sequence.below(20) == 0}};
    friends.push_back(std::move(wire));
  }
  return friends;
}

Json pickerFriendsReply(const Json& friends) {
  std::int64_t favorites = 0;
  for (const Json& entry : friends) favorites += entry.value("favorite", false) ? 1 : 0;
  // total_count is the size of the list passed in, so a later trim of elements leaves it
  // unchanged.
  return {
      {"display_all_profile", false},
      {"me", pickerMeFixture()},
      {"friends",
       {{"elements", friends}, {"total_count", friends.size()}, {"favorite_count", favorites}}}};
}

void installPickerRoutes(FakePlatformServer& server, const FakeCredentials& credentials) {
  // Picture URLs in the replies point at this server's picture routes.
  auto user = [credentials, &server](ServerReply (*handler)(const ReceivedRequest&)) {
    // Only capture-free handlers fit the function pointer. server is captured by reference, so it
    // must outlive the routes installed on it.
    return [credentials, handler, &server](const ReceivedRequest& request) {
      if (!isUserRequest(request, credentials)) return unauthorizedUser();
      ServerReply reply = handler(request);
      reply.body = servedPictureUrls(std::move(reply.body), server);
      return reply;
    };
  };
  server.route("GET", "/v1/friends/sdk", user(friends));
  server.route("GET", "/v1/api/pelto/chat/list/sdk", user(chatList));
  server.route("GET", "/v1/api/pelto/members/sdk", user(chatMembers));
  // This route checks app credentials instead of a user token.
  server.route("GET", "/v2/user/scopes/sdk", [credentials](const ReceivedRequest& request) {
    return isAppRequest(request, credentials) ? userScopes(request) : unauthorizedApp();
  });
  // With a default FixtureUserScopes, the defaults decide the friends and pelto_chats consent.
  installUserScopesRoute(server, credentials, FixtureUserScopes{});
}

void installUserScopesRoute(FakePlatformServer& server, const FakeCredentials& credentials,
                            FixtureUserScopes consents) {
  // consents is copied into the handler, so later changes to the caller's value do not reach this
  // route.
  server.route("GET", "/v2/user/scopes", [credentials, consents](const ReceivedRequest& request) {
    return isUserRequest(request, credentials) ? userConsents(request, consents)
                                               : unauthorizedUser();
  });
}

}  // namespace quoba::testing
