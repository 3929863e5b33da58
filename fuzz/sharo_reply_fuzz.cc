// The sharing reply: SharoApi turns a reply body into the URL that opens the
// share screen. For any body the completion runs exactly once, before the
// call returns, with exactly one of a result and an error. A result's URL
// has the host set's share scheme and carries every field intact: the app
// key and the callback arguments come back out of its query exactly as
// given, the template fields are JSON object texts, and the result itself
// encodes as JSON.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/foundation/json.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/sharo/sharo_api.h"

namespace {

using foundation::Json;
using kitfuzz::require;

// Odd characters on purpose: they must survive the query's encoding.
const std::string kTargetAppKey = "앱 키&=%+?#";
const std::map<std::string, std::string> kCallbackArgs{{"a&b", "c=d"}, {"빈", ""}};

bool isJsonObjectText(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  return !json.is_discarded() && json.is_object();
}

void checkResult(const quoba::SharoResult& result) {
  require(result.url.scheme() == quoba::QuobaSDK::shared().hosts().peltoSharo,
          "the share URL has the share scheme");
  const std::optional<std::map<std::string, std::string>> params = result.url.params();
  require(params.has_value(), "the share URL has a query");
  const std::string query = result.url.query().value_or("");
  const std::size_t fields =
      1 + static_cast<std::size_t>(std::count(query.begin(), query.end(), '&'));
  require(result.url.queryItems().size() == fields, "every query field decodes");
  require(params->count("appkey") && params->at("appkey") == kTargetAppKey,
          "the app key comes back as given");
  require(params->count("linkver") && params->at("linkver") == "4.0", "the link version is set");
  require(params->count("template_json") && isJsonObjectText(params->at("template_json")),
          "the template is a JSON object text");
  if (params->count("template_args")) {
    require(isJsonObjectText(params->at("template_args")), "the arguments are a JSON object text");
  }
  require(params->count("lcba") &&
              Json::parse(params->at("lcba"), nullptr, false) == Json(kCallbackArgs),
          "the callback arguments come back as given");
  require(quoba::encodeRecord(result).has_value(), "the result encodes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const foundation::Data body(reinterpret_cast<const char*>(data), size);
  int calls = 0;
  quoba::SharoApi::shared().transformResponseToSharoResult(
      std::nullopt, body, kTargetAppKey, kCallbackArgs,
      [&calls](std::optional<quoba::SharoResult> result, quoba::Error error) {
        ++calls;
        require(result.has_value() != (error != nullptr), "exactly one of a result and an error");
        if (result) checkResult(*result);
      });
  require(calls == 1, "the completion runs exactly once, before the call returns");
  return 0;
}
