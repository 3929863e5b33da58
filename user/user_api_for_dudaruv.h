// The partner calls on the SDK's UserApi: the partner view of the signed-in
// user, sign-up, age-verification info, scope upgrade, and account login
// with extra account parameters.
//
// The four REST calls each send one request on the main API host on behalf
// of the signed-in user and report through their completion exactly once,
// on the main queue; the reply is read before, on the transport's worker:
//   - a failure of the request function (transport, HTTP status, no token,
//     no app key) is passed on unchanged, with no result;
//   - a reply without any body gives SdkError::apiFailedMessage(none);
//   - a record reply that does not decode (an empty body included) gives
//     neither a result nor an error (both absent);
//   - a list or map that cannot be written as JSON text (text that is not
//     valid UTF-8), or a guardian token that is not valid UTF-8, is refused
//     with the client error BadParameter and nothing is sent, rather than
//     sending the request without that parameter.
// Lists and maps travel as JSON text ("[\"a\",\"b\"]", "{\"k\":\"v\"}"); an
// absent optional argument sends no parameter. An empty completion is
// allowed: the call does its work and the outcome is dropped. No call keeps
// state or uses the UserApi instance. Call from any thread; the main queue
// is the usual.
#ifndef USER_USER_API_FOR_DUDARUV_H_
#define USER_USER_API_FOR_DUDARUV_H_

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/auth/auth_controller.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/user/scope_info.h"
#include "platform/sdk/user/user_api.h"
#include "user/age_auth_info.h"
#include "user/dudaruv_user.h"

namespace quoba::dudaruv {

using DudaruvUserCompletion = std::function<void(std::optional<DudaruvUser>, Error)>;
using SignupCompletion = std::function<void(std::optional<std::int64_t>, Error)>;
using AgeAuthInfoCompletion = std::function<void(std::optional<AgeAuthInfo>, Error)>;

// Hands the account parameters (an empty map too) and the completion
// unchanged to AuthController::shared(); the caller hears exactly what the
// controller reports.
void loginWithQuobaAccount(UserApi& api, AccountParameters accountParameters,
                           TokenCompletion completion);

// GET the user's own path ("/v2/user/me") with "property_keys" (JSON array
// text, when given) and "secure_resource" (always, false included).
void meForDudaruv(UserApi& api, std::optional<std::vector<std::string>> propertyKeys,
                  bool secureResource, DudaruvUserCompletion completion);

// POST DudaruvPaths::signup() with "properties" (JSON object text, when
// given) through the partner request function. The reply's member "id" must
// be written as a JSON integer within 64 bits (42, not 42.0 or "42"); any
// other body, an empty one too, is an API failure.
void signupForDudaruv(UserApi& api, std::optional<std::map<std::string, std::string>> properties,
                      SignupCompletion completion);

// GET DudaruvPaths::ageAuthInfo() with "age_limit" and "property_keys" (JSON
// array text), each only when given.
void ageAuthInfo(UserApi& api, std::optional<std::int64_t> ageLimit,
                 std::optional<std::vector<std::string>> propertyKeys,
                 AgeAuthInfoCompletion completion);

// POST DudaruvPaths::userUpgradeScopes() with "scopes" (JSON array text,
// always, an empty list too) and "guardian_token" (when given).
void upgradeScopes(UserApi& api, std::vector<std::string> scopes,
                   std::optional<std::string> guardianToken, ScopeInfoCompletion completion);

}  // namespace quoba::dudaruv

#endif  // USER_USER_API_FOR_DUDARUV_H_
