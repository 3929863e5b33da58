// Reading JSON values into C++ values, the field rules behind SdkJSONDecoder.
// Values are JsonNode handles into a parsed JsonDocument (json_document.h).
//
// A record type plugs in with one static member,
//     static std::optional<T> decode(KeyedReader& in);
// which reads each field with one of three rules and ends with
// `return in.result(std::move(out));`:
//   - required(key, field): present, not null and of the field's type, else
//     the record fails;
//   - optional(key, field): absent or null gives an empty field; a present
//     value of another kind fails the record;
//   - lenient(key, field): any failure (absent, null, other kind, a nested
//     record that fails) leaves only this field empty.
// Keys are the record's own (camelCase) names; the reader finds them among
// the wire keys after the key rule (convertFromSnakeCase below), at every
// object level, since nested records get a reader of their own. When several
// wire keys name one field, a wire key already in the record's form wins
// over converted ones; among equals, the first on the wire wins. A reader
// indexes its object's keys once, and the elements of a list that share
// their keys share that index (see KeyIndexPool), so each field is found
// without scanning the members again.
//
// Value kinds (JsonValueDecoder<T>):
//   bool           true or false only
//   std::int64_t   a JSON number that is a whole number within the signed
//                  64-bit range: 3, 3.0 and 1e2 read (as 3, 3, 100); 1.5,
//                  9223372036854775808, 1e400, "1" and true are refused. A number
//                  written with a fraction or exponent is read through a
//                  double, so beyond 2^53 it reads as that double's value.
//   double         any JSON number that is not out of range (json_document.h):
//                  1e20 and 100000000000000000000.0 read, 1e400 and the
//                  whole number 100000000000000000000 (beyond the 64-bit
//                  integers) are refused; one too small for the smallest
//                  double reads as 0 with its sign
//   std::string    a JSON string
//   Date           a JSON string read by the decoder's date rule
//   foundation::URL  a JSON string that parses as an absolute URL
//   std::vector<T> a JSON array whose every element reads as T
//   std::map<std::string, T>  a JSON object whose every value reads as T;
//                  its keys are data and stay exactly as on the wire; the
//                  first of repeated keys wins
//   records        a JSON object, read by T::decode
// Other types (enums) specialise JsonValueDecoder; RawTextDecoder and
// RawIntegerDecoder cover enums exchanged as their raw value.
//
// Pure functions of their input; safe on any thread. A KeyedReader belongs
// to the thread that made it and lives in a nested scope (as in
// JsonValueDecoder below): readers end in the reverse order of their start.
#ifndef PLATFORM_SDK_COMMON_JSON_DECODING_H_
#define PLATFORM_SDK_COMMON_JSON_DECODING_H_

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_document.h"

