#include "platform/sdk/common/json_document.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/foundation/data_padding.h"

namespace quoba {

namespace {

namespace dom = simdjson::dom;

// The longest text a document takes: every place in it fits in 32 bits.
constexpr std::size_t kMaxTextBytes = std::size_t{0xFFFFFFFF} - 64;

// simdjson counts the document itself as one level: kMaxDepth + 1 lets
// exactly kMaxDepth nested arrays and objects through.
constexpr std::size_t kParserDepth = JsonDocument::kMaxDepth + 1;

// simdjson's first stage, which finds the structural places of a text
// (checking UTF-8 and strings on the way) and keeps them in its index, with
// room for texts of `capacity` bytes. A thread keeps one from one parse to
// the next (for texts up to kKeptTextBytes), so that a transport worker does
// not allocate (and the system hand out fresh pages for) it for every
// reply; a document holds it while it lives, and a parse that finds the
// thread's one held, or a larger text, gets one of its own.
struct StructuralIndex {
  static constexpr std::size_t kKeptTextBytes = std::size_t{4} << 20;

  dom::parser parser;
  std::size_t capacity = 0;
  std::atomic<bool> held{false};

  // Room for a text of `length` bytes; false when it cannot be allocated.
  bool reserve(std::size_t length) {
    const std::size_t needed = std::max(length, dom::MINIMAL_DOCUMENT_CAPACITY);
    if (capacity >= needed) return true;
    capacity = 0;
    if (parser.allocate(needed, kParserDepth) != simdjson::SUCCESS) return false;
    capacity = needed;
    return true;
  }
};

std::shared_ptr<StructuralIndex> indexFor(std::size_t length) {
  thread_local std::shared_ptr<StructuralIndex> kept;
  if (length <= StructuralIndex::kKeptTextBytes) {
    if (!kept) kept = std::make_shared<StructuralIndex>();
    if (!kept->held.exchange(true)) return kept;
  }
  auto own = std::make_shared<StructuralIndex>();
  own->held = true;
  return own;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that may follow a number or a literal: white space and the
// structural characters. A quote may not ("true\"a\"" is no JSON).
constexpr std::array<bool, 256> kEndsToken = [] {
  std::array<bool, 256> ends{};
  for (const unsigned char c : std::string_view(" \t\n\r,:[]{}")) ends[c] = true;
  return ends;
}();

bool endsToken(char c) { return kEndsToken[static_cast<unsigned char>(c)]; }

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

// What simdjson's number routine writes a number to: this one keeps the
// double. The routine passes copies of it around, which share `value`.
struct DoubleWriter {
  std::optional<double>* value;

  void append_double(double number) { *value = number; }
  void skip_double() {}
  void append_s64(std::int64_t) {}
  void append_u64(std::uint64_t) {}
};

// A JSON number with a fraction or exponent (`token`, checked, in a
// document's text) as a double; none when it is beyond the finite doubles.
// It is read by simdjson's own routine for numbers, the one its DOM parser
// uses, so that every number reads bit for bit as the DOM parser reads it
// (std::from_chars would not always: past 19 significant digits the routine
// cuts a long exponent short, so 0.<a million zeros>12345678901234567890
// e1000000 reads as 0). The routine allocates nothing and reads the text
// where it lies: it may load 8 bytes at a time past the number (the text's
// padding covers them) and stops at the first byte that cannot continue the
// number: white space or structure, or at the end of the text the string's
// terminating NUL. It calls the end before a NUL unclean, but only after it
// has written the value; a number beyond the doubles writes none.
std::optional<double> doubleOf(std::string_view token) {
  std::optional<double> value;
  DoubleWriter writer{&value};
  simdjson::builtin::numberparsing::parse_number(
      reinterpret_cast<const std::uint8_t*>(token.data()), writer);
  return value;
}

// The kind a JSON number (`token`, checked) reads as: a whole number within
// the signed 64-bit range, one above it within the unsigned range, a number
// with a fraction or exponent that a double holds, or none of these.
JsonNode::Kind kindOfNumber(std::string_view token) {
  using Kind = JsonNode::Kind;
  // Up to 18 digits, with or without a sign, always fit.
  constexpr std::size_t kAlwaysHeld = 18;
  if (token.find_first_of(".eE") != std::string_view::npos) {
    return doubleOf(token) ? Kind::Float : Kind::OutOfRange;
  }
  if (token.size() <= kAlwaysHeld) return Kind::Integer;
  if (token.front() == '-') {
    std::int64_t value;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() ? Kind::Integer : Kind::OutOfRange;
  }
  std::uint64_t value;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc()) return Kind::OutOfRange;
  return value > static_cast<std::uint64_t>(INT64_MAX) ? Kind::Unsigned : Kind::Integer;
}

// A document is its text and the structural places that the parser's first
// stage found in it (a value, key, "," or ":", or a close), plus what the
// check found that reading needs: where each array and object closes, and
// the unescaped texts of strings that hold escapes. Values are read from
// the text when asked for.
//
// Arrays and objects are numbered in the order they open, and every handle
// into the document carries, beside its place, the number of arrays and
// objects that open before it, so that stepping over one is a look-up.
struct DocumentText {
  struct Container {
    std::uint32_t close;  // the place of its "]" or "}"
    std::uint32_t next;   // the number of the first array or object after it
  };
  struct Escaped {
    std::uint32_t place;
    std::uint32_t offset;  // in `unescaped`: the length (4 bytes), then the text
  };

