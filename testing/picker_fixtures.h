// The picker routes of the fake server and their fixtures: the friend list
// (with the user's own entry), the chat list, the members of a chat and the
// consent of picked users.
//
// Routes, each answering from the fixtures below:
//   GET /v1/friends/sdk              user route   "friend_order", "friend_type",
//                                                 "friend_filter", "limit",
//                                                 "country_codes"
//   GET /v1/api/pelto/chat/list/sdk  user route   "filter", "limit"
//   GET /v1/api/pelto/members/sdk    user route   "chat_id"
//   GET /v2/user/scopes/sdk          app-key      "scope_group", "target_ids"
//   GET /v2/user/scopes              user route   "scopes"
// A user route wants "Authorization: Bearer <access token>", the app-key
// route "Authorization: QuobaAK <app key>"; anything else is a 401. A
// parameter the platform would refuse is a 400; unknown parameters are
// ignored. Replies use the platform's snake_case keys ("profile_nickname",
// "total_count"), which the SDK's decoder maps to the records' camelCase keys.
// Picture URLs in the fixtures are written on kFixturePictureHost
// (picture_fixtures.h); the friend, chat and member routes put the server's
// own host in its place, so what they hand out loads from the picture
// routes. Call installPickerRoutes() after server.start().
//
// Server-side rules:
//   friend_type    "pelto": messenger friends (relation "pelto" is "friend");
//                  "vinsa": friends on the social service; "peltovinsa":
//                  either. Absent means "pelto".
//   friend_filter  "registered": registered with the app; "invitable": not
//                  registered; "none" or absent: everyone.
//   friend_order   only "age" is known; the fixture order stays either way.
//   country_codes  comma-joined two-letter codes ("KR,JP"); a friend passes
//                  when the country of its account is listed. Empty text is
//                  no filter.
//   limit          1 to 10000; the first `limit` friends (or chats) of what
//                  the filters kept. "total_count" and "favorite_count" count
//                  everything the filters kept.
//   filter         comma-joined chat kinds "direct" (one-to-one), "multi"
//                  (group), "regular" (both), "open"; absent or empty text
//                  lists every chat.
//   chat_id        an id of the chat fixture; any other value is a 400.
//   target_ids     a JSON array of integers; the reply has one entry per
//                  listed id that has a consent fixture, in request order.
//   scopes         a non-empty JSON array of scope names, each one of
//                  "profile_nickname", "profile_image" (always agreed),
//                  "friends", "pelto_chats" (as FixtureUserScopes says);
//                  the reply is the signed-in user's ScopeInfo (id 1000)
//                  with one entry per asked name, in request order.
//
// The fixture functions are pure and safe on any thread; the routes run on
// the server's threads and keep no state.
#ifndef TESTING_PICKER_FIXTURES_H_
#define TESTING_PICKER_FIXTURES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/json.h"
#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace quoba::testing {

// One friend of the fixture: its wire object and the country of its account,
// which the platform knows but does not send.
struct PickerFriendFixture {
  foundation::Json wire;
  std::string country;
};

// The signed-in user's own entry ("me"): id 1000, uuid "pk-me", "나",
// registered, android, with image. Every friends reply carries it.
foundation::Json pickerMeFixture();

// The friend list, in reply order (ids 1001 to 1017, uuids "pk-01" to
// "pk-17"):
//   01 김민지  KR ios      registered, favourite, with image; consent: both
//   02 Alice   US android  registered, favourite, friend on both services;
//                          consent: nickname only
//   03 이서준  KR ios      registered, does not take messages; consent: none
//   04 bob     KR android  registered, age-filtered; consent: image only
//   05 さくら  JP ios      registered (kana)
//   06 山田太郎 JP android registered (CJK ideographs)
//   07 7번가   KR ios      registered (digit-led)
//   08 ""      KR android  registered (empty nickname, image "")
//   09 absent  KR ios      registered (no nickname key, no image)
//   10 최유진  KR android  not registered, favourite (never a favourite row)
//   11 Zoe     US ios      not registered
//   12 한지민  KR ios      registered, age-filtered, favourite
//   13 Émile   FR no OS    registered (accented Latin; no "pelto_os")
//   14 정하늘  KR no OS    social service only, registered, favourite
//   15 Mia     US "IOS"    registered (OS in capitals matches no filter)
//   16 😀Smile KR android  registered (emoji-led), relation "N/A" on vinsa
//   17 Liam    US no OS    social service only, not registered
// Messenger friends are 01 to 13, 15 and 16; 14 and 17 are friends on the
// social service only. Favourites: 01, 02, 10, 12, 14.
const std::vector<PickerFriendFixture>& pickerFriendFixtures();

// The chat list, in reply order (ids 701 to 708):
//   701 direct  "Alice"        2 members, member images, no chat image
//   702 direct  no title       2 members
//   703 multi   "가족 모임"    4 members, chat image and member images
//   704 multi   "" title       3 members, empty image texts (decode to none)
//   705 multi   "Study 스터디" 6 members, four member images
//   706 open    "Open Talk"    120 members, chat image
//   707 open    no title, no member count
//   708 multi   "7월 여행"     3 members
// "chat_type" is "regular" for direct and multi chats, "open" for open ones.
foundation::Json pickerChatFixtures();

// The members reply of a chat, or null when the chat has none:
//   701 me and Alice (1002)
//   702 me and 이서준 (1003, messages blocked)
//   703 top-level "display_all_profile" true (false inside "chat_members"):
//       me, 김민지 (1001), 이서준 (1003, blocked), "Stranger" (1090, not a
//       friend, not registered, no image), 최유진 (1010, not registered)
//   704 "chat_members" without "members"
//   705 "No Id" (no id), a member without nickname (1004), "Alice" (1002,
//       image "" decodes to none), a member without "app_registered" (1005)
//   706 an empty "members" list
//   707 no "chat_members" at all
//   708 me, 7번가 (1007), bob (1004)
foundation::Json pickerChatMembersFixture(std::int64_t chatId);

// A user known to the fake platform and what they consented to share.
struct FixtureConsent {
  std::int64_t id;
  bool profileNickname;
  bool profileImage;
};

// The consent fixture: ids 1001 to 1004 with every combination of the two
// flags; any other id has no entry (the platform leaves it out of its reply).
const std::vector<FixtureConsent>& fixtureConsents();

// `count` friends (wire objects) for benchmarks and large lists, the same for
// the same seed: uuids "gen-<seed>-<n>", ids from 100000, Korean and Latin
// nicknames of varied length, about one in ten a favourite, one in ten not
// taking messages, one in five not registered, one in twenty age-filtered,
// OS ios or android, all messenger friends.
foundation::Json generatedFriends(int count, std::uint64_t seed);

// A friends reply body around `friends` (wire objects, all listed): the "me"
// fixture, "display_all_profile" false and the page counts.
foundation::Json pickerFriendsReply(const foundation::Json& friends);

// The signed-in user's consent to the two scopes the tab picker needs.
struct FixtureUserScopes {
  bool friends = true;
  bool peltoChats = true;
};

// The routes above, the user's scopes with both consents given. Call after
// server.start(); the routes refer to `server`, which owns them.
void installPickerRoutes(FakePlatformServer& server, const FakeCredentials& credentials);

// Replaces the user's scopes route with one answering from `consents`.
void installUserScopesRoute(FakePlatformServer& server, const FakeCredentials& credentials,
                            FixtureUserScopes consents);

}  // namespace quoba::testing

#endif  // TESTING_PICKER_FIXTURES_H_
