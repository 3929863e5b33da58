// UserApi: the SDK's entry point for calls about the signed-in user.
//
// One process-wide instance, made on first use of shared() and never
// destroyed; it holds no state. Other modules add their calls beside it as
// free functions. Its own calls:
//   - scopes(): the signed-in user's consent to the named scopes. One AUTH
//     GET on Paths::userScopes() with "scopes" as a JSON array text
//     (["friends","pelto_chats"]); the reply decodes as ScopeInfo. Outcomes
//     as recordReply() gives them: the request function's error unchanged
//     (no token, transport, HTTP status), no body an API failure without
//     message, an undecodable body neither record nor error. A scope name
//     that is not UTF-8 text sends nothing: client error BadParameter.
//   - loginWithQuobaAccount(): has the user log in again and consent to the
//     named scopes. The interactive part is AuthController's installed
//     authentication session, given the account parameters "scope" (the
//     names joined with ",") and, when a nonce is given, "nonce"; without a
//     session the completion gets the client error Unknown. A new token is
//     stored in TokenManager.
// Each completion runs exactly once, on the main queue. shared() and the
// calls are safe on any thread; the token is never logged.
#ifndef PLATFORM_SDK_USER_USER_API_H_
#define PLATFORM_SDK_USER_USER_API_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/auth/auth_controller.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/user/scope_info.h"

namespace quoba {

using ScopeInfoCompletion = std::function<void(std::optional<ScopeInfo>, Error)>;

class UserApi {
 public:
  static UserApi& shared();

  UserApi(const UserApi&) = delete;
  UserApi& operator=(const UserApi&) = delete;

  void scopes(const std::vector<std::string>& scopes, ScopeInfoCompletion completion) const;

  void loginWithQuobaAccount(const std::vector<std::string>& scopes,
                             const std::optional<std::string>& nonce,
                             TokenCompletion completion) const;

 private:
  UserApi() = default;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_USER_API_H_
