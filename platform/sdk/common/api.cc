#include "platform/sdk/common/api.h"

#include <utility>

namespace quoba {

void API::responseData(HttpMethod method, const std::string& url,
                       std::optional<foundation::Json> parameters, std::optional<Headers> headers,
                       SessionType /*sessionType*/, ApiType /*apiType*/, bool logging,
                       ResponseDataCompletion completion) {
  RequestCore::send(method, url, parameters, std::move(headers).value_or(Headers()), logging,
                    std::move(completion));
}

}  // namespace quoba
