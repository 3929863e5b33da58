#include "platform/sdk/common/json_decoding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
// One pass: leading and trailing "_" are kept, the body between them keeps
// its first word and capitalises each later one.
template <class Emit>
bool emitFromSnakeCase(std::string_view key, Emit emit) {
  std::size_t first = 0;
  while (first < key.size() && key[first] == '_') ++first;
  std::size_t last = key.size();
  while (last > first && key[last - 1] == '_') --last;
  for (std::size_t i = 0; i < first; ++i) {
    if (!emit('_')) return false;
  }
  bool firstWord = true;
  bool wordStart = false;
  for (std::size_t i = first; i < last; ++i) {
    const char c = key[i];
    if (c == '_') {
      firstWord = false;
      wordStart = true;
      continue;
    }
    if (!emit(firstWord ? c : (wordStart ? toUpper(c) : toLower(c)))) return false;
    wordStart = false;
  }
  for (std::size_t i = last; i < key.size(); ++i) {
    if (!emit('_')) return false;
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

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// `count` (at most 8) bytes at `at` as one word, zero-filled.
std::uint64_t load(const char* at, std::size_t count) {
  std::uint64_t word = 0;
  if (count == 8) {
    std::memcpy(&word, at, 8);
    return word;
  }
  for (std::size_t i = 0; i < count; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  }
  return word;
}

std::uint32_t hashText(std::string_view text) {
  std::uint64_t hash = text.size() * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    hash = (hash ^ load(text.data() + at, 8)) * kMultiplier;
    hash ^= hash >> 29;
  }
  hash = (hash ^ load(text.data() + at, text.size() - at)) * kMultiplier;
  return static_cast<std::uint32_t>(hash >> 32);
}

// A key text's first and last eight bytes (fewer, zero-filled, when it is
// shorter): with its length they settle equality of texts up to 16 bytes.
struct Ends {
  std::uint64_t head;
  std::uint64_t tail;
};

Ends endsOf(std::string_view text) {
  const std::size_t n = text.size();
  return {load(text.data(), std::min<std::size_t>(n, 8)), n > 8 ? load(text.data() + n - 8, 8) : 0};
}

// Where a key text sits in the pool's table of known keys.
std::size_t knownSlot(std::size_t length, Ends ends) {
  const std::uint64_t mix = (ends.head ^ (ends.tail * kMultiplier) ^ length) * kMultiplier;
  return static_cast<std::size_t>(mix >> 57);  // 0..127
}

// True when the key rule leaves `key` as it is: no "_" between two other
// characters.
bool keptByKeyRule(std::string_view key) {
  std::size_t first = 0;
  while (first < key.size() && key[first] == '_') ++first;
  std::size_t last = key.size();
  while (last > first && key[last - 1] == '_') --last;
  return key.substr(first, last - first).find('_') == std::string_view::npos;
}

// What `text` gives after the key rule, converted (into pool.converted) the
// first time the decoding meets it. A key is looked for in four slots from
// its own; a new one takes the first free of them, or its own.
const KeyIndexPool::KnownKey& knownKey(KeyIndexPool& pool, std::string_view text,
                                       KeyIndexPool::KnownKey& scratch) {
  constexpr std::size_t kProbes = 4;
  const bool cacheable = text.size() <= KeyIndexPool::KnownKey::kMaxLength;
  const Ends ends = endsOf(text);
  const std::size_t home = knownSlot(text.size(), ends);
  KeyIndexPool::KnownKey* slot = &scratch;
  if (cacheable) {
    slot = &pool.known[home];
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
      KeyIndexPool::KnownKey& known = pool.known[(home + probe) % pool.known.size()];
      if (known.length == text.size() && known.head == ends.head && known.tail == ends.tail &&
          (text.size() <= 16 ||
           std::memcmp(known.text + 8, text.data() + 8, text.size() - 16) == 0)) {
        return known;
      }
      if (known.length == 0xFF) {
        slot = &known;
        break;
      }
    }
  }
  std::string_view ruled = text;
  slot->ruleOffset = KeyIndexPool::kNone;
  if (!keptByKeyRule(text)) {
    slot->ruleOffset = static_cast<std::uint32_t>(pool.converted.size());
    emitFromSnakeCase(text, [&pool](char c) {
      pool.converted.push_back(c);
      return true;
    });
    ruled = std::string_view(pool.converted).substr(slot->ruleOffset);
  }
  slot->ruleLength = static_cast<std::uint32_t>(ruled.size());
  slot->hash = hashText(ruled);
  if (cacheable) {
    slot->length = static_cast<std::uint8_t>(text.size());
    slot->head = ends.head;
    slot->tail = ends.tail;
    std::memcpy(slot->text, text.data(), text.size());
  }
  return *slot;
}

