/*
 * Builds the log form of a SelectedChat from the printing helpers, field by field in declaration
 * order.
 */
#include "friend/api/selected_chat.h"

#include "friend/api/printed_value.h"

namespace quoba::dudaruv {

std::string description(const SelectedChat& chat) {
  using printing::printed;
  using printing::printedOptional;
  // The id is always present, so it prints bare, while the optional fields print as nil or
  // Optional(...).
  return "SelectedChat(id: " + std::to_string(chat.id) +
         ", memberCount: " + printed(chat.memberCount) +
         ", titleSource: " + printed(chat.titleSource) + ", imageUrl: " +
         printedOptional(chat.imageUrl,
                         [](const foundation::URL& url) { return url.absoluteString(); }) +
         ", type: " +
         printedOptional(chat.type,
                         [](PickerChatType type) {
                           // The chat type prints its raw value, not a toString case name, after
                           // the qualified type name.
                           return printing::qualified("PickerChatType") + "." + rawValue(type);
                         }) +
         ")";
}

}  // namespace quoba::dudaruv
