// DataProvider: construction, friend loading, sections, order and index data.
#include "friend/data/data_provider.h"

#include <cstddef>
#include <utility>

#include "friend/api/picker_api.h"
#include "friend/data/data_provider_errors.h"
#include "friend/data/friend_order.h"
#include "platform/foundation/unicode.h"

namespace quoba::dudaruv {

namespace {

// Replaces the title of the final index entry, whatever initial that entry had.
constexpr char kLastTitle[] = "#";

// Whether a friend passes the app's OS filter: a friend on the social
// service only always does; otherwise its messenger's OS must match exactly.
bool passesOsFilter(const PickerFriend& record, std::optional<PickerUsingOsFilter> filter,
                    bool exemptVinsaOnly, bool vinsaFriendOnly) {
  // Favourites pass false for exemptVinsaOnly, so a social-service-only favourite must still match
  // the OS to enter "favorites", while it always enters "friends".
  if (exemptVinsaOnly && vinsaFriendOnly) return true;
  // An absent filter counts as all, so every friend passes.
  switch (filter.value_or(PickerUsingOsFilter::all)) {
    case PickerUsingOsFilter::ios:
      return record.peltoOs == "ios";
    case PickerUsingOsFilter::android:
      return record.peltoOs == "android";
    case PickerUsingOsFilter::all:
      return true;
  }
  // Reached only by a value outside the three cases, which passes.
  return true;
}

// Hangul compatibility jamo and printable ASCII never join the code point
// after them into one character, nor are they joined by one of each other.
bool standsAlone(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0x3131 && c <= 0x318E); }

// The first user-perceived character of a search key, double consonants
// folded onto their plain forms; empty for the empty key.
std::string initialOf(std::string_view key) {
  // The empty key yields the empty initial, which getIndexData skips.
  if (key.empty()) return {};
  std::size_t offset = 0;
  const char32_t first = foundation::nextCodePoint(key, offset);
  std::size_t end = offset;
  // A key of one code point keeps end just after it.
  if (end < key.size()) {
    std::size_t next = end;
    const char32_t second = foundation::nextCodePoint(key, next);
    // When both of the first two code points stand alone, the first one is the whole character, so
    // the key need not be split into grapheme clusters; otherwise the first cluster is taken, e.g.
    // a precomposed syllable with a combining mark after it.
    if (!standsAlone(first) || !standsAlone(second))
      end = foundation::graphemeClusters(key)[0].size();
  }
  // Only a double consonant as the first code point is folded, and the result is the plain jamo
  // alone: "ㄲㅏ" gives "ㄱ", "ㅎㅏ" gives "ㅎ".
  switch (first) {
    case U'ㄲ':
      return "ㄱ";
    case U'ㄸ':
      return "ㄷ";
    case U'ㅃ':
      return "ㅂ";
    case U'ㅆ':
      return "ㅅ";
    case U'ㅉ':
      return "ㅈ";
    default:
      return std::string(key.substr(0, end));
  }
}

// Searches by value, in ascending section number; absent when no section has this key.
std::optional<std::int64_t> sectionNumberOf(const SectionKeys& sections, std::string_view key) {
  for (const auto& [number, name] : sections) {
    if (name == key) return number;
  }
  return std::nullopt;
}

}  // namespace

// Friend kind: the selection and search lists start empty, and the chat side stays absent.
std::shared_ptr<DataProvider> DataProvider::create(
    const std::shared_ptr<PickerFriendRequestParams>& requestParams) {
  std::shared_ptr<DataProvider> provider(new DataProvider());
  provider->properties =
      requestParams ? requestParams->copy() : PickerFriendRequestParams::create({});
  provider->selectedFriends.emplace();
  provider->filteredFriends.emplace();
  return provider;
}

// Chat kind: a null argument becomes chat-selection parameters with defaults; the friend side
// stays absent.
std::shared_ptr<DataProvider> DataProvider::create(
    std::shared_ptr<PickerChatRequestParams> chatRequestParams) {
  std::shared_ptr<DataProvider> provider(new DataProvider());
  provider->chatProperties =
      chatRequestParams ? std::move(chatRequestParams)
                        : PickerChatRequestParams::create(PickerChatSelectionType::chat, {});
  provider->selectedChats.emplace();
  provider->filteredChats.emplace();
  return provider;
}

