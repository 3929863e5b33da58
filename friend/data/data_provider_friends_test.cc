// The provider's construction, friend loading, sections, order and index
// data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "friend/api/picker_users.h"
#include "friend/data/data_provider.h"
#include "friend/data/friend_order.h"
#include "platform/foundation/locale.h"
#include "platform/foundation/unicode.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/data_provider_test_support.h"
#include "testing/fake_platform_server.h"
#include "testing/hostile_replies.h"
#include "testing/picker_fixtures.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::ServerReply;
using testing::ProviderServerTest;
using testing::sectionUuids;
using testing::userRow;
using testing::uuidsBySection;
using Strings = std::vector<std::string>;

// Builds friend parameters from designated-initialiser options, keeping the tests short.
std::shared_ptr<PickerFriendRequestParams> friendParams(
    PickerFriendRequestParams::Options options) {
  return PickerFriendRequestParams::create(std::move(options));
}

// Each provider kind fills only its own side. Friend parameters are copied, while chat and tab
// parameters are held by pointer. Tab parameters supply the friend and chat sides.
TEST(DataProviderStateTest, EachKindHoldsItsParametersAndLists) {
  auto appFriendParams = friendParams({.maxPickableCount = 5});
  auto friendProvider = DataProvider::create(appFriendParams);
  // The provider holds its own copy of the friend parameters. Changing the app's object
  // afterwards, setting 9, leaves the provider at 5.
  EXPECT_NE(friendProvider->properties, appFriendParams);
  appFriendParams->setMaxPickableCount(9);
  EXPECT_EQ(friendProvider->properties->maxPickableCount(), 5);
  EXPECT_TRUE(friendProvider->selectedFriends && friendProvider->selectedFriends->empty());
  EXPECT_TRUE(friendProvider->filteredFriends && friendProvider->filteredFriends->empty());
  EXPECT_FALSE(friendProvider->chatProperties || friendProvider->selectedChats ||
               friendProvider->filteredChats || friendProvider->tabProperties);
  EXPECT_FALSE(friendProvider->totalUsers || friendProvider->sections || friendProvider->profile);

  auto appChatParams = PickerChatRequestParams::create(PickerChatSelectionType::chat, {});
  auto chatProvider = DataProvider::create(appChatParams);
  // Chat parameters are the app's object itself, the same pointer.
  EXPECT_EQ(chatProvider->chatProperties, appChatParams);
  EXPECT_TRUE(chatProvider->selectedChats && chatProvider->selectedChats->empty());
  EXPECT_TRUE(chatProvider->filteredChats && chatProvider->filteredChats->empty());
  EXPECT_FALSE(chatProvider->properties || chatProvider->selectedFriends || chatProvider->chats);

  auto appTabParams = PickerTabRequestParams::create(
      {.displayAllProfile = true, .maxPickableCount = 10, .minPickableCount = 2},
      PickerTabRequestParams::FriendRequestParams::create({.showFavorite = false}),
      PickerTabRequestParams::ChatRequestParams::create(PickerChatSelectionType::chatMember,
                                                        std::nullopt));
  auto tabProvider = DataProvider::create(appTabParams);
  EXPECT_EQ(tabProvider->tabProperties, appTabParams);
  // The tab-level max, min and displayAllProfile values reach the friend side. showFavorite comes
  // from the tab's friend parameters.
  EXPECT_EQ(tabProvider->properties->maxPickableCount(), 10);
  EXPECT_EQ(tabProvider->properties->minPickableCount(), 2);
  EXPECT_EQ(tabProvider->properties->showMyProfile(), true);  // the class default
  EXPECT_EQ(tabProvider->properties->showFavorite(), false);
  EXPECT_EQ(tabProvider->properties->displayAllProfile(), true);
  // The chat side is fixed at one pick, minimum and maximum, without being asked.
  EXPECT_EQ(tabProvider->chatProperties->maxPickableCount(), 1);
  EXPECT_EQ(tabProvider->chatProperties->minPickableCount(), 1);
  EXPECT_EQ(tabProvider->chatProperties->selectionType(), PickerChatSelectionType::chatMember);
  EXPECT_TRUE(tabProvider->selectedFriends && tabProvider->selectedChats);
  EXPECT_FALSE(tabProvider->chats || tabProvider->currentTab);

  // Display-all needs both the request and the reply's permission.
  EXPECT_FALSE(tabProvider->isDisplayAllProfile());
  // The permission alone is enough once the request option is set.
  tabProvider->hasDisplayAllProfilePermission = true;
  EXPECT_TRUE(tabProvider->isDisplayAllProfile());
  friendProvider->hasDisplayAllProfilePermission = true;
  // Without displayAllProfile in its request, a friend provider stays masked even when it has the
  // permission.
  EXPECT_FALSE(friendProvider->isDisplayAllProfile());
  // isMe is false before any load, because there is no profile to compare with.
  EXPECT_FALSE(friendProvider->isMe("pk-me"));
}

