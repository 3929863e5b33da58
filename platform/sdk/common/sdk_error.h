// SdkError: the SDK's one error type, handed to completions as quoba::Error.
//
// Three kinds:
//   - ClientFailed: the request was refused before the server saw it (or the
//     user cancelled); carries a ClientFailureReason and a message.
//   - ApiFailed: the server answered with a failure, or the reply could not
//     be used; carries the HTTP status, the server's error code and message
//     when its body said so, or just an optional message.
//   - TransportFailed: no reply was had (connect error, timeout, TLS
//     failure, reply too large); carries a message.
//
// Errors are immutable and shared: Error is a shared pointer to a const
// SdkError, and a null Error means "no error". Safe on any thread.
#ifndef PLATFORM_SDK_COMMON_SDK_ERROR_H_
#define PLATFORM_SDK_COMMON_SDK_ERROR_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/foundation/json_fwd.h"

namespace quoba {

enum class ClientFailureReason { Cancelled, BadParameter, TokenNotFound, Unknown };

// The reason's name as written ("BadParameter").
std::string_view toString(ClientFailureReason reason);
std::ostream& operator<<(std::ostream& out, ClientFailureReason reason);

class SdkError;
using Error = std::shared_ptr<const SdkError>;

class SdkError {
 public:
  enum class Kind { ClientFailed, ApiFailed, TransportFailed };

  // SdkError(reason:message:).
  static Error clientFailed(ClientFailureReason reason, std::string message);
  // SdkError(apiFailedMessage:): an API failure with only an optional message.
  static Error apiFailedMessage(std::optional<std::string> message);
  // An API failure from a non-2xx reply: the status, and the server's "code"
  // (a JSON integer within 64 bits) and "msg" (a text) when the body is a
  // JSON object with them at its top level (the first of each). The body is
  // read on demand and nothing of it is built: the other members are only
  // stepped through, within the decoders' nesting limit
  // (JsonDocument::kMaxDepth; deeper is no JSON object). A body larger than
  // 64 KB, far beyond the platform's error objects, is not read at all.
  static Error apiFailedReply(int statusCode, const foundation::Data& body);
  static Error transportFailed(std::string message);

  Kind kind() const { return kind_; }
  // (reason, message) of a client error; none for the other kinds.
  std::optional<std::pair<ClientFailureReason, std::string>> getClientError() const;
  // The HTTP status of an API failure that came from a reply.
  std::optional<int> statusCode() const { return statusCode_; }
  // The server's error code of an API failure, when its body gave one.
  std::optional<std::int64_t> apiErrorCode() const { return apiErrorCode_; }
  // The error's own message; absent only for an API failure without one.
  const std::optional<std::string>& message() const { return message_; }

  // One line fit to print, e.g. "ClientFailed(BadParameter): ..." or
  // "ApiFailed(status 401, code -401): ...".
  std::string describe() const;

 private:
  SdkError(Kind kind, std::optional<ClientFailureReason> reason, std::optional<int> statusCode,
           std::optional<std::int64_t> apiErrorCode, std::optional<std::string> message);

  Kind kind_;
  std::optional<ClientFailureReason> reason_;
  std::optional<int> statusCode_;
  std::optional<std::int64_t> apiErrorCode_;
  std::optional<std::string> message_;
};

std::ostream& operator<<(std::ostream& out, const SdkError& error);

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_SDK_ERROR_H_
