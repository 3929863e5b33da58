/*
 * Implements AUTH::responseData. The completion overload wraps the completion in a ReplyReader and
 * forwards to the reader overload. That overload takes the current token from TokenManager: with
 * no token, RequestCore::fail reports TokenNotFound and nothing is sent; otherwise
 * RequestCore::send goes out with the Authorization header set.
 */
#include "platform/sdk/auth/auth.h"

#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/auth/token_manager.h"

namespace quoba {

namespace {

constexpr char kAuthorization[] = "Authorization";
constexpr char kNoToken[] = "No access token: the user is not logged in.";

// The caller's headers with the signed-in user's Authorization header, or
// none when there is no token.
std::optional<Headers> authorizedHeaders(std::optional<Headers> headers) {
  const auto token = TokenManager::manager().getToken();
  // A token whose access token is empty counts as no token at all.
  if (!token || token->accessToken.empty()) return std::nullopt;
  // A caller who gave no headers gets an empty set, so the result always carries the header.
  Headers result = std::move(headers).value_or(Headers());
  // As the tests show, a caller's own Authorization header is replaced even when its name differs
  // only in letter case.
  replaceHeader(result, kAuthorization, "Bearer " + token->accessToken);
  return result;
}

}  // namespace

void AUTH::responseData(HttpMethod method, const std::string& url,
                        std::optional<foundation::Json> parameters, std::optional<Headers> headers,
                        ApiType apiType, bool logging, ResponseDataCompletion completion) {
  responseData(method, url, std::move(parameters), std::move(headers), apiType, logging,
               ReplyReader::forCompletion(std::move(completion)));
}

void AUTH::responseData(HttpMethod method, const std::string& url,
                        std::optional<foundation::Json> parameters, std::optional<Headers> headers,
                        ApiType /*apiType*/, bool logging, ReplyReader reader) {
  auto authorized = authorizedHeaders(std::move(headers));
  if (!authorized) {
    RequestCore::fail(method, url,
                      SdkError::clientFailed(ClientFailureReason::TokenNotFound, kNoToken), logging,
                      std::move(reader));
    return;
  }
  RequestCore::send(method, url, parameters, std::move(*authorized), logging, std::move(reader));
}

}  // namespace quoba