std::shared_ptr<DataProvider> DataProvider::create(
    std::shared_ptr<PickerTabRequestParams> tabRequestParams) {
  // Defaults replace a null argument before anything is read from it.
  if (!tabRequestParams) tabRequestParams = PickerTabRequestParams::create({}, nullptr, nullptr);
  std::shared_ptr<DataProvider> provider(new DataProvider());
  const PickerTabRequestParams& tab = *tabRequestParams;
  const PickerTabRequestParams::FriendRequestParams& friendParams = *tab.friendParams();
  // Settings shared by both tabs come from the tab object; filters, order, index and profile
  // options come from its friend parameters.
  provider->properties = PickerFriendRequestParams::create({
      .title = tab.title(),
      .serviceTypeFilter = friendParams.serviceTypeFilter(),
      .friendFilter = friendParams.friendFilter(),
      .countryCodeFilters = friendParams.countryCodeFilters(),
      .usingOsFilter = friendParams.usingOsFilter(),
      .friendOrder = friendParams.friendOrder(),
      .viewAppearance = tab.viewAppearance(),
      .orientation = tab.orientation(),
      .enableSearch = tab.enableSearch(),
      .enableIndex = friendParams.enableIndex(),
      .showMyProfile = friendParams.showMyProfile(),
      .showFavorite = friendParams.showFavorite(),
      .disableSelectOptions = tab.disableSelectOptions(),
      .displayAllProfile = tab.displayAllProfile(),
      .showPickedFriend = friendParams.showPickedFriend(),
      .maxPickableCount = tab.maxPickableCount(),
      .minPickableCount = tab.minPickableCount(),
  });
  provider->selectedFriends.emplace();
  provider->filteredFriends.emplace();
  provider->chatProperties = PickerChatRequestParams::create(
      tab.chatParams()->selectionType(), {
                                             .title = tab.title(),
                                             .chatFilters = tab.chatParams()->chatFilters(),
                                             .viewAppearance = tab.viewAppearance(),
                                             .orientation = tab.orientation(),
                                             .enableSearch = tab.enableSearch(),
                                             .disableSelectOptions = tab.disableSelectOptions(),
                                             .displayAllProfile = tab.displayAllProfile(),
                                             .maxPickableCount = tab.maxPickableCount(),
                                             .minPickableCount = tab.minPickableCount(),
                                         });
  // The tab picker's chat side picks one chat at a time.
  provider->chatProperties->setSingle();
  provider->selectedChats.emplace();
  provider->filteredChats.emplace();
  // Moved only after the last read through `tab`; the object lives on under tabProperties.
  provider->tabProperties = std::move(tabRequestParams);
  return provider;
}

bool DataProvider::isDisplayAllProfile() const {
  // All three must hold: friend parameters exist, they ask for all profiles, and the last friends
  // or members reply granted it.
  return properties && properties->displayAllProfile().value_or(false) &&
         hasDisplayAllProfilePermission;
}

void DataProvider::requestPickerFriends(UsersCompletion completion) {
  if (!properties) {
    // Reported later rather than inside this call, like every other outcome of the load.
    reportLater(std::move(completion), noFriendSide());
    return;
  }
  // The reply handler holds the provider weakly; on success it rebuilds the sections and hands the
  // completion a reference to totalUsers.
  PickerApi::shared().pickerFriendsForDudaruv(
      properties->friendOrder(), properties->serviceTypeFilter(), properties->friendFilter(),
      kLoadLimit, properties->countryCodeFilters(),
      loadReply<DataProvider, PickerUsers, UsersBySection>(
          weak_from_this(), std::move(completion),
          [](DataProvider& self, PickerUsers&& reply) -> const std::optional<UsersBySection>& {
            self.takeFriends(std::move(reply));
            return self.totalUsers;
          }));
}

