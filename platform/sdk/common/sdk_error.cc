#include "platform/sdk/common/sdk_error.h"

#include <simdjson.h>

#include <string_view>
#include <utility>

#include "platform/sdk/common/json_document.h"

namespace quoba {

namespace {

namespace ondemand = simdjson::ondemand;

// The platform's error objects are a few hundred bytes; a failure body
// larger than this is not read for them.
constexpr std::size_t kMaxErrorBody = 64 * 1024;

struct ServerError {
  std::optional<std::int64_t> code;
  std::optional<std::string> message;
};

// Steps through `value`, which `depth` arrays and objects enclose; false when
// it breaks JSON or nests deeper than the decoders' limit. Nothing is kept,
// and the recursion is bounded by that limit.
bool stepOver(ondemand::value value, std::size_t depth) {
  ondemand::json_type type;
  if (value.type().get(type)) return false;
  if (type == ondemand::json_type::array) {
    ondemand::array array;
    if (depth >= JsonDocument::kMaxDepth || value.get_array().get(array)) return false;
    for (auto element : array) {
      ondemand::value inner;
      if (std::move(element).get(inner) || !stepOver(inner, depth + 1)) return false;
    }
  } else if (type == ondemand::json_type::object) {
    ondemand::object object;
    if (depth >= JsonDocument::kMaxDepth || value.get_object().get(object)) return false;
    for (auto member : object) {
      ondemand::field field;
      if (std::move(member).get(field) || !stepOver(field.value(), depth + 1)) return false;
    }
  }
  return true;
}

// The first "code" that is a JSON integer within 64 bits and the first "msg"
// that is a text among the top-level members of an error body. Read on
// demand: nothing of the body is built or kept. A body that is not a JSON
// object, breaks JSON where it is read or nests deeper than the decoders'
// limit gives neither; so does one larger than kMaxErrorBody.
ServerError readServerError(const foundation::Data& body) {
  if (body.size() > kMaxErrorBody) return {};
  ServerError found;
  ondemand::parser parser;
  std::optional<simdjson::padded_string> copy;
  simdjson::padded_string_view text(body.data(), body.size(), body.capacity());
  if (body.capacity() - body.size() < simdjson::SIMDJSON_PADDING) {
    copy.emplace(body);
    text = *copy;
  }
  ondemand::document document;
  ondemand::object object;
  if (parser.iterate(text).get(document) || document.get_object().get(object)) return {};
  for (auto member : object) {
    ondemand::field field;
    std::string_view key;
    ondemand::json_type type;
    if (std::move(member).get(field) || field.unescaped_key().get(key) ||
        field.value().type().get(type)) {
      return {};
    }
    ondemand::number_type kind = ondemand::number_type::floating_point_number;
    if (key == "code" && !found.code && type == ondemand::json_type::number &&
        !field.value().get_number_type().get(kind) &&
        kind == ondemand::number_type::signed_integer) {
      std::int64_t code;
      if (field.value().get_int64().get(code)) return {};
      found.code = code;
    } else if (key == "msg" && !found.message && type == ondemand::json_type::string) {
      std::string_view message;
      if (field.value().get_string().get(message)) return {};
      found.message = std::string(message);
    } else if (!stepOver(field.value(), 1)) {
      return {};
    }
  }
  return found;
}

}  // namespace

std::string_view toString(ClientFailureReason reason) {
  switch (reason) {
    case ClientFailureReason::Cancelled:
      return "Cancelled";
    case ClientFailureReason::BadParameter:
      return "BadParameter";
    case ClientFailureReason::TokenNotFound:
      return "TokenNotFound";
    case ClientFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

std::ostream& operator<<(std::ostream& out, ClientFailureReason reason) {
  return out << toString(reason);
}

SdkError::SdkError(Kind kind, std::optional<ClientFailureReason> reason,
                   std::optional<int> statusCode, std::optional<std::int64_t> apiErrorCode,
                   std::optional<std::string> message)
    : kind_(kind),
      reason_(reason),
      statusCode_(statusCode),
      apiErrorCode_(apiErrorCode),
      message_(std::move(message)) {}

Error SdkError::clientFailed(ClientFailureReason reason, std::string message) {
  return Error(new SdkError(Kind::ClientFailed, reason, {}, {}, std::move(message)));
}

Error SdkError::apiFailedMessage(std::optional<std::string> message) {
  return Error(new SdkError(Kind::ApiFailed, {}, {}, {}, std::move(message)));
}

Error SdkError::apiFailedReply(int statusCode, const foundation::Data& body) {
  ServerError found = readServerError(body);
  return Error(new SdkError(Kind::ApiFailed, {}, statusCode, found.code, std::move(found.message)));
}

Error SdkError::transportFailed(std::string message) {
  return Error(new SdkError(Kind::TransportFailed, {}, {}, {}, std::move(message)));
}

std::optional<std::pair<ClientFailureReason, std::string>> SdkError::getClientError() const {
  if (kind_ != Kind::ClientFailed || !reason_) return std::nullopt;
  return std::make_pair(*reason_, message_.value_or(""));
}

std::string SdkError::describe() const {
  std::string text;
  switch (kind_) {
    case Kind::ClientFailed:
      text = "ClientFailed(" +
             std::string(toString(reason_.value_or(ClientFailureReason::Unknown))) + ")";
      break;
    case Kind::ApiFailed: {
      text = "ApiFailed";
      std::string details;
      if (statusCode_) details = "status " + std::to_string(*statusCode_);
      if (apiErrorCode_) {
        if (!details.empty()) details += ", ";
        details += "code " + std::to_string(*apiErrorCode_);
      }
      if (!details.empty()) text += "(" + details + ")";
      break;
    }
    case Kind::TransportFailed:
      text = "TransportFailed";
      break;
  }
  if (message_) text += ": " + *message_;
  return text;
}

std::ostream& operator<<(std::ostream& out, const SdkError& error) {
  return out << error.describe();
}

}  // namespace quoba
