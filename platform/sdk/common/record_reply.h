// recordReply(): the reply handler of a call whose answer is one decoded
// record, for the request functions' (response, body, error) completion:
//   - the request function reported an error: (none, that error);
//   - no body: (none, SdkError::apiFailedMessage(noBodyMessage));
//   - a body that decodes as T with `decoder`: (record, null);
//   - a body that does not decode: (none, null) — the decoding error is
//     dropped, so the caller learns of neither record nor error.
// Runs on the queue on which the request function reports (the main queue).
// A null completion is allowed: the reply is then dropped.
#ifndef PLATFORM_SDK_COMMON_RECORD_REPLY_H_
#define PLATFORM_SDK_COMMON_RECORD_REPLY_H_

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdk/common/request_core.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba {

template <class T>
using RecordCompletion = std::function<void(std::optional<T>, Error)>;

template <class T>
ResponseDataCompletion recordReply(SdkJSONDecoder decoder, RecordCompletion<T> completion,
                                   std::optional<std::string> noBodyMessage = std::nullopt) {
  return [decoder, completion = std::move(completion), noBodyMessage = std::move(noBodyMessage)](
             std::optional<HttpResponse>, std::optional<foundation::Data> body, Error error) {
    if (!completion) return;
    if (error) {
      completion(std::nullopt, std::move(error));
    } else if (!body) {
      completion(std::nullopt, SdkError::apiFailedMessage(noBodyMessage));
    } else {
      completion(decoder.decode<T>(*body), nullptr);
    }
  };
}

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_RECORD_REPLY_H_
