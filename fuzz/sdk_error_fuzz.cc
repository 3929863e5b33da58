// Error-reply bodies: SdkError::apiFailedReply() reads the server's "code"
// and "msg" from a failure body with a hand-written walker over simdjson.
// For any body it gives an API failure with the status as given, and a
// message only as valid UTF-8. The body, read as JSON by nlohmann, with
// "code" and "msg" put in (any 64-bit integer the input's first bytes make,
// and a text with escapes), and written out again, must give back exactly
// that code and message while it stays within 64 KB and the nesting limit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/json_reference.h"
#include "platform/foundation/utf8.h"
#include "platform/sdk/common/json_document.h"
#include "platform/sdk/common/sdk_error.h"

namespace {

using kitfuzz::require;

constexpr int kStatus = 400;
constexpr std::size_t kMaxErrorBody = 64 * 1024;
const std::string kMessage = "잘못된 \"요청\"\n\\\t\x01 end";

void checkAnyBody(const foundation::Data& body) {
  const quoba::Error error = quoba::SdkError::apiFailedReply(kStatus, body);
  require(error != nullptr && error->kind() == quoba::SdkError::Kind::ApiFailed,
          "an error reply is an API failure");
  require(error->statusCode() == kStatus, "the status is kept");
  if (error->message()) {
    require(foundation::isValidUtf8(*error->message()), "a message is valid UTF-8");
  }
  if (body.size() > kMaxErrorBody) {
    require(!error->apiErrorCode() && !error->message(), "a body over 64 KB is not read");
  }
  require(!error->describe().empty(), "the error describes itself");
}

std::int64_t codeFrom(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, std::min(size, sizeof bits));
  return static_cast<std::int64_t>(bits);
}

void checkWrittenBody(const foundation::Data& body, std::int64_t code) {
  std::optional<kitfuzz::ReferenceObject> object = kitfuzz::referenceObject(body);
  if (!object || object->depth > quoba::JsonDocument::kMaxDepth) return;
  object->json["code"] = code;
  object->json["msg"] = kMessage;
  const foundation::Data written = kitfuzz::referenceText(object->json);
  if (written.size() > kMaxErrorBody) return;
  const quoba::Error error = quoba::SdkError::apiFailedReply(kStatus, written);
  require(error->apiErrorCode() == code, "the code written is read back");
  require(error->message() == kMessage, "the message written is read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const foundation::Data body(reinterpret_cast<const char*>(data), size);
  checkAnyBody(body);
  checkWrittenBody(body, codeFrom(data, size));
  return 0;
}
