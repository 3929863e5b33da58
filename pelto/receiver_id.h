// ReceiverId: one receiver of a message, a uuid (text) or a user or chat id
// (integer), as ReceiverIdType names them.
//
// On the wire every id is text: receiverIdText() gives a text id unchanged
// and an integer in decimal digits (with "-" when negative), so a list of
// ids travels as a JSON array of strings. Pure values; safe on any thread.
#ifndef PELTO_RECEIVER_ID_H_
#define PELTO_RECEIVER_ID_H_

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quoba::dudaruv {

using ReceiverId = std::variant<std::string, std::int64_t>;

std::string receiverIdText(const ReceiverId& id);

// The texts of `ids`, in order, duplicates kept.
std::vector<std::string> receiverIdTexts(const std::vector<ReceiverId>& ids);

}  // namespace quoba::dudaruv

#endif  // PELTO_RECEIVER_ID_H_
