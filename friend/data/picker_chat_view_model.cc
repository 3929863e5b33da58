/*
 * Builds a chat row from a chat record, moving the record's texts and image lists into the row.
 */
#include "friend/data/picker_chat_view_model.h"

#include <utility>

#include "friend/data/search_key.h"

namespace quoba::dudaruv {

PickerChatViewModel PickerChatViewModel::fromPickerChat(PickerChat pickerChat) {
  PickerChatViewModel row;
  // The key is computed before the title is moved into the row, so it reads the record's own text.
  row.chatTitleChosung = searchKey(pickerChat.title);
  row.id = pickerChat.id;
  row.title = std::move(pickerChat.title);
  row.imageUrl = std::move(pickerChat.imageUrl);
  row.memberCount = pickerChat.memberCount;
  row.displayMemberImages = std::move(pickerChat.displayMemberImages);
  row.chatType = pickerChat.chatType;
  return row;
}

}  // namespace quoba::dudaruv
