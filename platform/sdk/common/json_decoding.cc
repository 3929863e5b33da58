#include "platform/sdk/common/json_decoding.h"

#include <cmath>
#include <cstring>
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

// One member of an object a reader indexes.
struct KeyEntry {
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  JsonNode value;
  std::string_view wireKey;
  // The key after the key rule: the wire key itself when `exact`, else
  // `length` characters at `textOffset` of the pool's text.
  std::uint32_t textOffset;
  std::uint32_t length;
  std::uint32_t hash;
  std::uint32_t next;  // the next entry of the same bucket, in wire order
  bool exact;
};

// The indexes of the readers alive on one thread, stacked: each reader owns
// the tail it appended until it ends. Offsets, not pointers, tie the parts
// together, so a nested reader growing the vectors breaks nothing.
struct KeyIndexPool {
  std::vector<KeyEntry> entries;
  std::vector<std::uint32_t> heads;  // per bucket: first entry, in wire order
  std::vector<std::uint32_t> tails;  // per bucket: last entry
  std::string text;                  // converted keys

  std::string_view key(const KeyEntry& entry) const {
    return entry.exact ? entry.wireKey
                       : std::string_view(text).substr(entry.textOffset, entry.length);
  }
};

namespace {

// What a pool may keep for the next decoding once its readers have ended;
// a larger one (an object with many thousands of members) is released.
constexpr std::size_t kKeptEntries = 4096;
constexpr std::size_t kKeptText = 64 * 1024;

KeyIndexPool& threadPool() {
  thread_local KeyIndexPool pool;
  return pool;
}

std::uint32_t hashKey(std::string_view key) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = key.size() * kMultiplier;
  const char* at = key.data();
  std::size_t left = key.size();
  while (left >= 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
    at += 8;
    left -= 8;
  }
  std::uint64_t word = 0;
  std::memcpy(&word, at, left);
  hash = (hash ^ word) * kMultiplier;
  return static_cast<std::uint32_t>(hash >> 32);
}

// True when the key rule leaves `key` as it is: no "_" between its first
// and last character that is not "_".
bool keptByKeyRule(std::string_view key) {
  const auto first = key.find_first_not_of('_');
  if (first == std::string_view::npos) return true;
  const auto last = key.find_last_not_of('_');
  return key.substr(first, last - first + 1).find('_') == std::string_view::npos;
}

}  // namespace

KeyedReader::KeyedReader(JsonNode object, DecodeContext context)
    : pool_(&threadPool()), object_(object), context_(context) {
  KeyIndexPool& pool = *pool_;
  entriesBegin_ = static_cast<std::uint32_t>(pool.entries.size());
  bucketsBegin_ = static_cast<std::uint32_t>(pool.heads.size());
  textBegin_ = static_cast<std::uint32_t>(pool.text.size());
  try {
    std::size_t buckets = 4;
    while (buckets < 2 * object_.size()) buckets *= 2;
    bucketMask_ = static_cast<std::uint32_t>(buckets - 1);
    pool.heads.resize(bucketsBegin_ + buckets, KeyEntry::kNone);
    pool.tails.resize(bucketsBegin_ + buckets, KeyEntry::kNone);
    for (const auto& [wireKey, value] : object_.members()) {
      const auto index = static_cast<std::uint32_t>(pool.entries.size());
      KeyEntry entry{value, wireKey, 0, 0, 0, KeyEntry::kNone, keptByKeyRule(wireKey)};
      if (entry.exact) {
        entry.length = static_cast<std::uint32_t>(wireKey.size());
      } else {
        entry.textOffset = static_cast<std::uint32_t>(pool.text.size());
        emitFromSnakeCase(wireKey, [&pool](char c) {
          pool.text.push_back(c);
          return true;
        });
        entry.length = static_cast<std::uint32_t>(pool.text.size()) - entry.textOffset;
      }
      entry.hash = hashKey(pool.key(entry));
      const std::uint32_t bucket = bucketsBegin_ + (entry.hash & bucketMask_);
      pool.entries.push_back(entry);
      if (pool.tails[bucket] == KeyEntry::kNone) {
        pool.heads[bucket] = index;
      } else {
        pool.entries[pool.tails[bucket]].next = index;
      }
      pool.tails[bucket] = index;
    }
    entriesEnd_ = static_cast<std::uint32_t>(pool.entries.size());
  } catch (...) {
    pool.entries.erase(pool.entries.begin() + entriesBegin_, pool.entries.end());
    pool.heads.resize(bucketsBegin_);
    pool.tails.resize(bucketsBegin_);
    pool.text.resize(textBegin_);
    throw;
  }
}

KeyedReader::~KeyedReader() {
  KeyIndexPool& pool = *pool_;
  pool.entries.erase(pool.entries.begin() + entriesBegin_, pool.entries.end());
  pool.heads.resize(bucketsBegin_);
  pool.tails.resize(bucketsBegin_);
  pool.text.resize(textBegin_);
  if (entriesBegin_ == 0 &&
      (pool.entries.capacity() > kKeptEntries || pool.text.capacity() > kKeptText)) {
    pool = KeyIndexPool();
  }
}

std::optional<JsonNode> KeyedReader::find(std::string_view key) const {
  const KeyIndexPool& pool = *pool_;
  if (!keptByKeyRule(key)) {
    // No converted key has an inner "_": only the same wire key names it.
    for (std::uint32_t i = entriesBegin_; i < entriesEnd_; ++i) {
      if (pool.entries[i].wireKey == key) return pool.entries[i].value;
    }
    return std::nullopt;
  }
  // The bucket lists its entries in wire order: the first exact match wins,
  // else the first converted one.
  const std::uint32_t hash = hashKey(key);
  std::optional<JsonNode> converted;
  for (std::uint32_t i = pool.heads[bucketsBegin_ + (hash & bucketMask_)]; i != KeyEntry::kNone;
       i = pool.entries[i].next) {
    const KeyEntry& entry = pool.entries[i];
    if (entry.hash != hash || entry.length != key.size() || pool.key(entry) != key) continue;
    if (entry.exact) return entry.value;
    if (!converted) converted = entry.value;
  }
  return converted;
}

std::optional<bool> JsonValueDecoder<bool>::read(JsonNode value, const DecodeContext&) {
  if (!value.isBoolean()) return std::nullopt;
  return value.boolean();
}

std::optional<std::int64_t> JsonValueDecoder<std::int64_t>::read(JsonNode value,
                                                                 const DecodeContext&) {
  switch (value.kind()) {
    case JsonNode::Kind::Integer:
      return value.integer();
    case JsonNode::Kind::Unsigned: {
      const std::uint64_t number = value.unsignedInteger();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
      }
      return static_cast<std::int64_t>(number);
    }
    case JsonNode::Kind::Float: {
      // [-2^63, 2^63): both ends are exact doubles.
      constexpr double kLimit = 9223372036854775808.0;
      const double number = value.number();
      if (!(number >= -kLimit && number < kLimit) || std::trunc(number) != number) {
        return std::nullopt;
      }
      return static_cast<std::int64_t>(number);
    }
    default:
      return std::nullopt;
  }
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
