#include "platform/sdk/common/json_document.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/foundation/data_padding.h"

namespace quoba {

namespace dom = simdjson::dom;

namespace {

template <class T>
JsonHandle wrap(const T& position) {
  static_assert(sizeof(T) == sizeof(JsonHandle) && std::is_trivially_copyable_v<T>);
  return std::bit_cast<JsonHandle>(position);
}

template <class T>
T unwrap(const JsonHandle& handle) {
  return std::bit_cast<T>(handle);
}

JsonNode::Kind kindOf(dom::element_type type) {
  using Kind = JsonNode::Kind;
  switch (type) {
    case dom::element_type::ARRAY:
      return Kind::Array;
    case dom::element_type::OBJECT:
      return Kind::Object;
    case dom::element_type::INT64:
      return Kind::Integer;
    case dom::element_type::UINT64:
      return Kind::Unsigned;
    case dom::element_type::DOUBLE:
      return Kind::Float;
    case dom::element_type::STRING:
      return Kind::String;
    case dom::element_type::BOOL:
      return Kind::Boolean;
    case dom::element_type::NULL_VALUE:
      return Kind::Null;
  }
  return Kind::Null;
}

// A null on the tape whose payload is not zero stands for a number that the
// document cannot hold (see JsonDocument::parse); real nulls carry zero.
constexpr std::uint64_t kUnheldNumberMark = 1;

bool isUnheldNumber(const dom::element& element) {
  const auto ref = std::bit_cast<simdjson::internal::tape_ref>(element);
  return (ref.doc->tape[ref.json_index] & simdjson::internal::JSON_VALUE_MASK) == kUnheldNumberMark;
}

// True when `element` is or contains a marked null: a walk over its stretch
// of the tape, in which a number's value takes a second word.
bool holdsUnheldNumber(const dom::element& element) {
  namespace internal = simdjson::internal;
  const auto ref = std::bit_cast<internal::tape_ref>(element);
  const std::size_t end = ref.after_element();
  for (std::size_t i = ref.json_index; i < end; ++i) {
    const std::uint64_t word = ref.doc->tape[i];
    const auto type = static_cast<internal::tape_type>(word >> 56);
    if (type == internal::tape_type::INT64 || type == internal::tape_type::UINT64 ||
        type == internal::tape_type::DOUBLE) {
      ++i;
    } else if (type == internal::tape_type::NULL_VALUE &&
               (word & internal::JSON_VALUE_MASK) == kUnheldNumberMark) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The one place that turns parser positions into handles and back. Defined
// in the struct, so that every call inlines.
struct JsonAccess {
  static JsonNode node(const dom::element& element) {
    JsonNode::Kind kind = kindOf(element.type());
    if (kind == JsonNode::Kind::Null && isUnheldNumber(element)) kind = JsonNode::Kind::OutOfRange;
    return JsonNode(wrap(element), kind);
  }
  static dom::element element(const JsonNode& node) { return unwrap<dom::element>(node.handle_); }
  static JsonNode::ElementIterator elementIterator(const dom::array::iterator& position) {
    return JsonNode::ElementIterator(wrap(position));
  }
  static JsonNode::MemberIterator memberIterator(const dom::object::iterator& position) {
    return JsonNode::MemberIterator(wrap(position));
  }
  static dom::array::iterator position(const JsonNode::ElementIterator& iterator) {
    return unwrap<dom::array::iterator>(iterator.handle_);
  }
  static dom::object::iterator position(const JsonNode::MemberIterator& iterator) {
    return unwrap<dom::object::iterator>(iterator.handle_);
  }
};

bool JsonNode::boolean() const {
  return kind_ == Kind::Boolean && JsonAccess::element(*this).get_bool().value_unsafe();
}

std::int64_t JsonNode::integer() const {
  return kind_ == Kind::Integer ? JsonAccess::element(*this).get_int64().value_unsafe() : 0;
}

std::uint64_t JsonNode::unsignedInteger() const {
  return kind_ == Kind::Unsigned ? JsonAccess::element(*this).get_uint64().value_unsafe() : 0;
}

std::string_view JsonNode::text() const {
  if (kind_ != Kind::String) return {};
  return JsonAccess::element(*this).get_string().value_unsafe();
}

double JsonNode::number() const {
  if (!isNumber()) return 0;
  // get_double() converts integers too.
  return JsonAccess::element(*this).get_double().value_unsafe();
}

std::size_t JsonNode::size() const {
  if (kind_ == Kind::Array) return JsonAccess::element(*this).get_array().value_unsafe().size();
  if (kind_ == Kind::Object) return JsonAccess::element(*this).get_object().value_unsafe().size();
  return 0;
}

JsonNode::Range<JsonNode::ElementIterator> JsonNode::elements() const {
  if (kind_ != Kind::Array) {
    return {JsonAccess::elementIterator(dom::array::iterator()),
            JsonAccess::elementIterator(dom::array::iterator())};
  }
  const dom::array array = JsonAccess::element(*this).get_array().value_unsafe();
  return {JsonAccess::elementIterator(array.begin()), JsonAccess::elementIterator(array.end())};
}

JsonNode::Range<JsonNode::MemberIterator> JsonNode::members() const {
  if (kind_ != Kind::Object) {
    return {JsonAccess::memberIterator(dom::object::iterator()),
            JsonAccess::memberIterator(dom::object::iterator())};
  }
  const dom::object object = JsonAccess::element(*this).get_object().value_unsafe();
  return {JsonAccess::memberIterator(object.begin()), JsonAccess::memberIterator(object.end())};
}

void JsonNode::forEachMember(void (*visit)(void* context, std::string_view key, JsonNode value),
                             void* context) const {
  if (kind_ != Kind::Object) return;
  const dom::object object = JsonAccess::element(*this).get_object().value_unsafe();
  for (const dom::key_value_pair member : object) {
    visit(context, member.key, JsonAccess::node(member.value));
  }
}

std::optional<std::string> JsonNode::toJsonText() const {
  const dom::element element = JsonAccess::element(*this);
  if (holdsUnheldNumber(element)) return std::nullopt;
  // simdjson's writer loops over the document and recurses only once every
  // 16 levels, so a document within kMaxDepth writes with a shallow stack.
  return simdjson::to_string(element);
}

JsonNode JsonNode::ElementIterator::operator*() const {
  return JsonAccess::node(*JsonAccess::position(*this));
}

JsonNode::ElementIterator& JsonNode::ElementIterator::operator++() {
  auto position = JsonAccess::position(*this);
  ++position;
  handle_ = wrap(position);
  return *this;
}

bool JsonNode::ElementIterator::operator==(const ElementIterator& other) const {
  return !(JsonAccess::position(*this) != JsonAccess::position(other));
}

JsonNode::Member JsonNode::MemberIterator::operator*() const {
  const auto position = JsonAccess::position(*this);
  return Member{position.key(), JsonAccess::node(position.value())};
}

JsonNode::MemberIterator& JsonNode::MemberIterator::operator++() {
  auto position = JsonAccess::position(*this);
  ++position;
  handle_ = wrap(position);
  return *this;
}

bool JsonNode::MemberIterator::operator==(const MemberIterator& other) const {
  return !(JsonAccess::position(*this) != JsonAccess::position(other));
}

// The document alone outlives the parse: the parser's stage-one index and
// any padded copy of the text go as soon as the tape is built.
struct JsonDocument::Parsed {
  dom::document document;
  dom::element root;
};

JsonDocument::JsonDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonNode JsonDocument::root() const { return JsonAccess::node(parsed_->root); }

namespace {

// Buffers for the document of a text of `length` bytes in which the parser
// found `structurals` structural places, allocated for that document rather
// than for the worst text of its length (at most what the parser would
// reserve for the length). The tape takes one word a place, but none for
// "," and ":" and two for a number; a number that follows a "," or ":"
// makes up for it, and one that does not is the root or opens an array,
// which has a "[" and a "]" of its own; the root takes two words more. A
// string takes its text unescaped (never longer than on the wire, where two
// quotes surround it), a length prefix of four bytes and a terminating
// zero; the parser copies in blocks and needs its padding past the end.
bool allocateFor(dom::document& document, std::size_t length, std::size_t structurals) {
  const std::size_t tapeWords =
      SIMDJSON_ROUNDUP_N(std::min(structurals + structurals / 2 + 4, length + 3), std::size_t{64});
  const std::size_t strings = std::min(structurals, length / 2);
  const std::size_t stringBytes = SIMDJSON_ROUNDUP_N(
      std::min(length + 3 * strings, 5 * length / 3) + simdjson::SIMDJSON_PADDING, std::size_t{64});
  document.tape.reset(new (std::nothrow) std::uint64_t[tapeWords]);
  document.string_buf.reset(new (std::nothrow) std::uint8_t[stringBytes]);
  return document.tape && document.string_buf;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when `token` is a number as JSON writes it:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view token) {
  std::size_t at = 0;
  const auto digits = [&token, &at] {
    const std::size_t first = at;
    while (at < token.size() && isDigit(token[at])) ++at;
    return at - first;
  };
  if (at < token.size() && token[at] == '-') ++at;
  const std::size_t whole = at;
  if (digits() == 0 || (token[whole] == '0' && at - whole > 1)) return false;
  if (at < token.size() && token[at] == '.') {
    ++at;
    if (digits() == 0) return false;
  }
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == token.size();
}

// A copy of `text`, padded, in which every number that the parser cannot
// hold (an integer beyond the 64-bit ranges, a double that overflows) is a
// "null" of the same width; its ordinal among the copy's nulls goes into
// `unheld`. Numbers that are not JSON stay as they are, for the parse to
// refuse. `structurals` are the text's structural places from stage one.
// None when there is no such number.
std::optional<std::string> holdableCopy(std::string_view text, const std::uint32_t* structurals,
                                        std::size_t count, std::vector<std::size_t>& unheld) {
  // Only numbers with an exponent or of this many characters at least can
  // be beyond the parser: 19 digits may exceed the signed range.
  constexpr std::size_t kLongestHeld = 18;
  std::optional<std::string> copy;
  dom::parser alone;
  std::size_t nulls = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t begin = structurals[i];
    if (begin >= text.size()) break;
    const char first = text[begin];
    if (first == 'n') ++nulls;
    if (first != '-' && !isDigit(first)) continue;
    std::size_t end = begin;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '-' || text[end] == '+' ||
                                 text[end] == '.' || text[end] == 'e' || text[end] == 'E')) {
      ++end;
    }
    const std::string_view token = text.substr(begin, end - begin);
    if ((token.size() <= kLongestHeld && token.find_first_of("eE") == std::string_view::npos) ||
        !isJsonNumber(token) ||
        alone.parse(token.data(), token.size()).error() != simdjson::NUMBER_ERROR) {
      continue;
    }
    if (!copy) {
      copy.emplace();
      copy->reserve(text.size() + simdjson::SIMDJSON_PADDING);
      copy->append(text);
    }
    // Every such number is at least as wide as "null" ("1e400"): written
    // over in place, padded with spaces, so nothing after it moves.
    copy->replace(begin, 4, "null");
    std::fill_n(copy->begin() + static_cast<std::ptrdiff_t>(begin + 4), token.size() - 4, ' ');
    unheld.push_back(nulls++);
  }
  return copy;
}

// Marks the nulls of the tape whose ordinals are in `unheld` (ascending).
void markUnheld(dom::document& document, const std::vector<std::size_t>& unheld) {
  namespace internal = simdjson::internal;
  const std::size_t end = document.tape[0] & internal::JSON_VALUE_MASK;
  std::size_t nulls = 0;
  std::size_t next = 0;
  for (std::size_t i = 1; i < end && next < unheld.size(); ++i) {
    const auto type = static_cast<internal::tape_type>(document.tape[i] >> 56);
    if (type == internal::tape_type::INT64 || type == internal::tape_type::UINT64 ||
        type == internal::tape_type::DOUBLE) {
      ++i;  // the number's value takes the next word
    } else if (type == internal::tape_type::NULL_VALUE) {
      if (nulls++ == unheld[next]) {
        document.tape[i] |= kUnheldNumberMark;
        ++next;
      }
    }
  }
}

// The parser of the calling thread, kept from one parse to the next so that
// a transport worker does not allocate (and the system hand out fresh pages
// for) its index of 4 bytes a byte of text for every reply. Each thread has
// its own, and it never leaves parse(), so no parser is shared between
// threads. Texts larger than kKeptTextBytes get a parser of their own, freed
// after the parse, so that a worker keeps at most 16 MiB for it.
struct KeptParser {
  static constexpr std::size_t kKeptTextBytes = std::size_t{4} << 20;

