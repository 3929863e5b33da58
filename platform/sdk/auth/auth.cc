#include "platform/sdk/auth/auth.h"

#include <cctype>
#include <utility>

#include "platform/sdk/auth/token_manager.h"

namespace quoba {

namespace {

constexpr char kAuthorization[] = "Authorization";
constexpr char kNoToken[] = "No access token: the user is not logged in.";

bool isAuthorization(const std::string& name) {
  constexpr std::string_view kLower = "authorization";
  if (name.size() != kLower.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != kLower[i]) return false;
  }
  return true;
}

// The caller's headers with the signed-in user's Authorization header, or
// none when there is no token.
std::optional<Headers> authorizedHeaders(std::optional<Headers> headers) {
  const auto token = TokenManager::manager().getToken();
  if (!token || token->accessToken.empty()) return std::nullopt;
  Headers result = std::move(headers).value_or(Headers());
  std::erase_if(result, [](const auto& header) { return isAuthorization(header.first); });
  result[kAuthorization] = "Bearer " + token->accessToken;
  return result;
}

}  // namespace

void AUTH::responseData(HttpMethod method, const std::string& url,
                        std::optional<foundation::Json> parameters, std::optional<Headers> headers,
                        ApiType /*apiType*/, bool logging, ResponseDataCompletion completion) {
  auto authorized = authorizedHeaders(std::move(headers));
  if (!authorized) {
    RequestCore::fail(method, url,
                      SdkError::clientFailed(ClientFailureReason::TokenNotFound, kNoToken), logging,
                      std::move(completion));
    return;
  }
  RequestCore::send(method, url, parameters, std::move(*authorized), logging,
                    std::move(completion));
}

}  // namespace quoba
