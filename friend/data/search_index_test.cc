/*
 * Checks SearchIndex against the row-by-row rule of SearchQuery::matches(). Each test builds an
 * index from a list of optional names, keying every row with searchKey(), and compares search()
 * with a scan that asks matches() of each name in turn. The first test also fixes the expected
 * rows of each query by hand. The second runs a generated list of friends with one absent name at
 * the end.
 */
#include "friend/data/search_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "friend/data/search_key.h"
#include "testing/picker_fixtures.h"

namespace quoba::dudaruv {
namespace {

using Names = std::vector<std::optional<std::string>>;
using Rows = std::vector<std::uint32_t>;

SearchIndex indexOf(const Names& names) {
  SearchIndex index;
  index.reserve(names.size());
  // Both the index and matchingOneByOne take their keys from searchKey(), so the two sides always
  // compare the same key and name for each row.
  for (const auto& name : names) index.add(searchKey(name), name);
  return index;
}

// The rows SearchQuery::matches() accepts, one by one.
Rows matchingOneByOne(const Names& names, const SearchQuery& query) {
  Rows rows;
  // Walks rows in index order, so its result comes out ascending, in the same order search()
  // gives.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (query.matches(searchKey(names[i]), names[i])) rows.push_back(static_cast<std::uint32_t>(i));
  }
  return rows;
}

TEST(SearchIndexTest, FindsTheRowsTheQueryMatches) {
  const Names names = {"한국말",
                       "New 물병",
                       std::nullopt,
                       "",
                       "ab",
                       "cd",
                       "abab",
                       "Kim 민수",
                       "ΟΔΟΣ",
                       "İstanbul",
                       "김김",
                       "a\xFF"
                       "b",
                       "물",
                       "ㅁㅂ",
                       "Bc"};
  struct Case {
    std::string query;
    Rows rows;
  };
  const Case cases[] = {
      {"ㅎㄱ", {0}},
      {"ㅁ", {0, 1, 7, 12, 13}},  // keys "ㅎㄱㅁ", "new ㅁㅂ", "kim ㅁㅅ", "ㅁ", "ㅁㅂ"
      {"물", {1, 12}},            // a syllable searches names
      {"ab", {4, 6}},
      {"bc", {14}},  // "ab" then "cd" is no match: a match stays in its row
      {"BC", {14}},
      {"new ㅁ", {1}},
      {"new 물", {1}},
      {"ος", {8}},
      {"i\xCC\x87s", {9}},
      {"김", {10}},
      {"ㄱㄱ", {10}},
      {"\xEF\xBF\xBD", {11}},
      {"", {}},
      {"zz", {}},
  };
  // Every query is held to both the hand-written rows and the row-by-row rule, so neither can
  // drift from the other unnoticed.
  const SearchIndex index = indexOf(names);
  ASSERT_EQ(index.size(), names.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const SearchQuery query(c.query);
    EXPECT_EQ(index.search(query), c.rows);
    EXPECT_EQ(index.search(query), matchingOneByOne(names, query));
  }
  // With no rows, rowsContaining's loop never runs, so even a non-empty query finds nothing.
  EXPECT_TRUE(SearchIndex().search(SearchQuery("a")).empty());
}

TEST(SearchIndexTest, AgreesWithTheRowByRowRuleOnALargeList) {
  Names names;
  for (const foundation::Json& entry : quoba::testing::generatedFriends(1000, 11)) {
    names.emplace_back(entry.at("profile_nickname").get<std::string>());
  }
  // An absent name gives an empty key and no name text, so the last row adds nothing to either
  // buffer but still gets a row number.
  names.emplace_back(std::nullopt);
  const SearchIndex index = indexOf(names);
  for (const char* text : {"ㄱ", "ㄱㅁ", "김", "김민", "e", "Ethan G", "an", "ㅇㅎ", "leo", "x"}) {
    SCOPED_TRACE(text);
    const SearchQuery query(text);
    const Rows rows = index.search(query);
    EXPECT_EQ(rows, matchingOneByOne(names, query));
  }
  // Keeps the comparison from passing when both sides are empty: at least one generated name must
  // give a key containing ㄱ.
  EXPECT_FALSE(index.search(SearchQuery("ㄱ")).empty());
}

}  // namespace
}  // namespace quoba::dudaruv
