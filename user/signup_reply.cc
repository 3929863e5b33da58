/*
 * Pulls the new user's id out of a raw sign-up reply. Anything but a JSON object with an integer
 * "id" gives none.
 */
#include "user/signup_reply.h"

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_document.h"

namespace quoba::dudaruv {

std::optional<std::int64_t> signupId(const foundation::Data& body) {
  const std::optional<JsonDocument> document = JsonDocument::parse(body);
  if (!document || !document->root().isObject()) return std::nullopt;
  // The reader is used only for its key lookup, so its lookup rule applies to "id".
  const KeyedReader reply(document->root(), {});
  const std::optional<JsonNode> id = reply.find("id");
  // Only an integer token is taken: "42", 42.5, 1.0 and true all give none.
  if (!id || id->kind() != JsonNode::Kind::Integer) return std::nullopt;
  return id->integer();
}

}  // namespace quoba::dudaruv
