// A parsed reply body held as a compact, read-only tree, for the decoders in
// json_decoding.h.
//
// JsonDocument keeps every value of a JSON text in one vector, in document
// order: a container is followed by its members, each member by its own
// subtree, and each entry knows where its subtree ends. All texts (strings
// and object keys) live once in one arena. Numbers keep the kind the text
// gave them: a negative integer, a non-negative integer, or a fraction or
// exponent form (read as a double). Parsing goes through the JSON library's
// event interface, so no DOM of the library's own is built.
//
// JsonNode is a small handle to one value. It points into its document and
// is valid while the document lives and is not moved. Object members keep
// their wire order and their keys exactly as on the wire.
//
// Both are immutable after parsing; safe to read from any thread.
#ifndef PLATFORM_SDK_COMMON_JSON_DOCUMENT_H_
#define PLATFORM_SDK_COMMON_JSON_DOCUMENT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/json.h"

namespace quoba {

class JsonDocument;

class JsonNode {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  // One entry of a document's vector.
  struct Slot {
    Kind kind = Kind::Null;
    std::uint32_t keyOffset = 0;  // the member key in the arena (object members)
    std::uint32_t keyLength = 0;
    std::uint32_t size = 0;     // text length, or number of members
    std::uint32_t subtree = 1;  // entries in this value's subtree, itself included
    union {
      bool boolean;
      std::int64_t integer;
      std::uint64_t unsignedInteger;
      double floating;
      std::uint32_t textOffset;
    };
  };

  class Iterator {
   public:
    Iterator(const Slot* slot, const char* arena) : slot_(slot), arena_(arena) {}
    JsonNode operator*() const { return JsonNode(slot_, arena_); }
    Iterator& operator++() {
      slot_ += slot_->subtree;
      return *this;
    }
    bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

   private:
    const Slot* slot_;
    const char* arena_;
  };

  JsonNode(const Slot* slot, const char* arena) : slot_(slot), arena_(arena) {}

  Kind kind() const { return slot_->kind; }
  bool isNull() const { return slot_->kind == Kind::Null; }
  bool isBoolean() const { return slot_->kind == Kind::Boolean; }
  bool isNumber() const {
    return slot_->kind == Kind::Integer || slot_->kind == Kind::Unsigned ||
           slot_->kind == Kind::Float;
  }
  bool isString() const { return slot_->kind == Kind::String; }
  bool isArray() const { return slot_->kind == Kind::Array; }
  bool isObject() const { return slot_->kind == Kind::Object; }

  // The value of its own kind; only meaningful when kind() is that kind.
  bool boolean() const { return slot_->boolean; }
  std::int64_t integer() const { return slot_->integer; }
  std::uint64_t unsignedInteger() const { return slot_->unsignedInteger; }
  std::string_view text() const { return {arena_ + slot_->textOffset, slot_->size}; }

  // Any number as a double.
  double number() const;

  // The key of an object member, as on the wire.
  std::string_view key() const { return {arena_ + slot_->keyOffset, slot_->keyLength}; }

  // Members of an array or object, in wire order (none for other kinds).
  std::size_t size() const { return isArray() || isObject() ? slot_->size : 0; }
  Iterator begin() const { return Iterator(slot_ + 1, arena_); }
  Iterator end() const { return Iterator(slot_ + slot_->subtree, arena_); }

  // The same value as a library JSON value.
  foundation::Json toJson() const;

 private:
  const Slot* slot_;
  const char* arena_;
};

class JsonDocument {
 public:
  // The document of `text`; none when it is not exactly one JSON value
  // (surrounding white space allowed) or not valid UTF-8. Never throws.
  static std::optional<JsonDocument> parse(std::string_view text);

  JsonNode root() const { return JsonNode(slots_.data(), arena_.data()); }

 private:
  friend class JsonDocumentBuilder;

  JsonDocument() = default;

  std::vector<JsonNode::Slot> slots_;
  std::string arena_;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_JSON_DOCUMENT_H_