class FriendLoadTest : public ProviderServerTest {};

// A default friend load makes three sections numbered 0 to 2: me, favorites, friends. It sends one
// request and gives no display-all permission.
TEST_F(FriendLoadTest, BuildsMeFavoritesAndSortedFriends) {
  auto provider = DataProvider::create(friendParams({}));
  auto outcome = loadFriends(*provider);
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.value);
  // The returned sections and provider->totalUsers hold the same rows.
  EXPECT_EQ(uuidsBySection(outcome.value), uuidsBySection(provider->totalUsers));
  EXPECT_EQ(provider->sections, (SectionKeys{{0, "me"}, {1, "favorites"}, {2, "friends"}}));
  EXPECT_EQ(sectionUuids(*provider, "me"), Strings{"pk-me"});
  EXPECT_TRUE(provider->isMe("pk-me"));
  EXPECT_FALSE(provider->isMe("pk-01"));
  // Favourites by the record's flag, in reply order (10 is one, though its
  // row is no favourite because it is not registered).
  EXPECT_EQ(sectionUuids(*provider, "favorites"), (Strings{"pk-01", "pk-02", "pk-10", "pk-12"}));
  // Messenger friends only (the server's default), sorted for "ko".
  EXPECT_EQ(sectionUuids(*provider, "friends"),
            (Strings{"pk-12", "pk-04", "pk-01", "pk-03", "pk-10", "pk-02", "pk-15", "pk-11",
                     "pk-05", "pk-06", "pk-08", "pk-09", "pk-16", "pk-07", "pk-13"}));
  EXPECT_FALSE(provider->hasDisplayAllProfilePermission);
  EXPECT_EQ(takePaths(), Strings{"/v1/friends/sdk"});
}

// Two loads in a row. After the second, the stale positions 3 and 1 are gone.
TEST_F(FriendLoadTest, ALoadEmptiesTheSearchResult) {
  // Positions in the lists a load replaces would name other rows.
  auto provider = DataProvider::create(friendParams({}));
  ASSERT_EQ(loadFriends(*provider).error, nullptr);
  provider->filteredFriends = std::vector<std::uint32_t>{3, 1};
  ASSERT_EQ(loadFriends(*provider).error, nullptr);
  EXPECT_TRUE(provider->filteredFriends && provider->filteredFriends->empty());
}

// The completion's reference is provider->totalUsers itself. Comparing addresses proves it was not
// copied into a temporary.
TEST_F(FriendLoadTest, TheCompletionGetsTheProvidersOwnSections) {
  auto provider = DataProvider::create(friendParams({}));
  int calls = 0;
  bool sameSections = false;
  provider->requestPickerFriends([&](const std::optional<UsersBySection>& users, Error error) {
    ++calls;
    EXPECT_EQ(error, nullptr);
    sameSections = &users == &provider->totalUsers;
  });
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sameSections);  // handed over, not copied
}

