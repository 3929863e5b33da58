/*
 * Applies the picker search rule with the query prepared once. The constructor lower-cases the
 * text and notes whether it holds a precomposed syllable. matches() then does one substring
 * search, on the key or on the lower-cased name, so an absent name never matches.
 */
#include "friend/data/search_query.h"

#include "friend/data/hangul.h"
#include "platform/foundation/unicode.h"

namespace quoba::dudaruv {

SearchQuery::SearchQuery(std::string_view text)
    : lowercased_(foundation::lowercased(text)), searchesNames_(containsHangulSyllable(text)) {}

bool SearchQuery::matches(std::string_view searchKey,
                          const std::optional<std::string>& name) const {
  if (lowercased_.empty()) return false;
  if (!searchesNames_) return searchKey.find(lowercased_) != std::string_view::npos;
  return name && foundation::lowercasedContains(*name, lowercased_);
}

bool SearchQuery::matches(const PickerUserViewModel& user) const {
  return matches(user.profileNicknameChosung, user.profileNickname);
}

bool SearchQuery::matches(const PickerChatViewModel& chat) const {
  return matches(chat.chatTitleChosung, chat.title);
}

}  // namespace quoba::dudaruv
