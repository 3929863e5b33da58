/*
 * Builds the two shared decoders, which differ only in their date rule.
 */
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba {

SdkJSONDecoder SdkJSONDecoder::custom() { return SdkJSONDecoder(DateRule::Plain); }

SdkJSONDecoder SdkJSONDecoder::customIso8601Date() { return SdkJSONDecoder(DateRule::Iso8601); }

}  // namespace quoba