namespace quoba {

using Date = std::chrono::system_clock::time_point;

// How a decoder reads dates. Both take "yyyy-MM-ddTHH:mm:ss" followed by the
// zone "Z", "+HH:MM" or "+HHMM" (or "-"); only Iso8601 also takes
// fractional seconds ("2024-01-02T03:04:05.123Z"). Dates outside what
// Date can hold (about the years 1678 to 2261) are refused.
enum class DateRule { Plain, Iso8601 };

struct KeyIndexPool;

struct DecodeContext {
  DateRule dateRule = DateRule::Plain;
  // Where the readers of one decoding keep their key indexes (see
  // KeyIndexPool); none: each reader keeps its own.
  KeyIndexPool* pool = nullptr;
};

// The key rule: a snake_case wire key becomes the camelCase key that records
// declare. The first word stays as it is, each later word gets an upper-case
// first letter and lower-case rest (ASCII letters only), empty words from
// repeated "_" vanish, and leading and trailing "_" are kept:
// "profile_nickname" -> "profileNickname", "a_b_c" -> "aBC",
// "user_ID" -> "userId", "_a_b_" -> "_aB_". A key without an inner "_" is
// unchanged.
std::string convertFromSnakeCase(std::string_view key);

// A date by `rule`; none when the text does not follow it.
std::optional<Date> parseDate(std::string_view text, DateRule rule);

// Reading one JSON value as T; none when it is not a T. Specialised below
// for the value kinds the decoders know.
template <class T>
struct JsonValueDecoder;

class KeyedReader;

template <class T>
concept JsonRecord = requires(KeyedReader& in) {
  { T::decode(in) } -> std::same_as<std::optional<T>>;
};

// What the readers of one decoding share. The values of the live readers'
// objects sit on one stack: a reader appends its object's member values
// when it starts and takes them off when it ends, so one pool serves a whole
// decoding without allocating per object. Indexes, not pointers, tie the
// parts together, so a nested reader growing the vectors breaks nothing.
//
// The keys of an object live in its reader's Shape, one for each nesting
// depth: the wire keys in wire order, indexed by their form after the key
// rule, with the fields already looked up. The elements of a list of records
// come one after the other at one depth and mostly have the same keys in
// the same order, so a reader whose keys match those of the last object at
// its depth keeps that shape and its looked-up fields; only a reader with
// other keys builds a new one (its index once a field is looked up). Keys
// met before in the decoding are known by their text, with their form after
// the key rule, so each distinct key is converted once. Used by one thread
// at a time.
struct KeyIndexPool {
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  struct Entry {
    // The key after the key rule: `ruleLength` characters at `ruleOffset`
    // of `converted`, or the wire key itself when `ruleOffset` is kNone.
    std::uint32_t ruleOffset;
    std::uint32_t ruleLength;
    std::uint32_t hash;  // of the key after the key rule
    std::uint32_t next;  // the next entry of the same bucket, in wire order
  };
  struct Bucket {
    std::uint32_t first = kNone;
    std::uint32_t last = kNone;
  };
  // A field looked up in a shape: the record key (`length` characters at
  // `offset` of `foundKeys`) and the member it names, or kNone.
  struct Found {
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t member;
  };
  // The members' keys of the object read at one depth.
  struct Shape {
    // The maximum of fields remembered: records read a handful; a reader
    // asked for many keys looks the rest up in the index each time.
    static constexpr std::size_t kMaxFound = 32;

    std::string keys;                    // the wire keys, back to back
    std::vector<std::uint32_t> keyEnds;  // where each key ends in `keys`
    bool indexed = false;                // entries and buckets are built
    std::vector<Entry> entries;          // one for each key, in wire order
    std::vector<Bucket> buckets;
    std::uint32_t bucketMask = 0;
    std::vector<Found> found;
    std::string foundKeys;
  };
  // A key text met in this decoding (wire or record key) and what it gives.
  struct KnownKey {
    static constexpr std::size_t kMaxLength = 40;
    std::uint8_t length = 0xFF;  // none yet
    std::uint64_t head;          // the first and the last 8 bytes (or fewer)
    std::uint64_t tail;
    char text[kMaxLength];
    std::uint32_t ruleOffset;
    std::uint32_t ruleLength;
    std::uint32_t hash;
  };

  std::vector<JsonNode> values;
  std::vector<Shape> shapes;  // by depth
  std::uint32_t depth = 0;    // readers alive
  std::string converted;      // keys after the key rule, appended as met
  std::array<KnownKey, 128> known;
};

// One JSON object seen through the key rule, with the record's failure state.
class KeyedReader {
 public:
  // `object` must be a JSON object whose document outlives the reader.
  KeyedReader(JsonNode object, DecodeContext context);
  ~KeyedReader();

  KeyedReader(const KeyedReader&) = delete;
  KeyedReader& operator=(const KeyedReader&) = delete;

  template <class T>
  void required(std::string_view key, T& field) {
    const std::optional<JsonNode> value = find(key);
    std::optional<T> read;
    if (value && !value->isNull()) read = JsonValueDecoder<T>::read(*value, context_);
    if (read) {
      field = std::move(*read);
    } else {
      failed_ = true;
    }
  }

  template <class T>
  void optional(std::string_view key, std::optional<T>& field) {
    field.reset();
    const std::optional<JsonNode> value = find(key);
    if (!value || value->isNull()) return;
    field = JsonValueDecoder<T>::read(*value, context_);
    if (!field) failed_ = true;
  }

  template <class T>
  void lenient(std::string_view key, std::optional<T>& field) {
    field.reset();
    const std::optional<JsonNode> value = find(key);
    if (value && !value->isNull()) field = JsonValueDecoder<T>::read(*value, context_);
  }

  // False once a required or optional field failed.
  bool ok() const { return !failed_; }