std::string_view keyAt(const KeyIndexPool::Shape& shape, std::size_t member) {
  const std::uint32_t begin = member == 0 ? 0 : shape.keyEnds[member - 1];
  return std::string_view(shape.keys).substr(begin, shape.keyEnds[member] - begin);
}

std::string_view ruledKey(const KeyIndexPool& pool, const KeyIndexPool::Shape& shape,
                          std::size_t member) {
  const KeyIndexPool::Entry& entry = shape.entries[member];
  if (entry.ruleOffset == KeyIndexPool::kNone) return keyAt(shape, member);
  return std::string_view(pool.converted).substr(entry.ruleOffset, entry.ruleLength);
}

// Indexes the shape's keys by their form after the key rule.
void buildIndex(KeyIndexPool& pool, KeyIndexPool::Shape& shape) {
  const std::size_t members = shape.keyEnds.size();
  std::size_t buckets = 4;
  while (buckets < 2 * members) buckets *= 2;
  shape.bucketMask = static_cast<std::uint32_t>(buckets - 1);
  shape.buckets.assign(buckets, KeyIndexPool::Bucket{});
  shape.entries.clear();
  shape.entries.reserve(members);
  for (std::size_t member = 0; member < members; ++member) {
    KeyIndexPool::KnownKey scratch;
    const KeyIndexPool::KnownKey& key = knownKey(pool, keyAt(shape, member), scratch);
    const auto index = static_cast<std::uint32_t>(member);
    shape.entries.push_back({key.ruleOffset, key.ruleLength, key.hash, KeyIndexPool::kNone});
    KeyIndexPool::Bucket& bucket = shape.buckets[key.hash & shape.bucketMask];
    if (bucket.last == KeyIndexPool::kNone) {
      bucket.first = index;
    } else {
      shape.entries[bucket.last].next = index;
    }
    bucket.last = index;
  }
  shape.indexed = true;
}

// The member that the record key `key` names in the shape, or kNone.
std::uint32_t lookUp(KeyIndexPool& pool, KeyIndexPool::Shape& shape, std::string_view key) {
  KeyIndexPool::KnownKey scratch;
  // Copied: indexing the shape below reuses the known keys' slots.
  const KeyIndexPool::KnownKey known = knownKey(pool, key, scratch);
  if (known.ruleOffset != KeyIndexPool::kNone) {
    // A key the rule would change has an inner "_": no converted key has
    // one, so only the same wire key names it.
    for (std::size_t member = 0; member < shape.keyEnds.size(); ++member) {
      if (keyAt(shape, member) == key) return static_cast<std::uint32_t>(member);
    }
    return KeyIndexPool::kNone;
  }
  if (!shape.indexed) buildIndex(pool, shape);
  // The bucket lists its entries in wire order: the first wire key already
  // in the record's form wins, else the first converted one.
  std::uint32_t converted = KeyIndexPool::kNone;
  for (std::uint32_t i = shape.buckets[known.hash & shape.bucketMask].first;
       i != KeyIndexPool::kNone; i = shape.entries[i].next) {
    const KeyIndexPool::Entry& entry = shape.entries[i];
    if (entry.hash != known.hash || ruledKey(pool, shape, i) != key) continue;
    if (entry.ruleOffset == KeyIndexPool::kNone) return i;
    if (converted == KeyIndexPool::kNone) converted = i;
  }
  return converted;
}

