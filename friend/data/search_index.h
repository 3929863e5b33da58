// SearchIndex: the search keys and the lower-cased names of a list of rows,
// each kind in one buffer, so that one keystroke's search reads one buffer
// once instead of visiting every row.
//
// Rows are numbered in the order they are added (0, 1, 2, ...). search()
// gives the numbers of the rows that a SearchQuery matches, ascending:
// exactly the rows for which SearchQuery::matches() is true (the query's
// key or name rule, see search_query.h).
//
// Build one when a search begins, from the rows the screen searches in the
// order it shows them, and search it on every change of the search text.
// It holds copies of the keys and names and does not follow later changes
// of the rows (a picked flag does not matter to it).
//
// A plain value; search() is const and safe on any thread.
#ifndef FRIEND_DATA_SEARCH_INDEX_H_
#define FRIEND_DATA_SEARCH_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "friend/data/picker_chat_view_model.h"
#include "friend/data/picker_user_view_model.h"
#include "friend/data/search_query.h"

namespace quoba::dudaruv {

class SearchIndex {
 public:
  // Room for `rows` more rows.
  void reserve(std::size_t rows);

  // Adds one row: its precomputed search key and its name (an absent name
  // never matches a query that searches names).
  void add(std::string_view searchKey, const std::optional<std::string>& name);
  void add(const PickerUserViewModel& user);
  void add(const PickerChatViewModel& chat);

  std::size_t size() const { return keyEnds_.size(); }

  std::vector<std::uint32_t> search(const SearchQuery& query) const;

 private:
  std::string keys_;                    // every row's key, back to back
  std::vector<std::uint32_t> keyEnds_;  // where row i's key ends in keys_
  std::string names_;                   // every row's lower-cased name
  std::vector<std::uint32_t> nameEnds_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_SEARCH_INDEX_H_
