// The search and sort key of a row's name: the name with every Hangul
// syllable replaced by its initial consonant, lower-cased (Latin letters
// lower-case, Hangul jamo unchanged). An absent name gives the empty key.
// Pure function; safe on any thread.
#ifndef FRIEND_DATA_SEARCH_KEY_H_
#define FRIEND_DATA_SEARCH_KEY_H_

#include <optional>
#include <string>

namespace quoba::dudaruv {

std::string searchKey(const std::optional<std::string>& name);

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_SEARCH_KEY_H_