  foundation::Data text;                   // with at least SIMDJSON_PADDING bytes of spare capacity
  std::shared_ptr<StructuralIndex> index;  // `places` lives in it
  const std::uint32_t* places = nullptr;
  std::uint32_t count = 0;
  std::vector<Container> containers;
  std::vector<Escaped> escaped;  // by place
  std::string unescaped;

  ~DocumentText() {
    if (index) index->held = false;
  }

  char at(std::uint32_t place) const { return text[places[place]]; }

  // A value's place with the number of arrays and objects before it.
  struct Step {
    std::uint32_t place;
    std::uint32_t containers;
  };
  // Where the value at `at` ends: the place after it, with its count.
  Step after(Step at) const {
    const char c = this->at(at.place);
    if (c != '{' && c != '[') return {at.place + 1, at.containers};
    const Container& container = containers[at.containers];
    return {container.close + 1, container.next};
  }
  // The element after the one at `at` (for a member, `at` is its key and
  // its value is two places on), or the close when it is the last.
  Step next(Step at, std::uint32_t valueOffset) const {
    const Step end = after({at.place + valueOffset, at.containers});
    return this->at(end.place) == ',' ? Step{end.place + 1, end.containers} : end;
  }
  // The string's text on the wire, between its quotes: the closing quote
  // is the last one before the next token, with only white space between.
  // None (a null view) when there is no closing quote there.
  std::string_view wireString(std::uint32_t place) const {
    const std::size_t begin = places[place] + 1;
    std::size_t end = place + 1 < count ? places[place + 1] : text.size();
    while (end > begin && isSpace(text[end - 1])) --end;
    if (end <= begin || text[end - 1] != '"') return {};
    return std::string_view(text.data() + begin, end - 1 - begin);
  }
  std::string_view string(std::uint32_t place) const {
    const auto found = std::lower_bound(
        escaped.begin(), escaped.end(), place,
        [](const Escaped& entry, std::uint32_t wanted) { return entry.place < wanted; });
    if (found == escaped.end() || found->place != place) return wireString(place);
    std::uint32_t size;
    std::memcpy(&size, unescaped.data() + found->offset, sizeof size);
    return std::string_view(unescaped.data() + found->offset + sizeof size, size);
  }
  std::string_view token(std::uint32_t place) const {
    std::size_t end = places[place];
    while (end < text.size() && !endsToken(text[end])) ++end;
    return std::string_view(text.data() + places[place], end - places[place]);
  }
  // The value at `at` as it stands in the text.
  std::string_view wireValue(Step at) const {
    const char* begin = text.data() + places[at.place];
    switch (this->at(at.place)) {
      case '{':
      case '[':
        return std::string_view(begin,
                                text.data() + places[containers[at.containers].close] + 1 - begin);
      case '"':
        return std::string_view(begin, wireString(at.place).size() + 2);
      default:
        return token(at.place);
    }
  }
};

// Checks the text's grammar over the structural places: one pass, without
// recursion, that refuses what simdjson's second stage would refuse
// (anything that is not one JSON value, nesting deeper than kMaxDepth, bad
// escapes, numbers and literals) except numbers too large to hold, which
// stay for their readers to refuse. Notes where each array and object
// closes, and unescapes the strings that hold escapes.
class Checker {
 public:
  Checker(DocumentText& document, const simdjson::internal::dom_parser_implementation& stages)
      : document_(document), stages_(stages) {}

  bool check() {
    for (std::uint32_t place = 0; place < document_.count; ++place) {
      if (!step(place)) return false;
    }
    return state_ == State::kEnd && unescapeStrings();
  }

 private:
  enum class State { kValue, kValueOrClose, kKey, kKeyOrClose, kColon, kCommaOrClose, kEnd };

