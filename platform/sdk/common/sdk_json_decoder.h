// SdkJSONDecoder: the SDK's shared decoders of reply bodies into records.
//
// Both decoders map snake_case wire keys to the records' camelCase keys
// (convertFromSnakeCase in json_decoding.h) and differ only in dates:
//   - custom(): "yyyy-MM-ddTHH:mm:ss" with "Z" or a numeric offset
//     ("2024-01-02T03:04:05Z", "2024-01-02T12:04:05+09:00");
//   - customIso8601Date(): ISO 8601, the same plus fractional seconds
//     ("2024-01-02T03:04:05.250Z").
//
// decode<T>() gives the value, or none when the body is not a JSON document
// as json_document.h has it (not JSON, an empty body included; not valid
// UTF-8; nested deeper than JsonDocument::kMaxDepth) or does not read as T.
// It never throws. T is a record (see json_decoding.h), a list of records,
// or any type with a JsonValueDecoder. Safe on any thread; a large body is
// best decoded off the main queue (see record_reply.h).
#ifndef PLATFORM_SDK_COMMON_SDK_JSON_DECODER_H_
#define PLATFORM_SDK_COMMON_SDK_JSON_DECODER_H_

#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_document.h"

namespace quoba {

class SdkJSONDecoder {
 public:
  static SdkJSONDecoder custom();
  static SdkJSONDecoder customIso8601Date();

  template <class T>
  std::optional<T> decode(const foundation::Data& body) const {
    return read<T>(JsonDocument::parse(body));
  }

  // The same for a body the caller hands over: the records are read from
  // it where it lies, without a copy, and it is released with them decoded.
  template <class T>
  std::optional<T> decode(foundation::Data&& body) const {
    return read<T>(JsonDocument::parse(std::move(body)));
  }

  DateRule dateRule() const { return context_.dateRule; }

 private:
  explicit SdkJSONDecoder(DateRule dateRule) : context_{dateRule} {}

  template <class T>
  std::optional<T> read(std::optional<JsonDocument> document) const {
    if (!document) return std::nullopt;
    KeyIndexPool pool;
    DecodeContext context = context_;
    context.pool = &pool;
    try {
      return JsonValueDecoder<T>::read(document->root(), context);
    } catch (...) {
      // A record's own code that throws fails the decoding, like any fault.
      return std::nullopt;
    }
  }

  DecodeContext context_;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_SDK_JSON_DECODER_H_