  // The record when every field read, else none. Takes the record by
  // reference, so a decoded record is moved once, into the result.
  template <class T>
  std::optional<std::remove_cvref_t<T>> result(T&& record) const {
    if (failed_) return std::nullopt;
    return std::optional<std::remove_cvref_t<T>>(std::forward<T>(record));
  }

  // The wire value for a record key (after the key rule); none when absent.
  // For fields read by hand.
  std::optional<JsonNode> find(std::string_view key) const;

  const DecodeContext& context() const { return context_; }

 private:
  // The object's member values, from the reader's start to its end, at
  // `valuesBegin_` of the decoding's pool (or the reader's own); its keys
  // are the pool's shape at `depth_`.
  std::unique_ptr<KeyIndexPool> ownPool_;
  KeyIndexPool* pool_;
  std::uint32_t depth_ = 0;
  std::uint32_t valuesBegin_ = 0;
  // Where find() looks first among the shape's found fields: after the last
  // one it found, since records read their fields in one order.
  mutable std::uint32_t nextFound_ = 0;

  JsonNode object_;
  DecodeContext context_;
  bool failed_ = false;
};

template <>
struct JsonValueDecoder<bool> {
  static std::optional<bool> read(JsonNode value, const DecodeContext&);
};

template <>
struct JsonValueDecoder<std::int64_t> {
  static std::optional<std::int64_t> read(JsonNode value, const DecodeContext&);
};

template <>
struct JsonValueDecoder<double> {
  static std::optional<double> read(JsonNode value, const DecodeContext&);
};

template <>
struct JsonValueDecoder<std::string> {
  static std::optional<std::string> read(JsonNode value, const DecodeContext&);
};

template <>
struct JsonValueDecoder<Date> {
  static std::optional<Date> read(JsonNode value, const DecodeContext& context);
};

template <>
struct JsonValueDecoder<foundation::URL> {
  static std::optional<foundation::URL> read(JsonNode value, const DecodeContext&);
};

template <class T>
struct JsonValueDecoder<std::vector<T>> {
  static std::optional<std::vector<T>> read(JsonNode value, const DecodeContext& context) {
    if (!value.isArray()) return std::nullopt;
    std::vector<T> list;
    list.reserve(value.size());
    for (const JsonNode element : value.elements()) {
      auto item = JsonValueDecoder<T>::read(element, context);
      if (!item) return std::nullopt;
      list.push_back(std::move(*item));
    }
    return list;
  }
};

template <class T>
struct JsonValueDecoder<std::map<std::string, T>> {
  static std::optional<std::map<std::string, T>> read(JsonNode value,
                                                      const DecodeContext& context) {
    if (!value.isObject()) return std::nullopt;
    std::map<std::string, T> map;
    for (const auto& [key, element] : value.members()) {
      auto item = JsonValueDecoder<T>::read(element, context);
      if (!item) return std::nullopt;
      map.try_emplace(std::string(key), std::move(*item));
    }
    return map;
  }
};

template <JsonRecord T>
struct JsonValueDecoder<T> {
  static std::optional<T> read(JsonNode value, const DecodeContext& context) {
    if (!value.isObject()) return std::nullopt;
    KeyedReader in(value, context);
    return T::decode(in);
  }
};

// For an enum exchanged as its raw text:
//   template <> struct quoba::JsonValueDecoder<Kind> : RawTextDecoder<Kind, &kindFromRawValue> {};
// where kindFromRawValue(const std::string&) gives std::optional<Kind>.
template <class E, auto fromRawValue>
struct RawTextDecoder {
  static std::optional<E> read(JsonNode value, const DecodeContext&) {
    if (!value.isString()) return std::nullopt;
    if constexpr (std::is_invocable_v<decltype(fromRawValue), std::string_view>) {
      return fromRawValue(value.text());
    } else {
      return fromRawValue(std::string(value.text()));
    }
  }
};

// The same for an enum exchanged as its raw integer (std::int64_t).
template <class E, auto fromRawValue>
struct RawIntegerDecoder {
  static std::optional<E> read(JsonNode value, const DecodeContext& context) {
    const auto raw = JsonValueDecoder<std::int64_t>::read(value, context);
    if (!raw) return std::nullopt;
    return fromRawValue(*raw);
  }
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_JSON_DECODING_H_
