// AUTH: the request function for calls made on behalf of the signed-in user.
//
// responseData() adds "Authorization: Bearer <access token>" from
// TokenManager (replacing any Authorization header the caller gave) and
// then sends exactly as API::responseData does (see request_core.h). With
// no token, nothing is sent and the completion gets the client error
// TokenNotFound. The completion runs exactly once, always on the main
// queue; a ReplyReader reads the outcome where it arrives instead
// (request_core.h). An empty completion is allowed: the request is sent and
// the outcome dropped. May be called on any thread. The token is never
// logged.
#ifndef PLATFORM_SDK_AUTH_AUTH_H_
#define PLATFORM_SDK_AUTH_AUTH_H_

#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/common/api_type.h"
#include "platform/sdk/common/http_transport.h"
#include "platform/sdk/common/request_core.h"

namespace quoba {

class AUTH {
 public:
  static void responseData(HttpMethod method, const std::string& url,
                           std::optional<foundation::Json> parameters,
                           std::optional<Headers> headers, ApiType apiType, bool logging,
                           ResponseDataCompletion completion);
  static void responseData(HttpMethod method, const std::string& url,
                           std::optional<foundation::Json> parameters,
                           std::optional<Headers> headers, ApiType apiType, bool logging,
                           ReplyReader reader);
};

}  // namespace quoba

#endif  // PLATFORM_SDK_AUTH_AUTH_H_
