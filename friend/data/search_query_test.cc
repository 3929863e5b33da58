/*
 * Tests the search rule on single names and on the picker view models. matchesName builds each key
 * with searchKey(), as the index does, so a case fails if either the key or the rule changes. The
 * second test also builds a SearchIndex from the same chat and user, to show that it matches the
 * same rows and numbers them in the order they were added.
 */
#include "friend/data/search_query.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "friend/data/search_index.h"
#include "friend/data/search_key.h"

namespace quoba::dudaruv {
namespace {

bool matchesName(std::string_view query, const std::optional<std::string>& name) {
  return SearchQuery(query).matches(searchKey(name), name);
}

TEST(SearchQueryTest, InitialConsonantsLatinAndSyllables) {
  struct Case {
    std::string query;
    std::optional<std::string> name;
    bool matches;
  };
  const Case cases[] = {
      {"ㅎㄱ", "한국말", true},
      {"ㄱㅁ", "한국말", true},
      {"ㅁㅎ", "한국말", false},
      {"한국", "한국말", true},
      {"국말", "한국말", true},
      {"하", "한국말", false},  // a syllable is matched against the name, not its parts
      {"AB", "xaby", true},
      {"ab", "XABY", true},
      {"new ㅁ", "New 물병", true},
      {"new 물", "New 물병", true},
      {"NEW 물병", "New 물병", true},
      {"ㅁ", std::nullopt, false},
      {"물", std::nullopt, false},
      {"", "한국말", false},    // an empty query matches nothing
      {" ", "New 물병", true},  // nothing is trimmed
      {"  ", "New 물병", false},
      {"é", "CAFÉ", true},
      {"12", "Room 123", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query + " in " + c.name.value_or("(none)"));
    EXPECT_EQ(matchesName(c.query, c.name), c.matches);
  }
  // Any syllable turns on name search. A query that mixes an initial consonant with Latin letters
  // stays on keys.
  EXPECT_TRUE(SearchQuery("한").searchesNames());
  EXPECT_FALSE(SearchQuery("ㅎab").searchesNames());
}

TEST(SearchQueryTest, MatchesRowsByTheirStoredKeys) {
  PickerUserViewModel user;
  user.profileNickname = "Kim 민수";
  user.profileNicknameChosung = searchKey(user.profileNickname);
  PickerChatViewModel chat;
  chat.title = "수다 Room";
  chat.chatTitleChosung = searchKey(chat.title);
  EXPECT_TRUE(SearchQuery("KIM ㅁ").matches(user));
  EXPECT_TRUE(SearchQuery("민수").matches(user));
  EXPECT_TRUE(SearchQuery("ㅅㄷ r").matches(chat));
  EXPECT_TRUE(SearchQuery("수").matches(chat));
  // The chat's key is "ㅅㄷ room", in which ㄹ never follows ㅅ.
  EXPECT_FALSE(SearchQuery("ㅅㄹ").matches(chat));

  // An index of the same rows numbers them in the order they were added.
  using Rows = std::vector<std::uint32_t>;
  SearchIndex index;
  index.add(chat);
  index.add(user);
  EXPECT_EQ(index.search(SearchQuery("ㅅㄷ r")), Rows{0});
  EXPECT_EQ(index.search(SearchQuery("민수")), Rows{1});
  // Both keys, "ㅅㄷ room" and "kim ㅁㅅ", hold an m, so both rows come back in the order they were
  // added.
  EXPECT_EQ(index.search(SearchQuery("m")), (Rows{0, 1}));
}

}  // namespace
}  // namespace quoba::dudaruv
