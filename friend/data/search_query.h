// SearchQuery: the picker screens' search rule, with the query prepared
// once per change of the search text so that testing each row allocates
// nothing.
//
// The rule: an empty query matches nothing. A query without a precomposed
// Hangul syllable (initial consonants, Latin letters, digits, anything else)
// matches a row whose search key (the lower-cased initial-consonant form of
// its name) contains the lower-cased query. A query with a syllable matches
// a row that has a name whose lower-cased form contains the lower-cased
// query. Lower-casing is full Unicode lower-casing without locale rules;
// nothing is trimmed or otherwise normalised.
//
// A plain value; matches() is const and safe on any thread.
#ifndef FRIEND_DATA_SEARCH_QUERY_H_
#define FRIEND_DATA_SEARCH_QUERY_H_

#include <optional>
#include <string>
#include <string_view>

#include "friend/data/picker_chat_view_model.h"
#include "friend/data/picker_user_view_model.h"

namespace quoba::dudaruv {

class SearchQuery {
 public:
  explicit SearchQuery(std::string_view text);

  // `searchKey` is the row's precomputed key (profileNicknameChosung or
  // chatTitleChosung), `name` its nickname or title.
  bool matches(std::string_view searchKey, const std::optional<std::string>& name) const;
  bool matches(const PickerUserViewModel& user) const;
  bool matches(const PickerChatViewModel& chat) const;

  // The query holds a precomposed Hangul syllable, so names are searched
  // instead of keys.
  bool searchesNames() const { return searchesNames_; }

  // The query text lower-cased: what a key or a lower-cased name must
  // contain.
  std::string_view lowercased() const { return lowercased_; }

 private:
  std::string lowercased_;
  bool searchesNames_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_SEARCH_QUERY_H_