  bool step(std::uint32_t place) {
    const char c = document_.at(place);
    switch (state_) {
      case State::kValueOrClose:
        if (c == ']') return close(place, false);
        [[fallthrough]];
      case State::kValue:
        return value(place, c);
      case State::kKeyOrClose:
        if (c == '}') return close(place, true);
        [[fallthrough]];
      case State::kKey:
        if (c != '"' || !string(place)) return false;
        state_ = State::kColon;
        return true;
      case State::kColon:
        if (c != ':') return false;
        state_ = State::kValue;
        return true;
      case State::kCommaOrClose:
        if (c == ',') {
          state_ = objects_[depth_ - 1] ? State::kKey : State::kValue;
          return true;
        }
        if (c == '}' || c == ']') return close(place, c == '}');
        return false;
      case State::kEnd:
        return false;
    }
    return false;
  }

  bool value(std::uint32_t place, char c) {
    switch (c) {
      case '{':
      case '[':
        if (depth_ == JsonDocument::kMaxDepth) return false;
        opens_[depth_] = static_cast<std::uint32_t>(document_.containers.size());
        objects_[depth_] = c == '{';
        ++depth_;
        document_.containers.push_back({});
        state_ = c == '{' ? State::kKeyOrClose : State::kValueOrClose;
        return true;
      case '"':
        if (!string(place)) return false;
        break;
      case 't':
        if (document_.token(place) != "true") return false;
        break;
      case 'f':
        if (document_.token(place) != "false") return false;
        break;
      case 'n':
        if (document_.token(place) != "null") return false;
        break;
      default:
        if (!isJsonNumber(document_.token(place))) return false;
        break;
    }
    afterValue();
    return true;
  }

  bool close(std::uint32_t place, bool object) {
    if (depth_ == 0 || objects_[depth_ - 1] != object) return false;
    --depth_;
    DocumentText::Container& container = document_.containers[opens_[depth_]];
    container.close = place;
    container.next = static_cast<std::uint32_t>(document_.containers.size());
    afterValue();
    return true;
  }

  void afterValue() { state_ = depth_ == 0 ? State::kEnd : State::kCommaOrClose; }

  // Finds the backslashes of the text and unescapes (and so checks) each
  // string that holds one, with simdjson's own routine, into the
  // document's store of unescaped texts. A text without escapes costs one
  // fast search. No structural place lies inside a string, so the string
  // that holds a backslash starts at the last place before it; a backslash
  // outside every string is no JSON.
  bool unescapeStrings() {
    DocumentText& document = document_;
    std::size_t from = 0;
    while (const void* found =
               std::memchr(document.text.data() + from, '\\', document.text.size() - from)) {
      const std::size_t backslash = static_cast<const char*>(found) - document.text.data();
      const std::uint32_t* after =
          std::upper_bound(document.places, document.places + document.count, backslash);
      if (after == document.places) return false;
      const auto place = static_cast<std::uint32_t>(after - document.places - 1);
      const std::string_view wire = document.wireString(place);
      if (document.at(place) != '"' || wire.data() == nullptr) return false;
      std::string& store = document.unescaped;
      const std::size_t offset = store.size();
      if (offset > UINT32_MAX - wire.size()) return false;
      store.resize(offset + sizeof(std::uint32_t) + wire.size() + simdjson::SIMDJSON_PADDING);
      auto* to = reinterpret_cast<std::uint8_t*>(store.data() + offset + sizeof(std::uint32_t));
      const std::uint8_t* end =
          stages_.parse_string(reinterpret_cast<const std::uint8_t*>(wire.data()), to);
      if (end == nullptr) return false;
      const auto length = static_cast<std::uint32_t>(end - to);
      std::memcpy(store.data() + offset, &length, sizeof length);
      store.resize(offset + sizeof length + length);
      document.escaped.push_back({place, static_cast<std::uint32_t>(offset)});
      from = static_cast<std::size_t>(wire.data() + wire.size() + 1 - document.text.data());
    }
    return true;
  }

  // A string's text is read where it lies; only a string that holds
  // escapes is unescaped (see unescapeStrings).
  bool string(std::uint32_t place) { return document_.wireString(place).data() != nullptr; }

  DocumentText& document_;
  const simdjson::internal::dom_parser_implementation& stages_;
  State state_ = State::kValue;
  std::size_t depth_ = 0;
  std::uint32_t opens_[JsonDocument::kMaxDepth];  // the open containers' numbers
  bool objects_[JsonDocument::kMaxDepth];
};

}  // namespace

struct JsonDocument::Parsed : DocumentText {};

// The one place that turns document places into handles and back. Defined
// in the struct, so that every call inlines.
struct JsonAccess {
  struct Place {
    const DocumentText* document;
    DocumentText::Step step;
  };

