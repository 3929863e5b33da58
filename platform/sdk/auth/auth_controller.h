// AuthController: runs an account login and hands back the user's token.
//
// The interactive part of a login (showing the platform's account page and
// taking the user's answer) is an AuthenticationSession that the host
// installs; this build has no browser, so without one every login fails with
// the client error Unknown and nothing is sent anywhere.
//
// authorizeWithAuthenticationSession():
//   - refuses with the client error BadParameter, without starting the
//     session, when a name or value of the account parameters is not valid
//     UTF-8 (it could not go into the login page's address intact);
//   - otherwise hands the parameters unchanged (an empty map included) to the
//     session, stores the token the session reports in TokenManager and
//     passes the token on.
// The completion runs exactly once, always on the main queue: a session
// that reports twice is heard once, one that reports neither a token nor an
// error, or drops its callback unanswered, gives the client error Unknown.
// Every member may be called on any thread. Tokens are never logged.
#ifndef PLATFORM_SDK_AUTH_AUTH_CONTROLLER_H_
#define PLATFORM_SDK_AUTH_AUTH_CONTROLLER_H_

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/auth/oauth_token.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba {

using AccountParameters = std::map<std::string, std::string>;
using TokenCompletion = std::function<void(std::optional<OAuthToken>, Error)>;

class AuthController {
 public:
  // Runs the interactive login with the given extra account parameters and
  // calls `done` once, on any thread, with a token or an error.
  using AuthenticationSession =
      std::function<void(const AccountParameters& accountParameters, TokenCompletion done)>;

  static AuthController& shared();

  AuthController(const AuthController&) = delete;
  AuthController& operator=(const AuthController&) = delete;

  // Installs the interactive part; an empty function removes it again.
  void setAuthenticationSession(AuthenticationSession session);

  void authorizeWithAuthenticationSession(AccountParameters accountParameters,
                                          TokenCompletion completion);

 private:
  AuthController() = default;

  std::mutex mutex_;
  AuthenticationSession session_;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_AUTH_AUTH_CONTROLLER_H_