// Every friend option travels as its own query value. The country codes are joined with a comma,
// and the limit is always 10000.
TEST_F(FriendLoadTest, SendsTheFriendOptions) {
  auto provider =
      DataProvider::create(friendParams({.serviceTypeFilter = PickerServiceTypeFilter::peltovinsa,
                                         .friendFilter = PickerFriendFilter::registered,
                                         .countryCodeFilters = Strings{"KR", "US"},
                                         .friendOrder = PickerFriendOrder::age}));
  ASSERT_EQ(loadFriends(*provider).error, nullptr);
  auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].queryValue("friend_type"), "peltovinsa");
  EXPECT_EQ(received[0].queryValue("friend_filter"), "registered");
  EXPECT_EQ(received[0].queryValue("country_codes"), "KR,US");
  EXPECT_EQ(received[0].queryValue("friend_order"), "age");
  EXPECT_EQ(received[0].queryValue("limit"), "10000");
}

TEST_F(FriendLoadTest, OperatingSystemFilter) {
  struct Case {
    PickerUsingOsFilter filter;
    Strings favorites;
    Strings friends;  // sorted for "ko"
  };
  const Case cases[] = {
      // 14 and 17 are on the social service only: always friends, but a
      // favourite only when its (absent) OS matches. "IOS" matches nothing.
      {PickerUsingOsFilter::ios,
       {"pk-01", "pk-12"},
       {"pk-12", "pk-01", "pk-03", "pk-14", "pk-17", "pk-11", "pk-05", "pk-09", "pk-07"}},
      {PickerUsingOsFilter::android,
       {"pk-02", "pk-10"},
       {"pk-04", "pk-14", "pk-10", "pk-02", "pk-17", "pk-06", "pk-08", "pk-16"}},
  };
  // A new provider per case, so one filter's lists do not carry over to the next.
  for (const Case& c : cases) {
    auto provider = DataProvider::create(friendParams(
        {.serviceTypeFilter = PickerServiceTypeFilter::peltovinsa, .usingOsFilter = c.filter}));
    ASSERT_EQ(loadFriends(*provider).error, nullptr);
    EXPECT_EQ(sectionUuids(*provider, "favorites"), c.favorites) << static_cast<int>(c.filter);
    EXPECT_EQ(sectionUuids(*provider, "friends"), c.friends) << static_cast<int>(c.filter);
  }
}

// Section numbers run from 0 with no gaps. Without "me", favorites becomes 0, and with friends
// alone, friends is 0.
TEST_F(FriendLoadTest, SectionsAreNumberedFromZeroInFixedOrder) {
  auto noMe = DataProvider::create(friendParams({.showMyProfile = false}));
  ASSERT_EQ(loadFriends(*noMe).error, nullptr);
  EXPECT_EQ(noMe->sections, (SectionKeys{{0, "favorites"}, {1, "friends"}}));
  // showMyProfile false also leaves profile absent.
  EXPECT_FALSE(noMe->profile);

  auto friendsOnly =
      DataProvider::create(friendParams({.showMyProfile = false, .showFavorite = false}));
  ASSERT_EQ(loadFriends(*friendsOnly).error, nullptr);
  EXPECT_EQ(friendsOnly->sections, (SectionKeys{{0, "friends"}}));
  // With showFavorite off, the "favorites" key is absent from totalUsers, not present and empty.
  EXPECT_EQ(friendsOnly->totalUsers->count("favorites"), 0u);
}