  static JsonHandle wrap(Place place) {
    static_assert(sizeof(Place) == sizeof(JsonHandle) && std::is_trivially_copyable_v<Place>);
    return std::bit_cast<JsonHandle>(place);
  }
  static Place unwrap(const JsonHandle& handle) { return std::bit_cast<Place>(handle); }

  static JsonNode::Kind kindAt(const DocumentText* document, std::uint32_t place) {
    using Kind = JsonNode::Kind;
    switch (document->at(place)) {
      case '{':
        return Kind::Object;
      case '[':
        return Kind::Array;
      case '"':
        return Kind::String;
      case 't':
      case 'f':
        return Kind::Boolean;
      case 'n':
        return Kind::Null;
      default:
        return kindOfNumber(document->token(place));
    }
  }
  static JsonNode node(const DocumentText* document, DocumentText::Step step) {
    const JsonNode::Kind kind = kindAt(document, step.place);
    return JsonNode(wrap({document, step}), kind);
  }
  static Place place(const JsonNode& node) { return unwrap(node.handle_); }
  static Place place(const JsonNode::ElementIterator& iterator) { return unwrap(iterator.handle_); }
  static Place place(const JsonNode::MemberIterator& iterator) { return unwrap(iterator.handle_); }
  static JsonNode::ElementIterator elementIterator(Place at) {
    return JsonNode::ElementIterator(wrap(at));
  }
  static JsonNode::MemberIterator memberIterator(Place at) {
    return JsonNode::MemberIterator(wrap(at));
  }
  // The whole number at `node`, whose kind says that it fits a T.
  template <class T>
  static T wholeNumber(const JsonNode& node) {
    const Place at = place(node);
    const std::string_view token = at.document->token(at.step.place);
    T value = 0;
    std::from_chars(token.data(), token.data() + token.size(), value);
    return value;
  }
  // The first child of the array or object at `at`, and its close.
  static std::pair<Place, Place> children(Place at) {
    const DocumentText::Container& container = at.document->containers[at.step.containers];
    return {{at.document, {at.step.place + 1, at.step.containers + 1}},
            {at.document, {container.close, container.next}}};
  }
};

bool JsonNode::boolean() const {
  const auto at = JsonAccess::place(*this);
  return kind_ == Kind::Boolean && at.document->at(at.step.place) == 't';
}

std::int64_t JsonNode::integer() const {
  return kind_ == Kind::Integer ? JsonAccess::wholeNumber<std::int64_t>(*this) : 0;
}

std::uint64_t JsonNode::unsignedInteger() const {
  return kind_ == Kind::Unsigned ? JsonAccess::wholeNumber<std::uint64_t>(*this) : 0;
}

std::string_view JsonNode::text() const {
  if (kind_ != Kind::String) return {};
  const auto at = JsonAccess::place(*this);
  return at.document->string(at.step.place);
}

double JsonNode::number() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<double>(integer());
    case Kind::Unsigned:
      return static_cast<double>(unsignedInteger());
    case Kind::Float: {
      const auto at = JsonAccess::place(*this);
      return doubleOf(at.document->token(at.step.place)).value_or(0);
    }
    default:
      return 0;
  }
}

std::size_t JsonNode::size() const {
  std::size_t count = 0;
  if (kind_ == Kind::Array) {
    for (auto it = elements().begin(), end = elements().end(); it != end; ++it) ++count;
  } else if (kind_ == Kind::Object) {
    for (auto it = members().begin(), end = members().end(); it != end; ++it) ++count;
  }
  return count;
}

JsonNode::Range<JsonNode::ElementIterator> JsonNode::elements() const {
  if (kind_ != Kind::Array) {
    return {JsonAccess::elementIterator({}), JsonAccess::elementIterator({})};
  }
  const auto [first, close] = JsonAccess::children(JsonAccess::place(*this));
  return {JsonAccess::elementIterator(first), JsonAccess::elementIterator(close)};
}

JsonNode::Range<JsonNode::MemberIterator> JsonNode::members() const {
  if (kind_ != Kind::Object) {
    return {JsonAccess::memberIterator({}), JsonAccess::memberIterator({})};
  }
  const auto [first, close] = JsonAccess::children(JsonAccess::place(*this));
  return {JsonAccess::memberIterator(first), JsonAccess::memberIterator(close)};
}

