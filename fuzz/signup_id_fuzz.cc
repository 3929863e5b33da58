// The sign-up reply's id (signupId(), user/signup_reply.h): an id comes
// only from a body that is a JSON object whose "id" is a JSON integer, and
// it is that integer (checked against nlohmann's reading when the body
// repeats no top-level key). The body, read by nlohmann, with "id" set to
// any 64-bit integer the input's first bytes make and written out again,
// must give back exactly that id while it stays within the nesting limit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "fuzz/fuzz_check.h"
#include "fuzz/json_reference.h"
#include "platform/sdk/common/json_document.h"
#include "user/signup_reply.h"

namespace {

using kitfuzz::require;

void checkAnyBody(const foundation::Data& body) {
  const std::optional<std::int64_t> id = quoba::dudaruv::signupId(body);
  if (!id) return;
  const std::optional<kitfuzz::ReferenceObject> object = kitfuzz::referenceObject(body);
  // A number out of range elsewhere in the body does not sink the reply.
  if (!object && kitfuzz::refusedForNumberRange(body)) return;
  require(object.has_value(), "an id comes only from a JSON object");
  if (object->repeatsTopLevelKey) return;
  require(object->json.contains("id") && object->json["id"].is_number_integer(),
          "an id comes only from an integer \"id\"");
  const foundation::Json& reference = object->json["id"];
  require(reference.is_number_unsigned()
              ? reference.get<std::uint64_t>() == static_cast<std::uint64_t>(*id)
              : reference.get<std::int64_t>() == *id,
          "the id is the body's integer");
}

void checkWrittenBody(const foundation::Data& body, std::int64_t id) {
  std::optional<kitfuzz::ReferenceObject> object = kitfuzz::referenceObject(body);
  if (!object || object->depth > quoba::JsonDocument::kMaxDepth) return;
  object->json["id"] = id;
  require(quoba::dudaruv::signupId(kitfuzz::referenceText(object->json)) == id,
          "the id written is read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const foundation::Data body(reinterpret_cast<const char*>(data), size);
  checkAnyBody(body);
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, std::min(size, sizeof bits));
  checkWrittenBody(body, static_cast<std::int64_t>(bits));
  return 0;
}
