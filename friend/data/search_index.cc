#include "friend/data/search_index.h"

#include <algorithm>
#include <cstring>

#include "platform/foundation/unicode.h"

namespace quoba::dudaruv {

namespace {

// The first place at or after `from` where `needle` (not empty) stands in
// `text`, or npos. memchr looks for the needle's last byte, which in UTF-8
// tells characters apart best (every Hangul jamo begins with the same
// byte), and each place it finds is checked in full.
std::size_t find(std::string_view text, std::string_view needle, std::size_t from) {
  const std::size_t before = needle.size() - 1;
  const char last = needle.back();
  for (std::size_t at = from + before; at < text.size(); ++at) {
    const void* hit = std::memchr(text.data() + at, last, text.size() - at);
    if (hit == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
    if (std::memcmp(text.data() + at - before, needle.data(), before) == 0) return at - before;
  }
  return std::string_view::npos;
}

// The first row from `row` on whose end lies past `at`. Matches are often
// a few rows apart, so a few steps come before a binary search.
std::vector<std::uint32_t>::const_iterator rowAt(std::vector<std::uint32_t>::const_iterator row,
                                                 std::vector<std::uint32_t>::const_iterator end,
                                                 std::size_t at) {
  for (int step = 0; step < 8 && row != end; ++step, ++row) {
    if (*row > at) return row;
  }
  return std::upper_bound(row, end, at);
}

// The numbers of the rows of `text` (row i ends at ends[i]) that contain
// `needle`, found in one pass over `text`: after a match the search goes on
// at the next row. A match that runs past the end of the row it starts in
// belongs to no row.
std::vector<std::uint32_t> rowsContaining(std::string_view text,
                                          const std::vector<std::uint32_t>& ends,
                                          std::string_view needle) {
  std::vector<std::uint32_t> rows;
  auto row = ends.begin();
  std::size_t from = 0;
  while (row != ends.end()) {
    const std::size_t at = find(text, needle, from);
    if (at == std::string_view::npos) break;
    row = rowAt(row, ends.end(), at);
    if (at + needle.size() <= *row) rows.push_back(static_cast<std::uint32_t>(row - ends.begin()));
    from = *row++;
  }
  return rows;
}

}  // namespace

void SearchIndex::reserve(std::size_t rows) {
  keyEnds_.reserve(keyEnds_.size() + rows);
  nameEnds_.reserve(nameEnds_.size() + rows);
}

void SearchIndex::add(std::string_view searchKey, const std::optional<std::string>& name) {
  keys_.append(searchKey);
  keyEnds_.push_back(static_cast<std::uint32_t>(keys_.size()));
  if (name) names_ += foundation::lowercased(*name);
  nameEnds_.push_back(static_cast<std::uint32_t>(names_.size()));
}

void SearchIndex::add(const PickerUserViewModel& user) {
  add(user.profileNicknameChosung, user.profileNickname);
}

void SearchIndex::add(const PickerChatViewModel& chat) { add(chat.chatTitleChosung, chat.title); }

std::vector<std::uint32_t> SearchIndex::search(const SearchQuery& query) const {
  if (query.lowercased().empty()) return {};
  return query.searchesNames() ? rowsContaining(names_, nameEnds_, query.lowercased())
                               : rowsContaining(keys_, keyEnds_, query.lowercased());
}

}  // namespace quoba::dudaruv