// The preferred language decides which script sorts first. Languages without their own rule sort
// like "ko".
TEST_F(FriendLoadTest, SortOrderPerLanguage) {
  struct Case {
    const char* language;
    Strings order;
  };
  // Every fixture friend (messenger and social service).
  const Case cases[] = {
      {"ko",
       {"pk-12", "pk-04", "pk-01", "pk-03", "pk-14", "pk-10", "pk-02", "pk-17", "pk-15", "pk-11",
        "pk-05", "pk-06", "pk-08", "pk-09", "pk-16", "pk-07", "pk-13"}},
      {"en",
       {"pk-04", "pk-12", "pk-02", "pk-17", "pk-15", "pk-11", "pk-01", "pk-03", "pk-14", "pk-10",
        "pk-05", "pk-06", "pk-08", "pk-09", "pk-16", "pk-07", "pk-13"}},
      {"ja",
       {"pk-12", "pk-04", "pk-05", "pk-01", "pk-03", "pk-14", "pk-10", "pk-02", "pk-17", "pk-15",
        "pk-11", "pk-06", "pk-08", "pk-09", "pk-16", "pk-07", "pk-13"}},
      // Any other language orders as "ko" does.
      {"zh-Hans-CN",
       {"pk-12", "pk-04", "pk-01", "pk-03", "pk-14", "pk-10", "pk-02", "pk-17", "pk-15", "pk-11",
        "pk-05", "pk-06", "pk-08", "pk-09", "pk-16", "pk-07", "pk-13"}},
  };
  for (const Case& c : cases) {
    // This sets a process-wide preference, and each case overwrites it before loading.
    foundation::Locale::setPreferredLanguagesForTesting(Strings{c.language});
    auto provider = DataProvider::create(
        friendParams({.serviceTypeFilter = PickerServiceTypeFilter::peltovinsa}));
    ASSERT_EQ(loadFriends(*provider).error, nullptr);
    EXPECT_EQ(sectionUuids(*provider, "friends"), c.order) << c.language;
  }
}

// The provider's rows must equal rows built independently from the same body. The test decodes it,
// converts each record with fromPickerFriend, sorts with sortFriends and compares every field.
TEST_F(FriendLoadTest, RowsAreTheReplysRowsSortedWithTheirOwnKeys) {
  // Favourites and repeated names mixed: every row keeps its own record's
  // texts and key, friends come sorted and favourites in reply order.
  const std::string body =
      quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(300, 11)).dump();
  server_.route("GET", "/v1/friends/sdk", [body](const quoba::testing::ReceivedRequest&) {
    return ServerReply{200, body};
  });
  auto provider = DataProvider::create(friendParams({}));
  ASSERT_EQ(loadFriends(*provider).error, nullptr);

  auto reply = SdkJSONDecoder::custom().decode<PickerUsers>(body);
  ASSERT_TRUE(reply && reply->friends && reply->friends->elements);
  std::vector<PickerUserViewModel> friends;
  std::vector<PickerUserViewModel> favorites;
  for (PickerFriend& record : *reply->friends->elements) {
    // The flag is read before the record is moved into the row.
    const bool favorite = record.favorite.value_or(false);
    friends.push_back(
        PickerUserViewModel::fromPickerFriend(std::move(record), *provider->properties));
    // Favourites are gathered in reply order and never sorted.
    if (favorite) favorites.push_back(friends.back());
  }
  sortFriends(friends, std::string("ko"));
  // Flattens each row's compared fields into one line, so a mismatch shows which row and field
  // differ. A null list gives no lines.
  const auto describe = [](const std::vector<PickerUserViewModel>* rows) {
    Strings lines;
    if (!rows) return lines;
    for (const PickerUserViewModel& row : *rows) {
      lines.push_back(
          row.uuid + "|" + row.profileNickname.value_or("-") + "|" + row.profileNicknameChosung +
          "|" + std::to_string(row.id.value_or(0)) + "|" +
          (row.profileThumbnailImage ? row.profileThumbnailImage->absoluteString() : "") + "|" +
          std::to_string(row.ageFiltered.value_or(false)) +
          std::to_string(row.favorite.value_or(false)) +
          std::to_string(row.disableSelectOptions.has_value()));
    }
    return lines;
  };
  EXPECT_EQ(describe(provider->users("friends")), describe(&friends));
  EXPECT_EQ(describe(provider->users("favorites")), describe(&favorites));
  // Checks that the generated data has enough favourites to test their order.
  EXPECT_GT(favorites.size(), 10u);
}

