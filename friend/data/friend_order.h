// The display order of a friend list: by script (in an order that depends on
// the user-interface language), age-filtered rows first, then by nickname
// in the language's collation, ignoring case.
//
// sortPriority() gives the script group of a search key's first code point
// as a short digit text; a row's sort text is its prefix (sortPrefix())
// followed by its nickname. sortFriends() computes each row's collation key
// once, all keys in one buffer, sorts the row numbers stably by those keys
// (so a comparison allocates nothing and rows with equal keys keep their
// order) and then moves each row once into its place.
//
// Pure functions; safe on any thread.
#ifndef FRIEND_DATA_FRIEND_ORDER_H_
#define FRIEND_DATA_FRIEND_ORDER_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "friend/data/picker_user_view_model.h"

namespace quoba::dudaruv {

// The user-interface language: the language of the first preferred
// language ("ko" for ko-KR, "zh" for zh-Hans-CN); none when unknown.
std::optional<std::string> userInterfaceLanguage();

// Script group of the first code point of `chosung` under `language`:
// Hangul, Latin, Kana "1" to "3" in the language's order ("ko" and any
// other language: Hangul, Latin, Kana; "en": Latin, Hangul, Kana; "ja":
// Kana, Hangul, Latin), CJK ideographs "4", neither a letter nor a digit
// (and the empty key) "5", a decimal digit "6", a letter of another script
// "9999".
std::string_view sortPriority(std::string_view chosung, const std::optional<std::string>& language);

// "0" before the script group for an age-filtered row.
std::string sortPrefix(const PickerUserViewModel& user, const std::optional<std::string>& language);

// Sorts `users` in place by prefix + nickname, case-insensitively in the
// collation of `language` (the root collation when none); stable.
void sortFriends(std::vector<PickerUserViewModel>& users,
                 const std::optional<std::string>& language);

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_FRIEND_ORDER_H_
