/*
 * Turns receiver ids into the text they travel as: an integer becomes decimal digits, a text
 * passes unchanged, and a list keeps its order and duplicates.
 */
#include "pelto/receiver_id.h"

namespace quoba::dudaruv {

std::string receiverIdText(const ReceiverId& id) {
  if (const auto* number = std::get_if<std::int64_t>(&id)) return std::to_string(*number);
  return std::get<std::string>(id);
}

std::vector<std::string> receiverIdTexts(const std::vector<ReceiverId>& ids) {
  std::vector<std::string> texts;
  texts.reserve(ids.size());
  for (const ReceiverId& id : ids) texts.push_back(receiverIdText(id));
  return texts;
}

}  // namespace quoba::dudaruv
