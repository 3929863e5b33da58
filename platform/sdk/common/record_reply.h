// Reply readers (request_core.h) for calls whose answer is one value, given
// to a completion of the (optional value, Error) shape.
//
// readReply(completion, read): `read` turns the reply into a ReplyOutcome
// where the reply arrives (a transport worker, or the caller's thread for a
// request refused before sending); only that outcome crosses to the main
// queue, where the completion runs exactly once. An empty completion is
// allowed: `read` is skipped and the outcome dropped. `read` must not throw.
//
// recordReply(decoder, completion, noBodyMessage): the reader of a call
// whose answer is one decoded record:
//   - the request function reported an error: (none, that error);
//   - no body at all: (none, SdkError::apiFailedMessage(noBodyMessage));
//   - a body (an empty one too) that decodes as T with `decoder`:
//     (record, null);
//   - a body that does not decode: (none, null). The decoding error is
//     dropped, so the caller learns of neither record nor error.
// The body is decoded and released on the thread that received it, so a
// large reply never stalls the main queue.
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
struct ReplyOutcome {
  std::optional<T> value;
  Error error;
};

template <class T, class Read>
ReplyReader readReply(RecordCompletion<T> completion, Read read) {
  return ReplyReader([completion = std::move(completion), read = std::move(read)](
                         std::optional<HttpResponse> response, std::optional<foundation::Data> body,
                         Error error) mutable -> std::function<void()> {
    if (!completion) return nullptr;
    ReplyOutcome<T> outcome = read(std::move(response), std::move(body), std::move(error));
    return [completion = std::move(completion), outcome = std::move(outcome)]() mutable {
      completion(std::move(outcome.value), std::move(outcome.error));
    };
  });
}

template <class T>
ReplyReader recordReply(SdkJSONDecoder decoder, RecordCompletion<T> completion,
                        std::optional<std::string> noBodyMessage = std::nullopt) {
  return readReply<T>(std::move(completion),
                      [decoder, noBodyMessage = std::move(noBodyMessage)](
                          std::optional<HttpResponse>, std::optional<foundation::Data> body,
                          Error error) -> ReplyOutcome<T> {
                        if (error) return {std::nullopt, std::move(error)};
                        if (!body) return {std::nullopt, SdkError::apiFailedMessage(noBodyMessage)};
                        return {decoder.decode<T>(std::move(*body)), nullptr};
                      });
}

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_RECORD_REPLY_H_