  dom::parser parser;
  std::size_t capacity = 0;
};

// simdjson counts the document itself as one level: kMaxDepth + 1 lets
// exactly kMaxDepth nested arrays and objects through.
constexpr std::size_t kParserDepth = JsonDocument::kMaxDepth + 1;

// A parser for a text of `length` bytes: the thread's kept one, grown when
// needed, or for a larger text `own`. None when it cannot be allocated.
dom::parser* parserFor(std::size_t length, std::optional<dom::parser>& own) {
  const std::size_t capacity = std::max(length, dom::MINIMAL_DOCUMENT_CAPACITY);
  if (capacity > KeptParser::kKeptTextBytes) {
    own.emplace();
    if (own->allocate(capacity, kParserDepth) != simdjson::SUCCESS) return nullptr;
    return &*own;
  }
  thread_local KeptParser kept;
  if (kept.capacity < capacity) {
    kept.capacity = 0;
    if (kept.parser.allocate(capacity, kParserDepth) != simdjson::SUCCESS) return nullptr;
    kept.capacity = capacity;
  }
  return &kept.parser;
}

}  // namespace

std::optional<JsonDocument> JsonDocument::parse(const foundation::Data& text) {
  static_assert(simdjson::SIMDJSON_PADDING <= foundation::kDataPadding);
  if (text.empty()) return std::nullopt;
  try {
    // The parser reads in blocks past the end: the text's spare capacity
    // serves when there is enough (transports leave it), else a padded copy.
    std::string padded;
    std::string_view bytes = text;
    if (text.capacity() - text.size() < simdjson::SIMDJSON_PADDING) {
      padded.reserve(text.size() + simdjson::SIMDJSON_PADDING);
      padded.append(text);
      bytes = padded;
    }
    auto parsed = std::make_unique<Parsed>();
    std::optional<dom::parser> ownParser;
    dom::parser* parser = parserFor(bytes.size(), ownParser);
    if (!parser) return std::nullopt;
    // The parser finds the structural places (checking UTF-8) before the
    // document is allocated, so that the document is sized by them, then
    // builds it.
    auto& stages = *parser->implementation;
    const auto build = [&stages, &parsed](std::string_view from) {
      if (stages.stage1(reinterpret_cast<const std::uint8_t*>(from.data()), from.size(),
                        simdjson::stage1_mode::regular) != simdjson::SUCCESS) {
        return simdjson::TAPE_ERROR;
      }
      if (!allocateFor(parsed->document, from.size(), stages.n_structural_indexes)) {
        return simdjson::MEMALLOC;
      }
      return stages.stage2(parsed->document);
    };
    simdjson::error_code error = build(bytes);
    if (error == simdjson::NUMBER_ERROR) {
      // A number too large for the parser fails the whole text; it is taken
      // as a null marked as an unheld number instead, so that only the field
      // that has it is affected.
      std::vector<std::size_t> unheld;
      const std::optional<std::string> holdable =
          holdableCopy(bytes, stages.structural_indexes.get(), stages.n_structural_indexes, unheld);
      if (!holdable) return std::nullopt;
      error = build(*holdable);
      if (error == simdjson::SUCCESS) markUnheld(parsed->document, unheld);
    }
    if (error != simdjson::SUCCESS) return std::nullopt;
    parsed->root = parsed->document.root();
    return JsonDocument(std::move(parsed));
  } catch (...) {
    // Only allocation can throw here; a body that cannot be held is no
    // document either.
    return std::nullopt;
  }
}

}  // namespace quoba
