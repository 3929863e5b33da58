// RequestCore: the one path by which the request functions (API, AUTH,
// DUDARUV_AUTH) check, encode and send a request and deliver its outcome.
//
// send():
//   - refuses, sending nothing: no app key in QuobaSDK (client error
//     Unknown); a URL that does not parse, or is neither https nor http on a
//     loopback host; parameters that are not a JSON object; a parameter
//     value that cannot be written as text (text that is not UTF-8
//     included); a header whose name or value cannot be sent (all client
//     error BadParameter);
//   - writes each parameter (null entries left out) as text: a string as
//     is, an integer in decimal, a boolean as "true"/"false", another number
//     as JSON text (json_helpers.h) in a form that reads back to exactly the
//     same value (at most 17 significant digits, usually the fewest that
//     do), a list or object as JSON text. GET puts them in the query, POST
//     in an application/x-www-form-urlencoded body; names and values are
//     always percent-encoded;
//   - sends through QuobaSDK::shared().transport() and maps the result: no
//     reply -> TransportFailed; 2xx -> the response and the body, present
//     also when it is empty (only a result without any body gives none);
//     any other status -> ApiFailed with the status (and the server's
//     "code" and "msg", see SdkError::apiFailedReply) plus the response.
//
// The outcome is handed over exactly once, always reaching the main queue,
// also for a request refused before sending or one the transport drops
// without an answer. send() may be called on any thread and returns at once.
//
// A ReplyReader does the reply's work where the reply arrives: its read step
// runs once on the thread that has the outcome (the transport's worker; the
// caller's thread for a request refused before sending) and returns the
// block the main queue then runs. Decoding a large body there keeps it off
// the main queue, and only what was read crosses over. The reader itself is
// released on the main queue after its block, so whatever it holds (the
// caller's completion) ends there. A plain ResponseDataCompletion gets
// (response, body, error) on the main queue unchanged; an empty one is
// allowed and the outcome is dropped.
//
// With `logging`, one debug line per request: method, path (no query),
// status or failure, and the parameter names. Header values, tokens,
// parameter values and bodies are never logged.
#ifndef PLATFORM_SDK_COMMON_REQUEST_CORE_H_
#define PLATFORM_SDK_COMMON_REQUEST_CORE_H_

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/common/http_transport.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba {

using ResponseDataCompletion =
    std::function<void(std::optional<HttpResponse>, std::optional<foundation::Data>, Error)>;

class ReplyReader {
 public:
  // Gets the outcome on the thread that has it; returns the main queue's
  // block (an empty one when nothing is left to do). Must not throw.
  using Read = std::function<std::function<void()>(std::optional<HttpResponse>,
                                                   std::optional<foundation::Data>, Error)>;

  explicit ReplyReader(Read read) : read_(std::move(read)) {}

  // Hands the outcome unchanged to `completion` on the main queue.
  static ReplyReader forCompletion(ResponseDataCompletion completion);

  std::function<void()> read(std::optional<HttpResponse> response,
                             std::optional<foundation::Data> body, Error error) {
    return read_ ? read_(std::move(response), std::move(body), std::move(error)) : nullptr;
  }

 private:
  Read read_;
};

class RequestCore {
 public:
  static void send(HttpMethod method, const std::string& url,
                   const std::optional<foundation::Json>& parameters, Headers headers, bool logging,
                   ReplyReader reader);

  // Hands `error` alone to `reader`, sending nothing; for request functions
  // and calls that refuse a request themselves. The outcome reaches the main
  // queue later, never inside this call.
  static void fail(HttpMethod method, const std::string& url, Error error, bool logging,
                   ReplyReader reader);

  // The refusal of a request made while the SDK has no app key: client error
  // Unknown.
  static Error noAppKey();
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_REQUEST_CORE_H_