void JsonNode::forEachMember(void (*visit)(void* context, std::string_view key, JsonNode value),
                             void* context) const {
  if (kind_ != Kind::Object) return;
  const auto [first, close] = JsonAccess::children(JsonAccess::place(*this));
  const DocumentText* document = first.document;
  for (DocumentText::Step member = first.step; member.place != close.step.place;
       member = document->next(member, 2)) {
    visit(context, document->string(member.place),
          JsonAccess::node(document, {member.place + 2, member.containers}));
  }
}

std::optional<std::string> JsonNode::toJsonText() const {
  // The value's own text, read again by simdjson's DOM parser and written
  // compact by its writer (which recurses only once every 16 levels, so a
  // value within kMaxDepth writes with a shallow stack). A number too large
  // to hold fails that parse: its text is not written.
  const auto at = JsonAccess::place(*this);
  if (at.document == nullptr) return std::nullopt;
  const std::string_view wire = at.document->wireValue(at.step);
  try {
    dom::parser parser;
    if (parser.allocate(std::max(wire.size(), dom::MINIMAL_DOCUMENT_CAPACITY), kParserDepth) !=
        simdjson::SUCCESS) {
      return std::nullopt;
    }
    const simdjson::padded_string padded(wire);
    const auto parsed = parser.parse(padded);
    if (parsed.error() != simdjson::SUCCESS) return std::nullopt;
    return simdjson::to_string(parsed.value_unsafe());
  } catch (...) {
    return std::nullopt;
  }
}

JsonNode JsonNode::ElementIterator::operator*() const {
  const auto at = JsonAccess::place(*this);
  return JsonAccess::node(at.document, at.step);
}

JsonNode::ElementIterator& JsonNode::ElementIterator::operator++() {
  const auto at = JsonAccess::place(*this);
  handle_ = JsonAccess::wrap({at.document, at.document->next(at.step, 0)});
  return *this;
}

bool JsonNode::ElementIterator::operator==(const ElementIterator& other) const {
  return JsonAccess::place(*this).step.place == JsonAccess::place(other).step.place;
}

JsonNode::Member JsonNode::MemberIterator::operator*() const {
  const auto at = JsonAccess::place(*this);
  return Member{at.document->string(at.step.place),
                JsonAccess::node(at.document, {at.step.place + 2, at.step.containers})};
}

JsonNode::MemberIterator& JsonNode::MemberIterator::operator++() {
  const auto at = JsonAccess::place(*this);
  handle_ = JsonAccess::wrap({at.document, at.document->next(at.step, 2)});
  return *this;
}

bool JsonNode::MemberIterator::operator==(const MemberIterator& other) const {
  return JsonAccess::place(*this).step.place == JsonAccess::place(other).step.place;
}

JsonDocument::JsonDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonNode JsonDocument::root() const { return JsonAccess::node(parsed_.get(), {0, 0}); }

std::optional<JsonDocument> JsonDocument::parse(const foundation::Data& text) {
  if (text.empty() || text.size() > kMaxTextBytes) return std::nullopt;
  try {
    foundation::Data copy;
    copy.reserve(text.size() + foundation::kDataPadding);
    copy.append(text);
    return parse(std::move(copy));
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<JsonDocument> JsonDocument::parse(foundation::Data&& text) {
  static_assert(simdjson::SIMDJSON_PADDING <= foundation::kDataPadding);
  if (text.empty() || text.size() > kMaxTextBytes) return std::nullopt;
  try {
    auto parsed = std::make_unique<Parsed>();
    parsed->text = std::move(text);
    foundation::Data& body = parsed->text;
    // simdjson reads in blocks past the end: the text's spare capacity
    // serves when there is enough (transports leave it).
    if (body.capacity() - body.size() < simdjson::SIMDJSON_PADDING) {
      body.reserve(body.size() + foundation::kDataPadding);
    }
    parsed->index = indexFor(body.size());
    StructuralIndex& index = *parsed->index;
    if (!index.reserve(body.size())) return std::nullopt;
    auto& stages = *index.parser.implementation;
    if (stages.stage1(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(),
                      simdjson::stage1_mode::regular) != simdjson::SUCCESS) {
      return std::nullopt;
    }
    parsed->count = static_cast<std::uint32_t>(stages.n_structural_indexes);
    parsed->places = stages.structural_indexes.get();
    if (!Checker(*parsed, stages).check()) return std::nullopt;
    return JsonDocument(std::move(parsed));
  } catch (...) {
    // Only allocation can throw here; a body that cannot be held is no
    // document either.
    return std::nullopt;
  }
}

}  // namespace quoba
