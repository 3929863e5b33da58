/*
 * Both request functions come in two forms: a completion form and a ReplyReader form. The
 * completion form wraps its callback with ReplyReader::forCompletion and forwards to the reader
 * form, so every request ends in RequestCore::send or RequestCore::fail. The plain reader form
 * passes the request on as given. The app-key form first reads the key from QuobaSDK::shared(). It
 * then either reports the noAppKey failure without sending, or sets the Authorization header and
 * goes through the plain reader form.
 */
#include "platform/sdk/common/api.h"

#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/common/quoba_sdk.h"

namespace quoba {

void API::responseData(HttpMethod method, const std::string& url,
                       std::optional<foundation::Json> parameters, std::optional<Headers> headers,
                       SessionType sessionType, ApiType apiType, bool logging,
                       ResponseDataCompletion completion) {
  responseData(method, url, std::move(parameters), std::move(headers), sessionType, apiType,
               logging, ReplyReader::forCompletion(std::move(completion)));
}

void API::responseData(HttpMethod method, const std::string& url,
                       std::optional<foundation::Json> parameters, std::optional<Headers> headers,
                       SessionType /*sessionType*/, ApiType /*apiType*/, bool logging,
                       ReplyReader reader) {
  // Absent headers become an empty Headers, and sessionType and apiType are not consulted, so the
  // request sent depends only on method, url, parameters, headers and logging.
  RequestCore::send(method, url, parameters, std::move(headers).value_or(Headers()), logging,
                    std::move(reader));
}

void API::appKeyResponseData(HttpMethod method, const std::string& url,
                             std::optional<foundation::Json> parameters,
                             std::optional<Headers> headers, ApiType apiType, bool logging,
                             ResponseDataCompletion completion) {
  appKeyResponseData(method, url, std::move(parameters), std::move(headers), apiType, logging,
                     ReplyReader::forCompletion(std::move(completion)));
}

void API::appKeyResponseData(HttpMethod method, const std::string& url,
                             std::optional<foundation::Json> parameters,
                             std::optional<Headers> headers, ApiType apiType, bool logging,
                             ReplyReader reader) {
  const std::optional<std::string> appKey = QuobaSDK::shared().appKey();
  if (!appKey) {
    // Nothing reaches the transport; the failure goes to the same reader, so the caller still gets
    // one outcome.
    RequestCore::fail(method, url, RequestCore::noAppKey(), logging, std::move(reader));
    return;
  }
  Headers authorized = std::move(headers).value_or(Headers());
  // The replacement ignores header-name case: the test gives {"authorization", "Bearer other"},
  // {"X-Trace", "1"} and sees {"Authorization", "QuobaAK test-app-key"}, {"X-Trace", "1"}.
  replaceHeader(authorized, "Authorization", "QuobaAK " + *appKey);
  responseData(method, url, std::move(parameters), std::move(authorized), SessionType::Api, apiType,
               logging, std::move(reader));
}

}  // namespace quoba
