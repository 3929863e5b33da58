#include "platform/sdk/dudaruv_auth/dudaruv_auth.h"

#include <utility>

#include "platform/sdk/auth/auth.h"

namespace quoba {

void DUDARUV_AUTH::responseData(HttpMethod method, const std::string& url,
                                std::optional<foundation::Json> parameters,
                                std::optional<Headers> headers, ApiType apiType,
                                ResponseDataCompletion completion) {
  AUTH::responseData(method, url, std::move(parameters), std::move(headers), apiType,
                     /*logging=*/false, std::move(completion));
}

}  // namespace quoba
