// A parsed reply body, read-only, for the decoders in json_decoding.h.
//
// JsonDocument::parse() checks a whole text and keeps it, with an index of
// where its values are, and reads each value from the text only when it is
// asked for: no tree of values and no copy of the texts is built, so records
// are decoded straight from the body. The text must be exactly one JSON
// value (white space around it allowed), valid UTF-8 throughout, with valid
// escapes, and nested at most kMaxDepth arrays and objects deep. Anything
// else gives no document: a reply that breaks one of these rules anywhere,
// also in a member no record reads, is not decodable. A number out of range
// is no such fault: it is a value of kind OutOfRange, which no reader takes
// for a number, so that only the field that has it is affected. A number
// without fraction or exponent is a whole number, out of range when 64-bit
// integers (signed, or unsigned above the signed range) cannot hold it, even
// where a double could: 18446744073709551616 and 100000000000000000000 are
// out of range, 1e20 and 100000000000000000000.0 are not. A number with a
// fraction or exponent is out of range when it is beyond the finite doubles
// (1e400, 1.8e308); one too small for the smallest double reads as 0 with
// the number's sign (-1e-400 reads as -0.0). The check walks the text once,
// without recursion, so no input can exhaust the stack.
//
// Memory: the document owns its text (a text handed over is kept as it is;
// one passed by reference is copied) and uses simdjson's index of the
// text's structural places (4 bytes for each value, key, "," and ":", and
// each close), 8 bytes for each array and object, and the unescaped form of
// strings that hold escapes. simdjson's first stage, which builds the index,
// reserves 4 bytes for each byte of text; each thread keeps that reservation
// from one parse to the next (for texts up to 4 MiB), held by the document
// while it lives, so that a transport worker does not allocate it for every
// reply; a parse while the thread's one is held gets its own. A text with at
// least 64 bytes of spare capacity (foundation::kDataPadding; the transports
// leave it) is read where it lies; another gets that room first. When
// memory for any of this cannot be had, parse() gives no document.
//
// Reading values allocates nothing, numbers included: a number with a
// fraction or exponent is read from the text by simdjson's own routine for
// numbers (the one its DOM parser uses, without a parser), so a value reads
// the same however short memory is. Only toJsonText() allocates: a parser
// for the value's text, and the text it writes.
//
// JsonNode is a small handle to one value of a document; it is valid while
// its document lives (moving the document keeps it valid). Numbers keep the
// kind their text gave them. Object members keep their wire order, their
// keys exactly as on the wire (unescaped), and repeated keys.
//
// Code that walks a document recursively is bounded by kMaxDepth, since every
// node comes from a parse within that limit. This header keeps simdjson out
// of its includers: handles hold the document's positions opaquely.
//
// Both are immutable after parsing; safe to read from any thread.
#ifndef PLATFORM_SDK_COMMON_JSON_DOCUMENT_H_
#define PLATFORM_SDK_COMMON_JSON_DOCUMENT_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/json_fwd.h"

namespace quoba {

class JsonDocument;

// A parser position, kept opaque (its size is checked where it is filled).
struct alignas(8) JsonHandle {
  std::byte bytes[16];
};

class JsonNode {
 public:
  // OutOfRange: a whole number beyond the 64-bit integers, or another
  // number beyond the finite doubles (see above); none of the value
  // accessors reads it, and toJsonText() cannot write it.
  enum class Kind : std::uint8_t {
    Null,
    Boolean,
    Integer,
    Unsigned,
    Float,
    OutOfRange,
    String,
    Array,
    Object
  };

  struct Member;
  class ElementIterator;
  class MemberIterator;

  template <class Iterator>
  struct Range {
    Iterator first;
    Iterator last;
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
  };

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBoolean() const { return kind_ == Kind::Boolean; }
  bool isNumber() const {
    return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
  }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  // The value of its own kind; only meaningful when kind() is that kind.
  bool boolean() const;
  std::int64_t integer() const;           // Integer: within the signed range
  std::uint64_t unsignedInteger() const;  // Unsigned: above the signed range
  std::string_view text() const;          // String: unescaped UTF-8

  // Any number as a double; 0 for other kinds.
  double number() const;

  // Number of elements or members (0 for other kinds).
  std::size_t size() const;
  // Elements of an array, or members of an object, in wire order; empty for
  // other kinds.
  Range<ElementIterator> elements() const;
  Range<MemberIterator> members() const;

  // Calls visit(context, key, value) for each member of an object, in wire
  // order (nothing for other kinds): one call a member, for a reader that
  // wants them all.
  void forEachMember(void (*visit)(void* context, std::string_view key, JsonNode value),
                     void* context) const;

  // The value as compact JSON text, as simdjson's writer writes it: members
  // in wire order, repeated keys kept, texts escaped as JSON requires
  // (non-ASCII stays UTF-8), numbers in a form that reads back to exactly
  // the same value (at most 17 significant digits, usually the fewest that
  // do: 3.21343875409479870e-20 is written 3.2134387540947987e-20, though
  // 3.213438754094799e-20 would read back too). None when the value is or
  // holds an OutOfRange number, whose text the document does not keep, or
  // when memory for writing it cannot be had.
  std::optional<std::string> toJsonText() const;

 private:
  friend struct JsonAccess;

  JsonNode(JsonHandle handle, Kind kind) : handle_(handle), kind_(kind) {}

  JsonHandle handle_;
  Kind kind_;
};

struct JsonNode::Member {
  std::string_view key;  // unescaped, as on the wire
  JsonNode value;
};

class JsonNode::ElementIterator {
 public:
  JsonNode operator*() const;
  ElementIterator& operator++();
  bool operator==(const ElementIterator& other) const;

 private:
  friend struct JsonAccess;
  explicit ElementIterator(JsonHandle handle) : handle_(handle) {}
  JsonHandle handle_;
};

class JsonNode::MemberIterator {
 public:
  Member operator*() const;
  MemberIterator& operator++();
  bool operator==(const MemberIterator& other) const;

 private:
  friend struct JsonAccess;
  explicit MemberIterator(JsonHandle handle) : handle_(handle) {}
  JsonHandle handle_;
};

class JsonDocument {
 public:
  // The deepest nesting of arrays and objects a body may have: templates and
  // records nest a handful of levels; 64 leaves wide room and keeps every
  // walk over a document shallow.
  static constexpr std::size_t kMaxDepth = 64;

  // The document of `text`, or none (see above). The first keeps a copy of
  // `text`; the second keeps `text` itself. Never throw.
  static std::optional<JsonDocument> parse(const foundation::Data& text);
  static std::optional<JsonDocument> parse(foundation::Data&& text);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  JsonNode root() const;

 private:
  struct Parsed;

  explicit JsonDocument(std::unique_ptr<Parsed> parsed);

  std::unique_ptr<Parsed> parsed_;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_JSON_DOCUMENT_H_
