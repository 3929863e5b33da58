// checkReplyRoundTrip<T>(): the property the reply harnesses check for each
// record type T a call decodes.
//
// With each of the SDK's decoders (plain dates and ISO 8601 dates): when a
// body decodes as T, the record must encode again (everything it holds came
// from valid JSON), and that encoding must decode as T to a record whose
// encoding is the same JSON. Records have no equality of their own; their
// encoding holds every field, so equal encodings mean equal records.
//
// Only SdkJSONDecoder::decode<T>() and the records' own encoding are used,
// so the check does not depend on how the decoder parses.
#ifndef FUZZ_REPLY_ROUND_TRIP_H_
#define FUZZ_REPLY_ROUND_TRIP_H_

#include <optional>

#include "fuzz/fuzz_check.h"
#include "platform/foundation/json.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace kitfuzz {

template <class T>
void checkReplyRoundTrip(const foundation::Data& body) {
  for (const quoba::SdkJSONDecoder& decoder :
       {quoba::SdkJSONDecoder::custom(), quoba::SdkJSONDecoder::customIso8601Date()}) {
    const std::optional<T> record = decoder.decode<T>(body);
    if (!record) continue;
    const quoba::DateRule rule = decoder.dateRule();
    const std::optional<foundation::Json> encoded =
        quoba::JsonValueEncoder<T>::write(*record, rule);
    require(encoded.has_value(), "a decoded record encodes");

    const std::optional<T> again = decoder.decode<T>(encoded->dump());
    require(again.has_value(), "a record's encoding decodes");
    const std::optional<foundation::Json> reencoded =
        quoba::JsonValueEncoder<T>::write(*again, rule);
    require(reencoded == encoded, "a record's encoding decodes to the same record");
  }
}

}  // namespace kitfuzz

#endif  // FUZZ_REPLY_ROUND_TRIP_H_
