// TokenManager: the process-wide current token of the signed-in user.
//
// The token is held in memory only, for the life of the process: it is
// never written to disk or to the log. Every member is safe on any thread.
#ifndef PLATFORM_SDK_AUTH_TOKEN_MANAGER_H_
#define PLATFORM_SDK_AUTH_TOKEN_MANAGER_H_

#include <mutex>
#include <optional>

#include "platform/sdk/auth/oauth_token.h"

namespace quoba {

class TokenManager {
 public:
  static TokenManager& manager();

  TokenManager(const TokenManager&) = delete;
  TokenManager& operator=(const TokenManager&) = delete;

  void setToken(std::optional<OAuthToken> token);
  std::optional<OAuthToken> getToken() const;
  void deleteToken();

 private:
  TokenManager() = default;

  mutable std::mutex mutex_;
  std::optional<OAuthToken> token_;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_AUTH_TOKEN_MANAGER_H_