void DataProvider::takeFriends(PickerUsers&& reply) {
  // Requires properties; requestPickerFriends only reaches here after checking it.
  const PickerFriendRequestParams& options = *properties;
  // The lists are replaced: positions in the old ones would name other rows.
  if (filteredFriends) filteredFriends->clear();
  UsersBySection users;
  SectionKeys keys;
  std::int64_t next = 0;
  if (options.showMyProfile().value_or(false) && reply.me) {
    PickerUserViewModel me = PickerUserViewModel::fromPickerFriend(std::move(*reply.me), options);
    // Kept apart as well, so isMe works without searching the sections.
    profile = me;
    users[kMe].push_back(std::move(me));
    // Section numbers follow insertion order without gaps: with all three lists, "me" 0,
    // "favorites" 1, "friends" 2; without "me", favorites 0.
    keys[next++] = kMe;
  }
  // A reply without a friend list leaves the permission and the picks unchanged and can only
  // produce "me".
  if (reply.friends && reply.friends->elements) {
    hasDisplayAllProfilePermission = reply.displayAllProfile.value_or(false);
    // The old picks are dropped along with the rows they came from.
    selectedFriends.emplace();
    const bool showFavorite = options.showFavorite().value_or(false);
    const std::optional<PickerUsingOsFilter> osFilter = options.usingOsFilter();
    std::vector<PickerFriend>& records = *reply.friends->elements;
    // Which lists each friend enters, counted first so that each list is
    // allocated once at its final size.
    constexpr std::uint8_t kInFriends = 1;
    constexpr std::uint8_t kInFavorites = 2;
    std::vector<std::uint8_t> lists(records.size());
    std::size_t friendCount = 0;
    std::size_t favoriteCount = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const PickerFriend& record = records[i];
      const bool vinsaOnly = PickerUserViewModel::isVinsaFriendOnly(record.relation);
      // Example: filter ios, a social-only friend with peltoOs "android" gets kInFriends here but
      // not kInFavorites below.
      if (passesOsFilter(record, osFilter, /*exemptVinsaOnly=*/true, vinsaOnly)) {
        lists[i] |= kInFriends;
        ++friendCount;
      }
      if (showFavorite && record.favorite.value_or(false) &&
          passesOsFilter(record, osFilter, /*exemptVinsaOnly=*/false, vinsaOnly)) {
        lists[i] |= kInFavorites;
        ++favoriteCount;
      }
    }
    std::vector<PickerUserViewModel> favorites;
    std::vector<PickerUserViewModel> friends;
    favorites.reserve(favoriteCount);
    friends.reserve(friendCount);
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (lists[i] == 0) continue;
      PickerUserViewModel row =
          PickerUserViewModel::fromPickerFriend(std::move(records[i]), options);
      // The favourite gets a copy before the friends list takes the row by move; swapping these
      // two lines would leave the favourite empty.
      if (lists[i] & kInFavorites) favorites.push_back(row);
      if (lists[i] & kInFriends) friends.push_back(std::move(row));
    }
    // The records are used up: let them go before the sort needs memory.
    reply.friends->elements.reset();
    if (!favorites.empty()) {
      users[kFavorites] = std::move(favorites);
      keys[next++] = kFavorites;
    }
    if (!friends.empty()) {
      users[kFriends] = std::move(friends);
      keys[next++] = kFriends;
    }
  }
  // Empty maps become absent, which keeps totalUsers and sections never empty.
  totalUsers = users.empty() ? std::nullopt : std::optional<UsersBySection>(std::move(users));
  sections = keys.empty() ? std::nullopt : std::optional<SectionKeys>(std::move(keys));
  // Only "friends" is reordered; "me" and "favorites" keep reply order.
  sortLikePelto();
}

void DataProvider::sortLikePelto() {
  // Nothing to sort without rows or without a "friends" list.
  if (!totalUsers) return;
  auto friends = totalUsers->find(kFriends);
  if (friends == totalUsers->end()) return;
  sortFriends(friends->second, languageCode());
}

std::string DataProvider::sortPrefix(const PickerUserViewModel& user) const {
  return dudaruv::sortPrefix(user, languageCode());
}

std::string DataProvider::sortPriority(std::string_view chosung) const {
  return std::string(dudaruv::sortPriority(chosung, languageCode()));
}

// Static: the order depends only on the interface language, not on the provider.
std::optional<std::string> DataProvider::languageCode() { return userInterfaceLanguage(); }

// False whenever no own profile row was loaded.
bool DataProvider::isMe(std::string_view uuid) const { return profile && profile->uuid == uuid; }

std::optional<IndexData> DataProvider::getIndexData() const {
  // Absent, not empty, without a "friends" list, even when "favorites" has rows.
  if (!totalUsers) return std::nullopt;
  const auto friends = totalUsers->find(kFriends);
  if (friends == totalUsers->end()) return std::nullopt;
  IndexData result;
  std::int64_t counter = 0;
  const SectionKeys noSections;
  // Without sections, no key has a number, so no entry is added and the result is an empty map.
  const SectionKeys& keys = sections ? *sections : noSections;
  if (const auto favoritesSection = sectionNumberOf(keys, kFavorites)) {
    // The favourites entry always points at that section's first row.
    result[counter++] = IndexEntry{kIndexStarTitle, *favoritesSection, 0};
  }
  if (const auto friendsSection = sectionNumberOf(keys, kFriends)) {
    std::optional<std::string> last;
    std::int64_t row = 0;
    for (const PickerUserViewModel& user : friends->second) {
      std::string initial = initialOf(user.profileNicknameChosung);
      // Compares with the last initial emitted, so rows with empty keys neither start entries nor
      // end a run: keys "ㄱa", "", "ㄱb" yield one ㄱ entry.
      if (!initial.empty() && initial != last) {
        result[counter++] = IndexEntry{initial, *friendsSection, row};
        last = std::move(initial);
      }
      // Counts every row, skipped ones included, so entry rows match table rows.
      ++row;
    }
  }
  // With no entries counter - 1 is -1, no key matches and nothing is renamed. Example: ★(1,0),
  // ㄱ(2,0), ㄴ(2,2) becomes ★, ㄱ, then "#" at (2,2).
  if (const auto lastEntry = result.find(counter - 1); lastEntry != result.end()) {
    lastEntry->second.title = kLastTitle;
  }
  return result;
}

}  // namespace quoba::dudaruv