// sortPriority returns a rank string per script. Hangul jamo and syllables rank 1 under "ko".
// Latin ranks 1 under "en" and kana 1 under "ja". Han is 4. Symbols, emoji and the empty key are
// 5, digits 6, other scripts 9999. No language ranks like "ko".
TEST(FriendOrderTest, ScriptPriorityPerLanguage) {
  struct Case {
    const char* key;
    const char* ko;
    const char* en;
    const char* ja;
  };
  const Case cases[] = {
      {"ㄱㄴ", "1", "2", "2"},
      {"ᄀ", "1", "2", "2"},
      {"가", "1", "2", "2"},
      {"abc", "2", "1", "3"},
      {"Zed", "2", "1", "3"},
      {"さくら", "3", "3", "1"},
      {"カ", "3", "3", "1"},
      {"山田", "4", "4", "4"},
      {"_x", "5", "5", "5"},
      {"😀", "5", "5", "5"},
      {"", "5", "5", "5"},
      {"7번가", "6", "6", "6"},
      {"émile", "9999", "9999", "9999"},
      {"дима", "9999", "9999", "9999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sortPriority(c.key, std::string("ko")), c.ko) << c.key;
    EXPECT_EQ(sortPriority(c.key, std::string("en")), c.en) << c.key;
    EXPECT_EQ(sortPriority(c.key, std::string("ja")), c.ja) << c.key;
    EXPECT_EQ(sortPriority(c.key, std::nullopt), c.ko) << c.key;
  }
  PickerUserViewModel aged = userRow("a", "Zed");
  aged.ageFiltered = true;
  // An age-filtered row named "Zed", whose "ko" rank is "2", gets the prefix "02".
  EXPECT_EQ(sortPrefix(aged, std::string("ko")), "02");
}

// Case is ignored and equal keys keep their input order. Bob and bob follow Alice and alice, and
// each pair stays as given.
TEST(FriendOrderTest, EqualKeysKeepTheirOrderAndCaseIsIgnored) {
  std::vector<PickerUserViewModel> rows = {userRow("1", "bob"), userRow("2", "Alice"),
                                           userRow("3", "Bob"), userRow("4", "alice")};
  sortFriends(rows, std::string("en"));
  EXPECT_EQ(testing::uuidsOf(rows), (Strings{"2", "4", "1", "3"}));
}

// sortFriends must agree with a reference stable sort on prefix plus nickname, compared
// case-insensitively in the row language.
TEST(FriendOrderTest, AgreesWithComparingTheSortTexts) {
  // Generated names repeat, so equal keys must keep their order too.
  std::vector<PickerUserViewModel> rows;
  std::size_t n = 0;
  for (const foundation::Json& entry : quoba::testing::generatedFriends(400, 3)) {
    rows.push_back(
        userRow("g" + std::to_string(n), entry.at("profile_nickname").get<std::string>()));
    rows.back().ageFiltered = entry.at("age_filtered").get<bool>();
    ++n;
  }
  // Added names that cover the Han, kana, digit, symbol, accented and diacritic cases.
  for (const char* name : {"Zoë", "zoe", "山田", "さくら", "7번가", "_x", "émile"}) {
    rows.push_back(userRow("s" + std::to_string(n++), std::string(name)));
  }
  // A row with no nickname sorts with an empty name.
  rows.push_back(userRow("none", std::nullopt));
  for (const char* language : {"ko", "en", "ja"}) {
    SCOPED_TRACE(language);
    const std::optional<std::string> lang = std::string(language);
    std::vector<PickerUserViewModel> expected = rows;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const PickerUserViewModel& a, const PickerUserViewModel& b) {
                       return foundation::compareCaseInsensitive(
                                  sortPrefix(a, lang) + a.profileNickname.value_or(""),
                                  sortPrefix(b, lang) + b.profileNickname.value_or(""),
                                  language) < 0;
                     });
    std::vector<PickerUserViewModel> sorted = rows;
    sortFriends(sorted, lang);
    EXPECT_EQ(testing::uuidsOf(sorted), testing::uuidsOf(expected));
  }
}

// An empty page leaves no sections and clears the picks, but the reply's display_all_profile still
// sets the permission.
TEST_F(FriendLoadTest, EmptyPageKeepsNoSectionsButTakesThePermission) {
  server_.route("GET", "/v1/friends/sdk", [](const quoba::testing::ReceivedRequest&) {
    return ServerReply{200, R"({"display_all_profile":true,
        "friends":{"elements":[],"total_count":0,"favorite_count":0}})"};
  });
  auto provider = DataProvider::create(friendParams({}));
  provider->selectedFriends->push_back(userRow("old", "old"));
  auto outcome = loadFriends(*provider);
  EXPECT_EQ(outcome.error, nullptr);
  EXPECT_FALSE(outcome.value);
  EXPECT_FALSE(provider->totalUsers);
  EXPECT_FALSE(provider->sections);
  EXPECT_TRUE(provider->hasDisplayAllProfilePermission);
  EXPECT_TRUE(provider->selectedFriends->empty());
}

