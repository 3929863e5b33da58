#include "platform/sdk/sharo/sharo_api.h"

#include <cctype>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba {

namespace {

constexpr char kLinkVersion[] = "4.0";
constexpr char kNoBody[] = "The sharing reply has no body.";
constexpr char kNotATemplate[] = "The sharing reply is not a sharing template.";
constexpr char kBadCallbackArgs[] = "The server callback arguments cannot be written as JSON.";
constexpr char kBadScheme[] = "The host set's share scheme does not make a valid URL.";

// The fields of a sharing reply that the result is built from.
struct SharoReply {
  std::string templateJson;  // "template_msg" as compact JSON text
  std::optional<std::int64_t> templateId;
  std::optional<std::map<std::string, std::string>> templateArgs;
  std::optional<std::map<std::string, std::string>> warningMsg;
  std::optional<std::map<std::string, std::string>> argumentMsg;

  static std::optional<SharoReply> decode(KeyedReader& in) {
    SharoReply out;
    const std::optional<JsonNode> templateMsg = in.find("templateMsg");
    if (!templateMsg || !templateMsg->isObject()) return std::nullopt;
    // Written straight from the parsed reply: no copy of the template's tree
    // is built, however large or deep (within the parser's limit) it is. A
    // template with a number no 64-bit value holds cannot be passed on as
    // it came, so it is no template.
    std::optional<std::string> templateJson = templateMsg->toJsonText();
    if (!templateJson) return std::nullopt;
    out.templateJson = std::move(*templateJson);
    in.optional("templateId", out.templateId);
    in.optional("templateArgs", out.templateArgs);
    in.optional("warningMsg", out.warningMsg);
    in.optional("argumentMsg", out.argumentMsg);
    return in.result(std::move(out));
  }
};

// RFC 3986: a letter, then letters, digits, "+", "-" or ".".
bool isUrlScheme(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
  for (unsigned char c : text) {
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::optional<std::string> jsonTextOf(const std::map<std::string, std::string>& map) {
  return toJsonString(foundation::Json(map));
}

}  // namespace

SharoApi& SharoApi::shared() {
  // Never destroyed: requests may still be in flight when the process ends.
  static const std::shared_ptr<SharoApi>* const instance = new std::shared_ptr<SharoApi>(create());
  return **instance;
}

std::shared_ptr<SharoApi> SharoApi::create() { return std::shared_ptr<SharoApi>(new SharoApi()); }

SharoApi::~SharoApi() = default;

void SharoApi::transformResponseToSharoResult(
    const std::optional<HttpResponse>& /*response*/, const std::optional<foundation::Data>& data,
    const std::string& targetAppKey,
    const std::optional<std::map<std::string, std::string>>& serverCallbackArgs,
    const SharoResultCompletion& completion) {
  // A pure function of its inputs: with no one to tell, there is nothing to
  // do.
  if (!completion) return;
  if (!data) {
    completion(std::nullopt, SdkError::apiFailedMessage(kNoBody));
    return;
  }
  std::optional<SharoReply> reply = SdkJSONDecoder::custom().decode<SharoReply>(*data);
  if (!reply) {
    completion(std::nullopt, SdkError::apiFailedMessage(kNotATemplate));
    return;
  }

  std::vector<std::pair<std::string, std::string>> fields{{"appkey", targetAppKey},
                                                          {"linkver", kLinkVersion}};
  if (reply->templateId) fields.emplace_back("template_id", std::to_string(*reply->templateId));
  if (reply->templateArgs) {
    // Texts that came out of a parsed reply are valid UTF-8, so this writes.
    fields.emplace_back("template_args", jsonTextOf(*reply->templateArgs).value_or("{}"));
  }
  fields.emplace_back("template_json", std::move(reply->templateJson));
  if (serverCallbackArgs) {
    std::optional<std::string> lcba = jsonTextOf(*serverCallbackArgs);
    if (!lcba) {
      completion(std::nullopt,
                 SdkError::clientFailed(ClientFailureReason::BadParameter, kBadCallbackArgs));
      return;
    }
    fields.emplace_back("lcba", std::move(*lcba));
  }

  const std::string scheme = QuobaSDK::shared().hosts().peltoSharo;
  std::optional<foundation::URL> url;
  if (isUrlScheme(scheme)) {
    url = foundation::URL::parse(scheme + "://send?" + foundation::formEncode(fields));
  }
  if (!url) {
    completion(std::nullopt, SdkError::clientFailed(ClientFailureReason::BadParameter, kBadScheme));
    return;
  }
  completion(
      SharoResult{std::move(*url), std::move(reply->warningMsg), std::move(reply->argumentMsg)},
      nullptr);
}

}  // namespace quoba
