// sendForUser(): sends one messenger request on behalf of the signed-in user
// (AUTH, main API host, logging on, no headers of its own) and hands the
// reply to `completion` as a record:
//   - the request function reported an error: (none, that error), whatever
//     body came with it;
//   - no body at all: (none, SdkError::apiFailedMessage(none));
//   - a body that decodes as T with SdkJSONDecoder::custom(): (record, null);
//   - a body that does not decode (an empty one too): (none, null).
// The body is decoded on the transport's worker (recordReply()). Parameters
// that RequestParameters refused send nothing: (none, its BadParameter
// error). The completion runs once, on the main queue; a null completion is
// allowed and the request is still sent. Callable on any thread; returns at
// once.
#ifndef PELTO_USER_REQUEST_H_
#define PELTO_USER_REQUEST_H_

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "pelto/request_parameters.h"
#include "platform/sdk/auth/auth.h"
#include "platform/sdk/common/record_reply.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/common/urls.h"

namespace quoba::dudaruv {

template <class T>
void sendForUser(HttpMethod method, const std::string& path, const RequestParameters& parameters,
                 RecordCompletion<T> completion) {
  ReplyReader reply = recordReply(SdkJSONDecoder::custom(), std::move(completion));
  const std::string url = Urls::compose(path);
  if (parameters.error()) {
    RequestCore::fail(method, url, parameters.error(), /*logging=*/true, std::move(reply));
    return;
  }
  AUTH::responseData(method, url, parameters.map(), std::nullopt, ApiType::QApi,
                     /*logging=*/true, std::move(reply));
}

}  // namespace quoba::dudaruv

#endif  // PELTO_USER_REQUEST_H_
