#include "platform/sdk/common/json_decoding.h"

#include <limits>
#include <vector>

namespace quoba {

namespace {

char toUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `count` digits at `pos` into `value`.
bool readDigits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!isDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

namespace {

// Produces convertFromSnakeCase(key) one character at a time through
// `emit`, which returns false to stop; returns false when it was stopped.
template <class Emit>
bool emitFromSnakeCase(std::string_view key, Emit emit) {
  const auto first = key.find_first_not_of('_');
  const auto last = key.find_last_not_of('_');
  const std::string_view body =
      first == std::string_view::npos ? std::string_view() : key.substr(first, last - first + 1);
  if (first == std::string_view::npos || body.find('_') == std::string_view::npos) {
    for (char c : key) {
      if (!emit(c)) return false;
    }
    return true;
  }
  for (char c : key.substr(0, first)) {
    if (!emit(c)) return false;
  }
  bool firstWord = true;
  std::size_t start = 0;
  while (start <= body.size()) {
    const auto end = std::min(body.find('_', start), body.size());
    const std::string_view word = body.substr(start, end - start);
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = firstWord ? word[i] : (i == 0 ? toUpper(word[i]) : toLower(word[i]));
      if (!emit(c)) return false;
    }
    if (!word.empty()) firstWord = false;
    start = end + 1;
  }
  for (char c : key.substr(last + 1)) {
    if (!emit(c)) return false;
  }
  return true;
}

}  // namespace

std::string convertFromSnakeCase(std::string_view key) {
  std::string result;
  result.reserve(key.size());
  emitFromSnakeCase(key, [&](char c) {
    result.push_back(c);
    return true;
  });
  return result;
}

bool convertsFromSnakeCaseTo(std::string_view wireKey, std::string_view key) {
  std::size_t at = 0;  // next character of `key` to match
  const bool matched =
      emitFromSnakeCase(wireKey, [&](char c) { return at < key.size() && key[at++] == c; });
  return matched && at == key.size();
}

std::optional<Date> parseDate(std::string_view text, DateRule rule) {
  int year, month, day, hour, minute, second;
  if (!readDigits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
      !readDigits(text, 5, 2, month) || text[7] != '-' || !readDigits(text, 8, 2, day) ||
      text[10] != 'T' || !readDigits(text, 11, 2, hour) || text[13] != ':' ||
      !readDigits(text, 14, 2, minute) || text[16] != ':' || !readDigits(text, 17, 2, second)) {
    return std::nullopt;
  }
  std::size_t pos = 19;
  std::int64_t nanos = 0;
  if (rule == DateRule::Iso8601 && pos < text.size() && text[pos] == '.') {
    ++pos;
    const std::size_t digitsStart = pos;
    std::int64_t scale = 100'000'000;
    while (pos < text.size() && isDigit(text[pos])) {
      // Digits past nanoseconds are read and dropped.
      nanos += (text[pos] - '0') * scale;
      scale /= 10;
      ++pos;
    }
    if (pos == digitsStart) return std::nullopt;
  }
  if (pos >= text.size()) return std::nullopt;
  int offsetMinutes = 0;
  if (text[pos] == 'Z') {
    ++pos;
  } else if (text[pos] == '+' || text[pos] == '-') {
    const int sign = text[pos] == '-' ? -1 : 1;
    int offsetHour, offsetMinute;
    if (!readDigits(text, pos + 1, 2, offsetHour)) return std::nullopt;
    pos += 3;
    if (pos < text.size() && text[pos] == ':') ++pos;
    if (!readDigits(text, pos, 2, offsetMinute)) return std::nullopt;
    pos += 2;
    if (offsetHour > 23 || offsetMinute > 59) return std::nullopt;
    offsetMinutes = sign * (offsetHour * 60 + offsetMinute);
  } else {
    return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;

  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year),
                            std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const std::int64_t days = sys_days(date).time_since_epoch().count();
  const std::int64_t seconds =
      days * 86'400 + hour * 3'600 + minute * 60 + second - std::int64_t{offsetMinutes} * 60;
  // Date counts system_clock ticks in 64 bits; refuse what would overflow it.
  using Ticks = system_clock::duration;
  constexpr std::int64_t kTicksPerSecond = Ticks::period::den / Ticks::period::num;
  constexpr std::int64_t kMaxSeconds = std::numeric_limits<Ticks::rep>::max() / kTicksPerSecond - 1;
  if (seconds > kMaxSeconds || seconds < -kMaxSeconds) return std::nullopt;
  return Date(
      duration_cast<Ticks>(std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanos)));
}

KeyedReader::KeyedReader(JsonNode object, DecodeContext context)
    : object_(object), context_(context) {}

std::optional<JsonNode> KeyedReader::find(std::string_view key) const {
  // A wire key already in the record's form wins over a converted one; among
  // converted keys, the first in the object's order.
  // The key rule only drops "_" and changes case after a "_", so a wire key
  // shorter than `key`, or one not starting with "_" or key's first letter,
  // cannot convert to it; checking that first keeps the scan cheap.
  std::optional<JsonNode> converted;
  for (const JsonNode member : object_) {
    const std::string_view wireKey = member.key();
    if (wireKey == key) return member;
    if (converted || wireKey.size() < key.size() || key.empty()) continue;
    if (wireKey.front() != '_' && wireKey.front() != key.front()) continue;
    if (convertsFromSnakeCaseTo(wireKey, key)) converted = member;
  }
  return converted;
}

std::optional<bool> JsonValueDecoder<bool>::read(JsonNode value, const DecodeContext&) {
  if (!value.isBoolean()) return std::nullopt;
  return value.boolean();
}

std::optional<std::int64_t> JsonValueDecoder<std::int64_t>::read(JsonNode value,
                                                                 const DecodeContext&) {
  if (value.kind() == JsonNode::Kind::Unsigned) {
    const std::uint64_t number = value.unsignedInteger();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
  }
  if (value.kind() == JsonNode::Kind::Integer) return value.integer();
  return std::nullopt;
}

std::optional<double> JsonValueDecoder<double>::read(JsonNode value, const DecodeContext&) {
  if (!value.isNumber()) return std::nullopt;
  return value.number();
}

std::optional<std::string> JsonValueDecoder<std::string>::read(JsonNode value,
                                                               const DecodeContext&) {
  if (!value.isString()) return std::nullopt;
  return std::string(value.text());
}

std::optional<Date> JsonValueDecoder<Date>::read(JsonNode value, const DecodeContext& context) {
  if (!value.isString()) return std::nullopt;
  return parseDate(value.text(), context.dateRule);
}

std::optional<foundation::URL> JsonValueDecoder<foundation::URL>::read(JsonNode value,
                                                                       const DecodeContext&) {
  if (!value.isString()) return std::nullopt;
  return foundation::URL::parse(value.text());
}

}  // namespace quoba
