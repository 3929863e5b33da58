// OAuthToken: the tokens a login hands back. A value; the SDK keeps the
// current one in TokenManager.
//
// The access and refresh tokens are secrets: the SDK holds them in memory
// only and never writes them to disk or to the log. No printer is defined
// for this type on purpose.
#ifndef PLATFORM_SDK_AUTH_OAUTH_TOKEN_H_
#define PLATFORM_SDK_AUTH_OAUTH_TOKEN_H_

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quoba {

// Every field has a default, so an app may name only the access token in a
// designated initializer (no -Wmissing-field-initializers).
struct OAuthToken {
  std::string accessToken{};
  std::chrono::system_clock::time_point expiredAt{};
  std::string refreshToken{};
  std::chrono::system_clock::time_point refreshTokenExpiredAt{};
  // The scopes the user consented to, when the login said.
  std::optional<std::vector<std::string>> scopes = std::nullopt;
  std::optional<std::string> idToken = std::nullopt;

  bool operator==(const OAuthToken&) const = default;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_AUTH_OAUTH_TOKEN_H_
