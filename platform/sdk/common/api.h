// API: the plain request function, for requests that the app key or the
// caller's own headers authorise.
//
// responseData() sends one request as RequestCore describes: parameters go
// as percent-encoded text (query for GET, form body for POST), the URL must
// be https (http only on a loopback host), nothing is sent without an app
// key (client error Unknown). The SDK adds no Authorization header.
//
// appKeyResponseData() sends the same way with the header
// "Authorization: QuobaAK <app key>" (in place of any Authorization header
// given), for requests the app key authorises; without an app key nothing is
// sent and the outcome is the client error Unknown.
//
// The completion gets (response, body, error) exactly once, always on the
// main queue: on success the response and the body (present also when
// empty), on failure the error (with the response when the server answered).
// A ReplyReader instead reads the outcome where it arrives (request_core.h).
// An empty completion is allowed: the request is sent and the outcome
// dropped. May be called on any thread.
#ifndef PLATFORM_SDK_COMMON_API_H_
#define PLATFORM_SDK_COMMON_API_H_

#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/common/api_type.h"
#include "platform/sdk/common/http_transport.h"
#include "platform/sdk/common/request_core.h"

namespace quoba {

class API {
 public:
  // `parameters` is a JSON object (null entries left out) or none.
  static void responseData(HttpMethod method, const std::string& url,
                           std::optional<foundation::Json> parameters,
                           std::optional<Headers> headers, SessionType sessionType, ApiType apiType,
                           bool logging, ResponseDataCompletion completion);
  static void responseData(HttpMethod method, const std::string& url,
                           std::optional<foundation::Json> parameters,
                           std::optional<Headers> headers, SessionType sessionType, ApiType apiType,
                           bool logging, ReplyReader reader);

  static void appKeyResponseData(HttpMethod method, const std::string& url,
                                 std::optional<foundation::Json> parameters,
                                 std::optional<Headers> headers, ApiType apiType, bool logging,
                                 ResponseDataCompletion completion);
  static void appKeyResponseData(HttpMethod method, const std::string& url,
                                 std::optional<foundation::Json> parameters,
                                 std::optional<Headers> headers, ApiType apiType, bool logging,
                                 ReplyReader reader);
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_API_H_
