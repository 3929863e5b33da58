// The reply document (JsonDocument, which checks a text once and reads each
// value from it on demand) against simdjson's DOM parser, which builds the
// whole tree: a text is a document exactly when the DOM parser takes it, and
// then both give the same values: kinds, numbers (doubles bit for bit),
// unescaped texts and keys in wire order, element and member counts, and the
// same compact JSON text. A text the DOM parser refuses for a number may
// still be a document: the document keeps a number that the DOM parser
// cannot hold as one of kind OutOfRange, and such a document holds one. One
// difference is meant: the DOM parser lets an empty array or object through
// one level below its depth limit, the document holds to the limit.
#include <simdjson.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/foundation/data.h"
#include "platform/sdk/common/json_document.h"

namespace {

using quoba::JsonNode;
namespace dom = simdjson::dom;

bool sameNumber(double left, double right) { return std::memcmp(&left, &right, sizeof left) == 0; }

// Walks both trees at once; both are within the depth limit, so the
// recursion is bounded by it.
void requireSame(const JsonNode& node, const dom::element& element) {
  using Kind = JsonNode::Kind;
  switch (element.type()) {
    case dom::element_type::NULL_VALUE:
      kitfuzz::require(node.kind() == Kind::Null, "a null reads as null");
      break;
    case dom::element_type::BOOL:
      kitfuzz::require(
          node.kind() == Kind::Boolean && node.boolean() == element.get_bool().value_unsafe(),
          "a literal reads as the same boolean");
      break;
    case dom::element_type::INT64:
      kitfuzz::require(
          node.kind() == Kind::Integer && node.integer() == element.get_int64().value_unsafe(),
          "a signed integer reads as the same integer");
      break;
    case dom::element_type::UINT64:
      kitfuzz::require(node.kind() == Kind::Unsigned &&
                           node.unsignedInteger() == element.get_uint64().value_unsafe(),
                       "an unsigned integer reads as the same integer");
      break;
    case dom::element_type::DOUBLE:
      kitfuzz::require(node.kind() == Kind::Float &&
                           sameNumber(node.number(), element.get_double().value_unsafe()),
                       "a number with a fraction or exponent reads as the same double");
      break;
    case dom::element_type::STRING:
      kitfuzz::require(
          node.kind() == Kind::String && node.text() == element.get_string().value_unsafe(),
          "a string reads as the same unescaped text");
      break;
    case dom::element_type::ARRAY: {
      const dom::array array = element.get_array().value_unsafe();
      kitfuzz::require(node.kind() == Kind::Array && node.size() == array.size(),
                       "an array has as many elements");
      auto mine = node.elements().begin();
      for (const dom::element item : array) {
        requireSame(*mine, item);
        ++mine;
      }
      kitfuzz::require(mine == node.elements().end(), "the elements end together");
      break;
    }
    case dom::element_type::OBJECT: {
      const dom::object object = element.get_object().value_unsafe();
      kitfuzz::require(node.kind() == Kind::Object && node.size() == object.size(),
                       "an object has as many members");
      auto mine = node.members().begin();
      for (const dom::key_value_pair member : object) {
        kitfuzz::require((*mine).key == member.key, "members keep their keys in wire order");
        requireSame((*mine).value, member.value);
        ++mine;
      }
      kitfuzz::require(mine == node.members().end(), "the members end together");
      break;
    }
  }
}

// Whether `node` is or holds a number of kind OutOfRange; within the depth
// limit, like every document.
bool holdsOutOfRange(const JsonNode& node) {
  if (node.kind() == JsonNode::Kind::OutOfRange) return true;
  for (const JsonNode element : node.elements()) {
    if (holdsOutOfRange(element)) return true;
  }
  for (const JsonNode::Member& member : node.members()) {
    if (holdsOutOfRange(member.value)) return true;
  }
  return false;
}

// The deepest nesting of arrays and objects in `text`, read as JSON.
std::size_t depthOf(const foundation::Data& text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const foundation::Data text(reinterpret_cast<const char*>(data), size);
  const auto document = quoba::JsonDocument::parse(text);

  dom::parser parser;
  if (parser.allocate(size + 1, quoba::JsonDocument::kMaxDepth + 1) != simdjson::SUCCESS) return 0;
  const simdjson::padded_string padded(text);
  const auto reference = parser.parse(padded);
  if (reference.error() == simdjson::NUMBER_ERROR) {
    kitfuzz::require(!document || holdsOutOfRange(document->root()),
                     "a document the DOM parser refuses for a number holds one out of range");
    return 0;
  }
  if (depthOf(text) > quoba::JsonDocument::kMaxDepth) {
    kitfuzz::require(!document, "a text nested deeper than the limit is no document");
    return 0;
  }
  kitfuzz::require(document.has_value() == (reference.error() == simdjson::SUCCESS),
                   "a text is a document exactly when the DOM parser takes it");
  if (!document) return 0;
  requireSame(document->root(), reference.value_unsafe());
  kitfuzz::require(document->root().toJsonText() == simdjson::to_string(reference.value_unsafe()),
                   "the document writes the same compact text");
  return 0;
}
