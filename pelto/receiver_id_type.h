// ReceiverIdType: what kind of identifier the receivers of a message are
// given as ("receiver_id_type"). The messenger API declares it as its own
// nested type; here it is a type of the kit's namespace.
//
// Raw values: Uuid "uuid" (texts), UserId "user_id" and ChatId "chat_id"
// (integers). No JSON form. Pure values; safe on any thread.
#ifndef PELTO_RECEIVER_ID_TYPE_H_
#define PELTO_RECEIVER_ID_TYPE_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

enum class ReceiverIdType { Uuid, UserId, ChatId };

std::string rawValue(ReceiverIdType type);

// The case whose raw value equals text exactly; none for any other text.
std::optional<ReceiverIdType> receiverIdTypeFromRawValue(std::string_view text);

}  // namespace quoba::dudaruv

#endif  // PELTO_RECEIVER_ID_TYPE_H_
