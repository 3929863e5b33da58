/*
 * Maps each receiver id type to its raw text and back. Parsing tests the three cases in turn
 * against rawValue(), so the two directions always agree.
 */
#include "pelto/receiver_id_type.h"

namespace quoba::dudaruv {

std::string rawValue(ReceiverIdType type) {
  switch (type) {
    case ReceiverIdType::Uuid:
      return "uuid";
    case ReceiverIdType::UserId:
      return "user_id";
    case ReceiverIdType::ChatId:
      return "chat_id";
  }
  return "";
}

std::optional<ReceiverIdType> receiverIdTypeFromRawValue(std::string_view text) {
  for (ReceiverIdType type :
       {ReceiverIdType::Uuid, ReceiverIdType::UserId, ReceiverIdType::ChatId}) {
    if (text == rawValue(type)) return type;
  }
  return std::nullopt;
}

}  // namespace quoba::dudaruv
