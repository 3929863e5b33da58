#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba {

SdkJSONDecoder SdkJSONDecoder::custom() { return SdkJSONDecoder(DateRule::Plain); }

SdkJSONDecoder SdkJSONDecoder::customIso8601Date() { return SdkJSONDecoder(DateRule::Iso8601); }

std::optional<foundation::Json> SdkJSONDecoder::parse(const foundation::Data& body) {
  try {
    foundation::Json json = foundation::Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace quoba
