#include "friend/data/friend_order.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/foundation/locale.h"
#include "platform/foundation/unicode.h"

namespace quoba::dudaruv {

namespace {

struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range kHangul[] = {{0x1100, 0x11FF}, {0x3131, 0x318F}, {0xAC00, 0xD7A3}};
constexpr Range kLatin[] = {{0x0041, 0x005A}, {0x0061, 0x007A}};
constexpr Range kKana[] = {{0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}};
constexpr Range kCjk[] = {{0x2E80, 0x2EFF}, {0x3400, 0x4DBF},   {0x4E00, 0x9FBF},
                          {0xF900, 0xFAFF}, {0x20000, 0x2A6DF}, {0x2F800, 0x2FA1F}};

// About the size of a short nickname's collation key.
constexpr std::size_t kKeyBytesPerRow = 32;

// Rearranges `rows` so that position i holds the row that stood at
// order[i], moving each row straight into its place: every cycle of the
// permutation is walked with its first row held aside. `order` is used up.
void moveIntoOrder(std::vector<PickerUserViewModel>& rows, std::vector<std::uint32_t>& order) {
  for (std::size_t start = 0; start < rows.size(); ++start) {
    if (order[start] == start) continue;
    PickerUserViewModel held = std::move(rows[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t from = order[at];
      rows[at] = std::move(rows[from]);
      order[at] = static_cast<std::uint32_t>(at);
      at = from;
    }
    rows[at] = std::move(held);
    order[at] = static_cast<std::uint32_t>(at);
  }
}

template <std::size_t N>
bool inRanges(char32_t value, const Range (&ranges)[N]) {
  return std::any_of(std::begin(ranges), std::end(ranges), [value](const Range& range) {
    return value >= range.first && value <= range.last;
  });
}

}  // namespace

std::optional<std::string> userInterfaceLanguage() {
  const std::vector<std::string> languages = foundation::Locale::preferredLanguages();
  if (languages.empty()) return std::nullopt;
  return languages.front();
}

std::string_view sortPriority(std::string_view chosung,
                              const std::optional<std::string>& language) {
  if (chosung.empty()) return "5";
  std::size_t offset = 0;
  const char32_t first = foundation::nextCodePoint(chosung, offset);
  const std::string_view lang = language ? std::string_view(*language) : std::string_view();
  if (inRanges(first, kHangul)) return lang == "en" || lang == "ja" ? "2" : "1";
  if (inRanges(first, kLatin)) return lang == "en" ? "1" : lang == "ja" ? "3" : "2";
  if (inRanges(first, kKana)) return lang == "ja" ? "1" : "3";
  if (inRanges(first, kCjk)) return "4";
  if (foundation::isDecimalDigit(first)) return "6";
  if (foundation::isLetter(first) || foundation::isMark(first)) return "9999";
  return "5";
}

std::string sortPrefix(const PickerUserViewModel& user,
                       const std::optional<std::string>& language) {
  std::string prefix = user.ageFiltered.value_or(false) ? "0" : "";
  prefix += sortPriority(user.profileNicknameChosung, language);
  return prefix;
}

void sortFriends(std::vector<PickerUserViewModel>& users,
                 const std::optional<std::string>& language) {
  // One collation key per row, all in one buffer; then the row numbers are
  // sorted by key and each row is moved once into its place.
  foundation::SortKeys keys(language.value_or(""));
  keys.reserve(users.size(), kKeyBytesPerRow);
  for (const PickerUserViewModel& user : users) {
    keys.add(sortPrefix(user, language),
             user.profileNickname ? std::string_view(*user.profileNickname) : "");
  }
  std::vector<std::uint32_t> order = keys.stableOrder();
  moveIntoOrder(users, order);
}

}  // namespace quoba::dudaruv
