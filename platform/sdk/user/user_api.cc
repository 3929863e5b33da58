/*
 * Implements UserApi's two calls. scopes() writes the names as one JSON array text and sends it in
 * an authorized GET whose reply recordReply decodes. loginWithQuobaAccount() joins the names into
 * account parameters and hands them to AuthController's session.
 */
#include "platform/sdk/user/user_api.h"

#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/auth/auth.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/paths.h"
#include "platform/sdk/common/record_reply.h"
#include "platform/sdk/common/request_core.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/common/urls.h"

namespace quoba {

namespace {

constexpr char kBadScopes[] = "The scopes must be valid UTF-8 text.";

// Puts the separator only between items: {"a","b"} gives "a,b", and an empty list gives empty
// text.
std::string joined(const std::vector<std::string>& items, char separator) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += separator;
    text += item;
  }
  return text;
}

}  // namespace

UserApi& UserApi::shared() {
  // A function-local static is initialized once even under concurrent first calls. It is never
  // deleted, so the instance stays usable during static destruction.
  static UserApi* const api = new UserApi();
  return *api;
}

void UserApi::scopes(const std::vector<std::string>& scopes, ScopeInfoCompletion completion) const {
  const std::string url = Urls::compose(Paths::userScopes());
  // The reply is built before validation so the failure path reaches the completion through the
  // same recordReply route as a real request.
  auto reply = recordReply(SdkJSONDecoder::custom(), std::move(completion));
  // When a name cannot be written as JSON text, nothing is sent and the completion gets a client
  // error instead.
  auto text = toJsonString(scopes);
  if (!text) {
    RequestCore::fail(HttpMethod::GET, url,
                      SdkError::clientFailed(ClientFailureReason::BadParameter, kBadScopes), true,
                      std::move(reply));
    return;
  }
  foundation::Json parameters = {{"scopes", std::move(*text)}};
  AUTH::responseData(HttpMethod::GET, url, std::move(parameters), std::nullopt, ApiType::QApi, true,
                     std::move(reply));
}

void UserApi::loginWithQuobaAccount(const std::vector<std::string>& scopes,
                                    const std::optional<std::string>& nonce,
                                    TokenCompletion completion) const {
  // Names are joined with commas here, unlike scopes(), which sends a JSON array.
  AccountParameters parameters = {{"scope", joined(scopes, ',')}};
  if (nonce) parameters["nonce"] = *nonce;
  AuthController::shared().authorizeWithAuthenticationSession(std::move(parameters),
                                                              std::move(completion));
}

}  // namespace quoba
