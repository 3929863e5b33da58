// DUDARUV_AUTH: the partner request function, for partner calls made on
// behalf of the signed-in user (partner sign-up).
//
// responseData() authorises and sends exactly as AUTH::responseData does
// (Bearer access token from TokenManager; no token: nothing sent, client
// error TokenNotFound), and never logs. The completion runs exactly once,
// always on the main queue; a ReplyReader reads the outcome where it arrives
// instead (request_core.h). An empty completion is allowed. May be called on
// any thread.
#ifndef PLATFORM_SDK_DUDARUV_AUTH_DUDARUV_AUTH_H_
#define PLATFORM_SDK_DUDARUV_AUTH_DUDARUV_AUTH_H_

#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/common/api_type.h"
#include "platform/sdk/common/http_transport.h"
#include "platform/sdk/common/request_core.h"

namespace quoba {

class DUDARUV_AUTH {
 public:
  static void responseData(HttpMethod method, const std::string& url,
                           std::optional<foundation::Json> parameters,
                           std::optional<Headers> headers, ApiType apiType,
                           ResponseDataCompletion completion);
  static void responseData(HttpMethod method, const std::string& url,
                           std::optional<foundation::Json> parameters,
                           std::optional<Headers> headers, ApiType apiType, ReplyReader reader);
};

}  // namespace quoba

#endif  // PLATFORM_SDK_DUDARUV_AUTH_DUDARUV_AUTH_H_
