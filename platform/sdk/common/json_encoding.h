// Writing C++ values as JSON, the counterpart of json_decoding.h for records
// that apps may encode.
//
// A record plugs in with one const member,
//     void encode(KeyedWriter& out) const;
// which writes each field under its own (camelCase) key: out.write(key,
// field). A field that holds no value (an empty std::optional) leaves its
// key out; null is never written.
//
// Value kinds (JsonValueEncoder<T>): bool, std::int64_t, double (a NaN or
// infinity cannot be written), std::string (must be UTF-8), Date (by the
// writer's date rule, always in UTC), foundation::URL (its text), lists,
// text-keyed maps and records. Enums specialise JsonValueEncoder;
// RawTextEncoder and RawIntegerEncoder cover enums exchanged as their raw
// value. A value that cannot be written fails the whole record.
//
// Pure functions of their input; safe on any thread.
#ifndef PLATFORM_SDK_COMMON_JSON_ENCODING_H_
#define PLATFORM_SDK_COMMON_JSON_ENCODING_H_

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"

namespace quoba {

// "2024-01-02T03:04:05Z" (Plain) or, with fractional seconds when the date
// has them, "2024-01-02T03:04:05.250Z" (Iso8601). parseDate() reads both back.
std::string formatDate(Date date, DateRule rule);

template <class T>
struct JsonValueEncoder;

class KeyedWriter;

template <class T>
concept JsonEncodableRecord = requires(const T& record, KeyedWriter& out) {
  { record.encode(out) } -> std::same_as<void>;
};

// Builds one JSON object; remembers whether any field failed.
class KeyedWriter {
 public:
  explicit KeyedWriter(DateRule rule = DateRule::Plain) : rule_(rule) {}

  template <class T>
  void write(std::string_view key, const T& value) {
    auto json = JsonValueEncoder<T>::write(value, rule_);
    if (json) {
      object_[std::string(key)] = std::move(*json);
    } else {
      failed_ = true;
    }
  }

  template <class T>
  void write(std::string_view key, const std::optional<T>& value) {
    if (value) write(key, *value);
  }

  DateRule dateRule() const { return rule_; }

  // The object, or none when a field could not be written.
  std::optional<foundation::Json> result() && {
    if (failed_) return std::nullopt;
    return std::move(object_);
  }

 private:
  DateRule rule_;
  foundation::Json object_ = foundation::Json::object();
  bool failed_ = false;
};

// The record as JSON; none when a field cannot be written.
template <JsonEncodableRecord T>
std::optional<foundation::Json> encodeRecord(const T& record, DateRule rule = DateRule::Plain) {
  KeyedWriter out(rule);
  record.encode(out);
  return std::move(out).result();
}

template <>
struct JsonValueEncoder<bool> {
  static std::optional<foundation::Json> write(bool value, DateRule) { return value; }
};

template <>
struct JsonValueEncoder<std::int64_t> {
  static std::optional<foundation::Json> write(std::int64_t value, DateRule) { return value; }
};

template <>
struct JsonValueEncoder<double> {
  static std::optional<foundation::Json> write(double value, DateRule);
};

template <>
struct JsonValueEncoder<std::string> {
  static std::optional<foundation::Json> write(const std::string& value, DateRule);
};

template <>
struct JsonValueEncoder<Date> {
  static std::optional<foundation::Json> write(Date value, DateRule rule) {
    return formatDate(value, rule);
  }
};

template <>
struct JsonValueEncoder<foundation::URL> {
  static std::optional<foundation::Json> write(const foundation::URL& value, DateRule) {
    return value.absoluteString();
  }
};

template <class T>
struct JsonValueEncoder<std::vector<T>> {
  static std::optional<foundation::Json> write(const std::vector<T>& list, DateRule rule) {
    foundation::Json array = foundation::Json::array();
    for (const T& element : list) {
      auto json = JsonValueEncoder<T>::write(element, rule);
      if (!json) return std::nullopt;
      array.push_back(std::move(*json));
    }
    return array;
  }
};

template <class T>
struct JsonValueEncoder<std::map<std::string, T>> {
  static std::optional<foundation::Json> write(const std::map<std::string, T>& map, DateRule rule) {
    foundation::Json object = foundation::Json::object();
    for (const auto& [key, element] : map) {
      if (!JsonValueEncoder<std::string>::write(key, rule)) return std::nullopt;
      auto json = JsonValueEncoder<T>::write(element, rule);
      if (!json) return std::nullopt;
      object[key] = std::move(*json);
    }
    return object;
  }
};

template <JsonEncodableRecord T>
struct JsonValueEncoder<T> {
  static std::optional<foundation::Json> write(const T& record, DateRule rule) {
    return encodeRecord(record, rule);
  }
};

// For an enum exchanged as its raw text:
//   template <> struct quoba::JsonValueEncoder<Kind> : RawTextEncoder<Kind, &rawValue> {};
// where rawValue(Kind) gives its text.
template <class E, auto toRawValue>
struct RawTextEncoder {
  static std::optional<foundation::Json> write(E value, DateRule) {
    return std::string(toRawValue(value));
  }
};

// The same for an enum exchanged as its raw integer.
template <class E, auto toRawValue>
struct RawIntegerEncoder {
  static std::optional<foundation::Json> write(E value, DateRule) {
    return static_cast<std::int64_t>(toRawValue(value));
  }
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_JSON_ENCODING_H_
