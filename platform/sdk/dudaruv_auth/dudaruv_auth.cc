/*
 * Sends DUDARUV_AUTH requests through AUTH::responseData with its logging flag off, accepting
 * either a completion or a ReplyReader.
 */
#include "platform/sdk/dudaruv_auth/dudaruv_auth.h"

#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/auth/auth.h"

namespace quoba {

void DUDARUV_AUTH::responseData(HttpMethod method, const std::string& url,
                                std::optional<foundation::Json> parameters,
                                std::optional<Headers> headers, ApiType apiType,
                                ResponseDataCompletion completion) {
  // A plain completion is wrapped into a ReplyReader so that both overloads share one path.
  responseData(method, url, std::move(parameters), std::move(headers), apiType,
               ReplyReader::forCompletion(std::move(completion)));
}

void DUDARUV_AUTH::responseData(HttpMethod method, const std::string& url,
                                std::optional<foundation::Json> parameters,
                                std::optional<Headers> headers, ApiType apiType,
                                ReplyReader reader) {
  // Both overloads reach this call, so every request made here passes false for logging.
  AUTH::responseData(method, url, std::move(parameters), std::move(headers), apiType,
                     /*logging=*/false, std::move(reader));
}

}  // namespace quoba
