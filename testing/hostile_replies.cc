/*
 * Builds over-deep JSON replies by wrapping a 0 in repeated brackets between a fixed prefix and
 * suffix. It also splices raw JSON text into a dumped body wherever a marker string stands.
 */
#include "testing/hostile_replies.h"

#include <string>

namespace quoba::testing {

namespace {

// `prefix`, then `depth` "[" ... "]" around 0, then `suffix`.
std::string nestedArrays(const std::string& prefix, std::size_t depth, const std::string& suffix) {
  std::string text;
  text.reserve(prefix.size() + 2 * depth + 1 + suffix.size());
  text += prefix;
  text.append(depth, '[');
  text += '0';
  text.append(depth, ']');
  text += suffix;
  return text;
}

}  // namespace

ServerReply deeplyNestedReply(std::size_t depth) {
  return ServerReply{200, nestedArrays(R"({"template_msg":{"t":)", depth, "}}")};
}

ServerReply deeplyNestedErrorReply(int status, std::size_t bytes) {
  const std::string prefix = R"({"code":-9,"msg":"deep","detail":)";
  const std::string suffix = "}";
  const std::size_t frame = prefix.size() + 1 + suffix.size();
  // Each level costs two bytes. With the 33-byte prefix the frame is 35, so bytes = 101 gives
  // depth 33 and a 101-byte body, while bytes = 100 gives depth 32 and 99 bytes. Any size up to
  // the frame gives depth 0.
  const std::size_t depth = bytes > frame ? (bytes - frame) / 2 : 0;
  return ServerReply{status, nestedArrays(prefix, depth, suffix)};
}

std::string withRawValue(const foundation::Json& body, const std::string& raw) {
  // The marker is matched as dumped JSON, quotes included, so the quotes are replaced too. The
  // search resumes after the inserted text, so a raw value containing the marker is not rescanned.
  const std::string marker = foundation::Json(kRawValueMarker).dump();
  std::string text = body.dump();
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + raw.size())) {
    text.replace(at, marker.size(), raw);
  }
  return text;
}

}  // namespace quoba::testing
