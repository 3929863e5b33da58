// The one seam between the SDK's request functions and the network.
//
// A transport takes one HttpRequest and reports one HttpResult through the
// `done` callback: exactly once, on any thread (a worker thread in
// production, the calling thread or a test's thread with the fake). A result
// is either a reply at the HTTP level (any status) or a transport failure
// (no reply: connect error, timeout, TLS failure, reply too large, shut down).
//
// The SDK holds the transport in use (QuobaSDK::shared().transport()); the
// libcurl transport serves in production, a recording fake in unit tests.
// Implementations must be safe to call from any thread.
#ifndef PLATFORM_SDK_COMMON_HTTP_TRANSPORT_H_
#define PLATFORM_SDK_COMMON_HTTP_TRANSPORT_H_

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/foundation/json_fwd.h"

namespace quoba {

enum class HttpMethod { GET, POST };

// "GET" or "POST".
std::string_view rawValue(HttpMethod method);
std::ostream& operator<<(std::ostream& out, HttpMethod method);

// Header fields by name. Request headers are sent as given; reply headers
// carry lower-cased names, and repeated fields are joined with ", ".
using Headers = std::map<std::string, std::string>;

// Sets the header `name` to `value`, in place of any header of that name in
// another letter case.
void replaceHeader(Headers& headers, std::string_view name, std::string value);

struct HttpRequest {
  HttpMethod method = HttpMethod::GET;
  std::string url;  // absolute, query included
  Headers headers;
  foundation::Data body;  // sent for POST only
};

struct HttpResponse {
  int statusCode = 0;
  Headers headers;
  std::string url;  // the URL that answered (redirects are never followed)
};

struct HttpResult {
  // A reply at the HTTP level, whatever its status; `body` is present when
  // the reply had one, also an empty one.
  static HttpResult reply(HttpResponse response, std::optional<foundation::Data> body);
  // No reply; the message says why and never holds request data.
  static HttpResult failure(std::string message);

  std::optional<HttpResponse> response;  // absent exactly when transportError is set
  std::optional<foundation::Data> body;  // absent when the transport reports no body at all
  std::optional<std::string> transportError;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Starts the request and returns; `done` runs exactly once, on any thread.
  virtual void send(HttpRequest request, std::function<void(HttpResult)> done) = 0;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_HTTP_TRANSPORT_H_