// A reply with only "me" builds the "me" section and stores profile, but keeps the picks.
TEST_F(FriendLoadTest, MeWithoutAPageKeepsThePicks) {
  server_.route("GET", "/v1/friends/sdk", [](const quoba::testing::ReceivedRequest&) {
    return ServerReply{200, R"({"me":{"uuid":"pk-me","profile_nickname":"나"}})"};
  });
  auto provider = DataProvider::create(friendParams({}));
  provider->selectedFriends->push_back(userRow("old", "old"));
  ASSERT_EQ(loadFriends(*provider).error, nullptr);
  EXPECT_EQ(provider->sections, (SectionKeys{{0, "me"}}));
  EXPECT_EQ(provider->profile->uuid, "pk-me");
  EXPECT_EQ(provider->selectedFriends->size(), 1u);
}

// A refused load and an undecodable load both leave the sections of the earlier success unchanged.
TEST_F(FriendLoadTest, FailuresLeaveTheEarlierSections) {
  auto provider = DataProvider::create(friendParams({}));
  ASSERT_EQ(loadFriends(*provider).error, nullptr);
  const auto before = uuidsBySection(provider->totalUsers);

  // The fake server refuses this token, so the load gets 401.
  TokenManager::manager().setToken(OAuthToken{.accessToken = "wrong"});
  auto refused = loadFriends(*provider);
  ASSERT_NE(refused.error, nullptr);
  EXPECT_EQ(refused.error->statusCode(), 401);
  EXPECT_FALSE(refused.value);
  EXPECT_EQ(uuidsBySection(provider->totalUsers), before);

  // A reply that does not decode is no success.
  server_.route("GET", "/v1/friends/sdk", [](const quoba::testing::ReceivedRequest&) {
    // "friends" is a number, so the reply does not decode. It is reported the same way as a reply
    // with no record.
    return ServerReply{200, R"({"friends":3})"};
  });
  // The valid token is restored so that only the body causes the failure.
  TokenManager::manager().setToken(OAuthToken{.accessToken = credentials_.accessToken});
  auto undecodable = loadFriends(*provider);
  ASSERT_NE(undecodable.error, nullptr);
  EXPECT_EQ(undecodable.error->getClientError(),
            std::make_pair(ClientFailureReason::Unknown, std::string("Data is nil")));
  EXPECT_EQ(uuidsBySection(provider->totalUsers), before);
}

// One friend among 10,000 gets the id 18446744073709551616, one more than the largest unsigned
// 64-bit value. The page must still load, give the same sections as with id 100, and include that
// friend.
TEST_F(FriendLoadTest, ANumberBeyond64BitsInOneFriendKeepsThePage) {
  constexpr int kCount = 10'000;
  constexpr int kOdd = 4321;
  foundation::Json friends = quoba::testing::generatedFriends(kCount, 7);
  const auto loadWithOddId = [this, &friends](const std::string& id) {
    // The marker is replaced by the raw digits in the serialized body, so the Json type never has
    // to hold the number.
    friends[kOdd]["id"] = quoba::testing::kRawValueMarker;
    const std::string body =
        quoba::testing::withRawValue(quoba::testing::pickerFriendsReply(friends), id);
    server_.route("GET", "/v1/friends/sdk", [body](const quoba::testing::ReceivedRequest&) {
      return ServerReply{200, body};
    });
    auto provider = DataProvider::create(friendParams({}));
    auto outcome = loadFriends(*provider);
    EXPECT_EQ(outcome.error, nullptr) << id;
    return uuidsBySection(provider->totalUsers);
  };
  const auto loaded = loadWithOddId("18446744073709551616");
  EXPECT_EQ(loaded, loadWithOddId("100"));
  const std::string odd = friends[kOdd]["uuid"].get<std::string>();
  EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(), [&odd](const auto& section) {
    return std::find(section.second.begin(), section.second.end(), odd) != section.second.end();
  }));
}

