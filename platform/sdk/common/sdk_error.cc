#include "platform/sdk/common/sdk_error.h"

#include <limits>

namespace quoba {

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
  std::optional<std::int64_t> code;
  std::optional<std::string> message;
  const foundation::Json json = foundation::Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (json.is_object()) {
    const auto codeIt = json.find("code");
    if (codeIt != json.end() && codeIt->is_number_integer()) {
      if (codeIt->is_number_unsigned()) {
        const auto value = codeIt->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
          code = static_cast<std::int64_t>(value);
        }
      } else {
        code = codeIt->get<std::int64_t>();
      }
    }
    const auto msgIt = json.find("msg");
    if (msgIt != json.end() && msgIt->is_string()) message = msgIt->get<std::string>();
  }
  return Error(new SdkError(Kind::ApiFailed, {}, statusCode, code, std::move(message)));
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
