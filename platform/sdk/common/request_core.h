// RequestCore: the one path by which the request functions (API, AUTH,
// DUDARUV_AUTH) check, encode and send a request and deliver its outcome.
//
// send():
//   - refuses, sending nothing: no app key in QuobaSDK (client error
//     Unknown); a URL that does not parse, or is neither https nor http on a
//     loopback host; parameters that are not a JSON object; a parameter
//     value that cannot be written as text (text that is not UTF-8
//     included); a header whose name or value cannot be sent (all client
//     error BadParameter);
//   - writes each parameter (null entries left out) as text: a string as
//     is, an integer in decimal, a boolean as "true"/"false", another number
//     in its shortest form, a list or object as JSON text. GET puts them in
//     the query, POST in an application/x-www-form-urlencoded body; names
//     and values are always percent-encoded;
//   - sends through QuobaSDK::shared().transport() and maps the result: no
//     reply -> TransportFailed; 2xx -> the response and the body (an empty
//     body is no body); any other status -> ApiFailed with the status (and
//     the server's code and message) plus the response.
//
// The completion runs exactly once, always on the main queue, also for a
// request refused before sending or one the transport drops without an
// answer. send() may be called on any thread and returns at once.
//
// With `logging`, one debug line per request: method, path (no query),
// status or failure, and the parameter names. Header values, tokens,
// parameter values and bodies are never logged.
#ifndef PLATFORM_SDK_COMMON_REQUEST_CORE_H_
#define PLATFORM_SDK_COMMON_REQUEST_CORE_H_

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/json.h"
#include "platform/sdk/common/http_transport.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba {

using ResponseDataCompletion =
    std::function<void(std::optional<HttpResponse>, std::optional<foundation::Data>, Error)>;

class RequestCore {
 public:
  static void send(HttpMethod method, const std::string& url,
                   const std::optional<foundation::Json>& parameters, Headers headers, bool logging,
                   ResponseDataCompletion completion);

  // Delivers `error` alone to `completion` on the main queue, sending
  // nothing; for request functions that refuse a request themselves.
  static void fail(HttpMethod method, const std::string& url, Error error, bool logging,
                   ResponseDataCompletion completion);
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_REQUEST_CORE_H_