// When the provider is released before the reply arrives, the completion runs exactly once with no
// value and an Unknown error.
TEST_F(FriendLoadTest, AReplyForAReleasedProviderTouchesNothing) {
  auto provider = DataProvider::create(friendParams({}));
  quoba::testing::Outcome<UsersBySection> outcome;
  provider->requestPickerFriends([&outcome](std::optional<UsersBySection> users, Error error) {
    ++outcome.calls;
    outcome.value = std::move(users);
    outcome.error = std::move(error);
  });
  provider.reset();
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([&] { return outcome.calls > 0; }));
  // Draining the queue shows there is no second call.
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.value);
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::Unknown);
}

// Index data from hand-built sections.
TEST(IndexDataTest, EntriesPerRunOfInitials) {
  // Each case lists the friend nicknames and the expected index. Entries map a number to a label,
  // a section number and a row within that section.
  struct Case {
    const char* name;
    bool favorites;
    std::vector<std::optional<std::string>> friends;  // nicknames in list order
    std::optional<IndexData> expected;
  };
  auto noFriends = std::vector<std::optional<std::string>>{};
  // The "me" section never gets an entry. Favorites get "★" at section 1, row 0. In every case
  // with friends, the last entry is labelled "#". 까치 falls under the ㄱ entry at row 0, and ㄴ
  // starts at row 2.
  const Case cases[] = {
      {"double consonants fold",
       true,
       {"가나", "까치", "나무", "다리"},
       IndexData{{0, {"★", 1, 0}}, {1, {"ㄱ", 2, 0}}, {2, {"ㄴ", 2, 2}}, {3, {"#", 2, 3}}}},
      {"one initial", false, {"alice", "Anna"}, IndexData{{0, {"#", 1, 0}}}},
      {"favourites and one initial",
       true,
       {"abc", "Abe"},
       IndexData{{0, {"★", 1, 0}}, {1, {"#", 2, 0}}}},
      {"no initials", true, {std::nullopt, ""}, IndexData{{0, {"#", 1, 0}}}},
      {"an initial that comes back",
       false,
       {"a", "b", "a"},
       IndexData{{0, {"a", 1, 0}}, {1, {"b", 1, 1}}, {2, {"#", 1, 2}}}},
      {"a row without a name counts",
       false,
       {"ab", std::nullopt, "ac", "😀x", "ë"},
       IndexData{{0, {"a", 1, 0}}, {1, {"😀", 1, 3}}, {2, {"#", 1, 4}}}},
      {"no friends list", true, noFriends, std::nullopt},
  };
  // Sections are built by hand: "me" is 0, "favorites" is 1 when present, and "friends" takes the
  // next number.
  for (const Case& c : cases) {
    auto provider = DataProvider::create(friendParams({}));
    UsersBySection users{{"me", {userRow("pk-me", "나")}}};
    SectionKeys sections{{0, "me"}};
    if (c.favorites) {
      users["favorites"] = {userRow("f", "fav")};
      sections[1] = "favorites";
    }
    std::vector<PickerUserViewModel> friends;
    for (std::size_t i = 0; i < c.friends.size(); ++i) {
      friends.push_back(userRow("u" + std::to_string(i), c.friends[i]));
    }
    // With no friends there is no friends section, and getIndexData returns nothing.
    if (!friends.empty()) {
      users["friends"] = friends;
      sections[static_cast<std::int64_t>(sections.size())] = "friends";
    }
    provider->totalUsers = users;
    provider->sections = sections;
    EXPECT_EQ(provider->getIndexData(), c.expected) << c.name;
  }
  // A provider that has never loaded has no sections and no index data.
  EXPECT_FALSE(DataProvider::create(friendParams({}))->getIndexData());
}

}  // namespace
}  // namespace quoba::dudaruv
