#include "platform/sdk/common/json_document.h"

#include <exception>
#include <limits>
#include <utility>

namespace quoba {

// Receives the parser's events and appends slots in document order.
class JsonDocumentBuilder {
 public:
  using Kind = JsonNode::Kind;

  static constexpr std::size_t kTextBytesPerSlot = 16;

  explicit JsonDocumentBuilder(std::size_t textSize) {
    // Texts never grow when unescaped, so the arena needs at most the body.
    // Replies spend more than kTextBytesPerSlot bytes of text per value;
    // reserving for that spares regrowing (and copying) a large reply's slots.
    document_.arena_.reserve(textSize);
    document_.slots_.reserve(textSize / kTextBytesPerSlot + 1);
  }

  JsonDocument finish() { return std::move(document_); }

  bool null() {
    append(Kind::Null);
    return true;
  }
  bool boolean(bool value) {
    append(Kind::Boolean).boolean = value;
    return true;
  }
  bool number_integer(std::int64_t value) {
    append(Kind::Integer).integer = value;
    return true;
  }
  bool number_unsigned(std::uint64_t value) {
    append(Kind::Unsigned).unsignedInteger = value;
    return true;
  }
  bool number_float(double value, const std::string&) {
    append(Kind::Float).floating = value;
    return true;
  }
  bool string(std::string& value) {
    const std::uint32_t offset = store(value);
    JsonNode::Slot& slot = append(Kind::String);
    slot.textOffset = offset;
    slot.size = static_cast<std::uint32_t>(value.size());
    return true;
  }
  bool binary(foundation::Json::binary_t&) { return false; }  // not produced from JSON text
  bool start_object(std::size_t) { return open(Kind::Object); }
  bool start_array(std::size_t) { return open(Kind::Array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& value) {
    keyOffset_ = store(value);
    keyLength_ = static_cast<std::uint32_t>(value.size());
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

 private:
  std::uint32_t store(std::string_view text) {
    const auto offset = static_cast<std::uint32_t>(document_.arena_.size());
    document_.arena_.append(text);
    return offset;
  }

  JsonNode::Slot& append(Kind kind) {
    auto& slots = document_.slots_;
    JsonNode::Slot& slot = slots.emplace_back();
    slot.kind = kind;
    if (!open_.empty()) {
      JsonNode::Slot& parent = slots[open_.back()];
      ++parent.size;
      if (parent.kind == Kind::Object) {
        slot.keyOffset = keyOffset_;
        slot.keyLength = keyLength_;
      }
    }
    return slot;
  }

  bool open(Kind kind) {
    append(kind);
    open_.push_back(static_cast<std::uint32_t>(document_.slots_.size() - 1));
    return true;
  }

  bool close() {
    const std::uint32_t index = open_.back();
    open_.pop_back();
    document_.slots_[index].subtree = static_cast<std::uint32_t>(document_.slots_.size()) - index;
    return true;
  }

  JsonDocument document_;
  std::vector<std::uint32_t> open_;  // indexes of the containers not yet closed
  std::uint32_t keyOffset_ = 0;
  std::uint32_t keyLength_ = 0;
};

double JsonNode::number() const {
  switch (slot_->kind) {
    case Kind::Integer:
      return static_cast<double>(slot_->integer);
    case Kind::Unsigned:
      return static_cast<double>(slot_->unsignedInteger);
    default:
      return slot_->floating;
  }
}

foundation::Json JsonNode::toJson() const {
  switch (slot_->kind) {
    case Kind::Null:
      return nullptr;
    case Kind::Boolean:
      return boolean();
    case Kind::Integer:
      return integer();
    case Kind::Unsigned:
      return unsignedInteger();
    case Kind::Float:
      return slot_->floating;
    case Kind::String:
      return std::string(text());
    case Kind::Array: {
      foundation::Json array = foundation::Json::array();
      for (const JsonNode element : *this) array.push_back(element.toJson());
      return array;
    }
    case Kind::Object: {
      foundation::Json object = foundation::Json::object();
      for (const JsonNode member : *this) object[std::string(member.key())] = member.toJson();
      return object;
    }
  }
  return nullptr;
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
  // Offsets are 32-bit; a body this large is not a reply.
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  try {
    JsonDocumentBuilder builder(text.size());
    if (!foundation::Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.finish();
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace quoba