// Keeps the shape's first `members` keys, to be followed by others, and
// forgets its index and found fields (keeping their capacity).
void truncateShape(KeyIndexPool::Shape& shape, std::size_t members) {
  shape.keys.resize(members == 0 ? 0 : shape.keyEnds[members - 1]);
  shape.keyEnds.resize(members);
  shape.indexed = false;
  shape.found.clear();
  shape.foundKeys.clear();
}

}  // namespace

KeyedReader::KeyedReader(JsonNode object, DecodeContext context)
    : pool_(context.pool), object_(object), context_(context) {
  if (!pool_) {
    ownPool_ = std::make_unique<KeyIndexPool>();
    pool_ = ownPool_.get();
  }
  KeyIndexPool& pool = *pool_;
  depth_ = pool.depth;
  valuesBegin_ = static_cast<std::uint32_t>(pool.values.size());
  try {
    if (pool.shapes.size() <= depth_) pool.shapes.resize(depth_ + 1);
    // Keeps the shape at this depth while the keys match it, and from the
    // first key that differs on, makes it this object's.
    struct Walk {
      KeyIndexPool& pool;
      KeyIndexPool::Shape& shape;
      std::size_t member = 0;
      bool matching = true;
    } walk{pool, pool.shapes[depth_]};
    object_.forEachMember(
        [](void* state, std::string_view wireKey, JsonNode value) {
          Walk& at = *static_cast<Walk*>(state);
          KeyIndexPool::Shape& shape = at.shape;
          if (at.matching &&
              (at.member >= shape.keyEnds.size() || keyAt(shape, at.member) != wireKey)) {
            at.matching = false;
            truncateShape(shape, at.member);
          }
          if (!at.matching) {
            shape.keys.append(wireKey);
            shape.keyEnds.push_back(static_cast<std::uint32_t>(shape.keys.size()));
          }
          at.pool.values.push_back(value);
          ++at.member;
        },
        &walk);
    if (walk.matching && walk.member < pool.shapes[depth_].keyEnds.size()) {
      truncateShape(pool.shapes[depth_], walk.member);
    }
  } catch (...) {
    pool.values.erase(pool.values.begin() + valuesBegin_, pool.values.end());
    if (pool.shapes.size() > depth_) truncateShape(pool.shapes[depth_], 0);
    throw;
  }
  ++pool.depth;
}

KeyedReader::~KeyedReader() {
  KeyIndexPool& pool = *pool_;
  pool.values.erase(pool.values.begin() + valuesBegin_, pool.values.end());
  --pool.depth;
}

std::optional<JsonNode> KeyedReader::find(std::string_view key) const {
  KeyIndexPool& pool = *pool_;
  KeyIndexPool::Shape& shape = pool.shapes[depth_];
  const std::size_t count = shape.found.size();
  for (std::size_t probe = 0, at = nextFound_; probe < count; ++probe, ++at) {
    if (at >= count) at = 0;
    const KeyIndexPool::Found& found = shape.found[at];
    if (std::string_view(shape.foundKeys).substr(found.offset, found.length) == key) {
      nextFound_ = static_cast<std::uint32_t>(at + 1);
      if (found.member == KeyIndexPool::kNone) return std::nullopt;
      return pool.values[valuesBegin_ + found.member];
    }
  }
  const std::uint32_t member = lookUp(pool, shape, key);
  if (count < KeyIndexPool::Shape::kMaxFound) {
    shape.found.push_back({static_cast<std::uint32_t>(shape.foundKeys.size()),
                           static_cast<std::uint32_t>(key.size()), member});
    shape.foundKeys.append(key);
    nextFound_ = static_cast<std::uint32_t>(count + 1);
  }
  if (member == KeyIndexPool::kNone) return std::nullopt;
  return pool.values[valuesBegin_ + member];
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
