/*
 * Requests for the partner's user API: sign-in through the account session, the partner view of
 * the user, sign-up, age verification info and scope upgrades. Each call builds its URL and reply
 * reader, then turns its arguments into request parameters. Lists and maps are sent as JSON text.
 * If any argument cannot be written as UTF-8, the call ends with a bad-parameter error through
 * RequestCore::fail and never sends a request. Otherwise the request goes out through AUTH or
 * DUDARUV_AUTH, and the reply reader decodes the body for the completion.
 */
#include "user/user_api_for_dudaruv.h"

#include <utility>

#include "common/dudaruv_paths.h"
#include "platform/foundation/json.h"
#include "platform/foundation/utf8.h"
#include "platform/sdk/auth/auth.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/paths.h"
#include "platform/sdk/common/record_reply.h"
#include "platform/sdk/common/request_core.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/common/urls.h"
#include "platform/sdk/dudaruv_auth/dudaruv_auth.h"
#include "user/signup_reply.h"

namespace quoba::dudaruv {

namespace {

using foundation::Json;

// Messages for the client-side bad-parameter errors, one per argument that can fail UTF-8
// checking.
constexpr char kBadPropertyKeys[] = "The property keys must be valid UTF-8 text.";
constexpr char kBadProperties[] = "The properties must be valid UTF-8 text.";
constexpr char kBadScopes[] = "The scopes must be valid UTF-8 text.";
constexpr char kBadGuardianToken[] = "The guardian token must be valid UTF-8 text.";

Error badParameter(const char* message) {
  return SdkError::clientFailed(ClientFailureReason::BadParameter, message);
}

// The sign-up reply, read where it arrives: the id, or an API failure
// without message for any other body.
ReplyReader signupReply(SignupCompletion completion) {
  // Sign-up replies are not decoded as a record; the body is read by signupId, so only the id
  // matters.
  return readReply<std::int64_t>(
      std::move(completion),
      [](std::optional<HttpResponse>, std::optional<foundation::Data> body,
         Error error) -> ReplyOutcome<std::int64_t> {
        // A transport or API error is passed on as it is, before the body is looked at.
        if (error) return {std::nullopt, std::move(error)};
        std::optional<std::int64_t> id = body ? signupId(*body) : std::nullopt;
        // A missing body or one without an integer id becomes an API failure with no message.
        if (!id) return {std::nullopt, SdkError::apiFailedMessage(std::nullopt)};
        return {id, nullptr};
      });
}

// Writes the optional list as JSON text under `key`. False when the list
// cannot be written (the request must then not go out).
bool putList(Json& parameters, const char* key,
             const std::optional<std::vector<std::string>>& list) {
  // An absent list adds no parameter and is not a failure.
  if (!list) return true;
  auto text = toJsonString(*list);
  // Conversion fails when an entry is not valid UTF-8; the caller then fails the request.
  if (!text) return false;
  parameters[key] = std::move(*text);
  return true;
}

}  // namespace

// The UserApi argument is unused; sign-in goes through the shared AuthController's authentication
// session.
void loginWithQuobaAccount(UserApi&, AccountParameters accountParameters,
                           TokenCompletion completion) {
  AuthController::shared().authorizeWithAuthenticationSession(std::move(accountParameters),
                                                              std::move(completion));
}

void meForDudaruv(UserApi&, std::optional<std::vector<std::string>> propertyKeys,
                  bool secureResource, DudaruvUserCompletion completion) {
  const std::string url = Urls::compose(Paths::userMe());
  auto reply = recordReply(SdkJSONDecoder::customIso8601Date(), std::move(completion));
  Json parameters = Json::object();
  // The reply reader is created first so that a parameter error reaches the completion through the
  // same path as a server reply.
  if (!putList(parameters, "property_keys", propertyKeys)) {
    RequestCore::fail(HttpMethod::GET, url, badParameter(kBadPropertyKeys), true, std::move(reply));
    return;
  }
  // secure_resource is always sent, both true and false.
  parameters["secure_resource"] = secureResource;
  // filterNil drops null entries, so unset parameters are not sent.
  AUTH::responseData(HttpMethod::GET, url, filterNil(parameters), std::nullopt, ApiType::QApi, true,
                     std::move(reply));
}

void signupForDudaruv(UserApi&, std::optional<std::map<std::string, std::string>> properties,
                      SignupCompletion completion) {
  const std::string url = Urls::compose(DudaruvPaths::signup());
  auto reply = signupReply(std::move(completion));
  Json parameters = Json::object();
  if (properties) {
    // Properties are sent as one JSON text string, not as separate parameters.
    auto text = toJsonString(Json(*properties));
    if (!text) {
      RequestCore::fail(HttpMethod::POST, url, badParameter(kBadProperties), false,
                        std::move(reply));
      return;
    }
    parameters["properties"] = std::move(*text);
  }
  DUDARUV_AUTH::responseData(HttpMethod::POST, url, filterNil(parameters), std::nullopt,
                             ApiType::QApi, std::move(reply));
}

void ageAuthInfo(UserApi&, std::optional<std::int64_t> ageLimit,
                 std::optional<std::vector<std::string>> propertyKeys,
                 AgeAuthInfoCompletion completion) {
  const std::string url = Urls::compose(DudaruvPaths::ageAuthInfo());
  auto reply = recordReply(SdkJSONDecoder::customIso8601Date(), std::move(completion));
  Json parameters = Json::object();
  // age_limit is sent only when given.
  if (ageLimit) parameters["age_limit"] = *ageLimit;
  if (!putList(parameters, "property_keys", propertyKeys)) {
    RequestCore::fail(HttpMethod::GET, url, badParameter(kBadPropertyKeys), true, std::move(reply));
    return;
  }
  AUTH::responseData(HttpMethod::GET, url, filterNil(parameters), std::nullopt, ApiType::QApi, true,
                     std::move(reply));
}

void upgradeScopes(UserApi&, std::vector<std::string> scopes,
                   std::optional<std::string> guardianToken, ScopeInfoCompletion completion) {
  const std::string url = Urls::compose(DudaruvPaths::userUpgradeScopes());
  // Scope info is decoded with the plain date rule, unlike the ISO-8601 rule used for the user and
  // age info.
  auto reply = recordReply(SdkJSONDecoder::custom(), std::move(completion));
  Json parameters = Json::object();
  if (!putList(parameters, "scopes", scopes)) {
    RequestCore::fail(HttpMethod::POST, url, badParameter(kBadScopes), true, std::move(reply));
    return;
  }
  if (guardianToken) {
    // The guardian token goes out as-is, so it is checked for UTF-8 here rather than by a JSON
    // conversion.
    if (!foundation::isValidUtf8(*guardianToken)) {
      RequestCore::fail(HttpMethod::POST, url, badParameter(kBadGuardianToken), true,
                        std::move(reply));
      return;
    }
    parameters["guardian_token"] = std::move(*guardianToken);
  }
  AUTH::responseData(HttpMethod::POST, url, filterNil(parameters), std::nullopt, ApiType::QApi,
                     true, std::move(reply));
}

}  // namespace quoba::dudaruv
