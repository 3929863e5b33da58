/*
 * Turns the query of a paging URL into a DudaruvFriendsContext. fromUrl() takes the decoded
 * name-to-value map from URL::params() and looks up each known name. It converts each value with
 * the matching raw-value parser, or with the local decimal and comma helpers. When conversion
 * fails, the field gets its fixed fallback.
 */
#include "pelto/dudaruv_friends_context.h"

#include <charconv>
#include <map>
#include <string_view>

namespace quoba::dudaruv {

namespace {

using Params = std::map<std::string, std::string>;

// Gives a pointer into the map, or null when the name is absent, so a missing name stays distinct
// from an empty value.
const std::string* find(const Params& params, const std::string& name) {
  const auto it = params.find(name);
  return it == params.end() ? nullptr : &it->second;
}

// Every piece between commas, unchanged; "" gives one empty piece.
std::vector<std::string> splitAtCommas(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    // Example: "KR,,JP" has commas at 2 and 3, which gives "KR", "" and then the tail "JP". A
    // trailing comma gives a final empty piece.
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// A decimal 64-bit signed integer: an optional "+" or "-" and one or more
// digits 0-9, nothing else; none for any other text or a value out of range.
std::optional<std::int64_t> parseDecimalInt64(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  // One sign at most: "+-3" leaves "-3", whose "-" then fails the digit check.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // A lone sign or empty text has no digits, so it gives none.
  if (digits.empty()) return std::nullopt;
  // Rejecting every non-digit here makes inputs such as "1e3", "0x10" or " 7" give none as a
  // whole.
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // from_chars takes the minus sign itself, so that the lowest value fits.
  const std::string_view number = negative ? text.substr(text.size() - digits.size() - 1) : digits;
  // For "-42", digits is "42", so number is text.substr(3 - 2 - 1), which is "-42". For "+42",
  // number is just "42".
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // An out-of-range value such as "9223372036854775808" sets an error and gives none, which
  // fromUrl turns into 0.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DudaruvFriendsContext> DudaruvFriendsContext::fromUrl(
    const std::optional<foundation::URL>& url) {
  // With no URL, or a query params() cannot give, there is no context at all.
  if (!url) return std::nullopt;
  const std::optional<Params> params = url->params();
  if (!params) return std::nullopt;

  DudaruvFriendsContext context;
  if (const std::string* text = find(*params, "friend_type")) {
    // Each field is set only when its name is present. An unknown value takes the fallback instead
    // of leaving the field empty.
    context.friendType = friendTypeFromRawValue(*text).value_or(FriendType::Pelto);
  }
  if (const std::string* text = find(*params, "friend_filter")) {
    context.friendFilter = friendFilterFromRawValue(*text).value_or(FriendFilter::None);
  }
  if (const std::string* text = find(*params, "friend_order")) {
    context.friendOrder = friendOrderFromRawValue(*text).value_or(FriendOrder::Favorite);
  }
  if (const std::string* text = find(*params, "offset")) {
    context.offset = parseDecimalInt64(*text).value_or(0);
  }
  if (const std::string* text = find(*params, "limit")) {
    context.limit = parseDecimalInt64(*text).value_or(0);
  }
  if (const std::string* text = find(*params, "order")) {
    context.order = orderFromRawValue(*text).value_or(Order::Asc);
  }
  if (const std::string* text = find(*params, "country_codes")) {
    // No fallback is needed: any text, even empty, splits into at least one piece.
    context.countryCodes = splitAtCommas(*text);
  }
  return context;
}

}  // namespace quoba::dudaruv
