#include "friend/data/picker_chat_view_model.h"

#include "friend/data/search_key.h"

namespace quoba::dudaruv {

PickerChatViewModel PickerChatViewModel::fromPickerChat(const PickerChat& pickerChat) {
  PickerChatViewModel row;
  row.id = pickerChat.id;
  row.title = pickerChat.title;
  row.imageUrl = pickerChat.imageUrl;
  row.memberCount = pickerChat.memberCount;
  row.displayMemberImages = pickerChat.displayMemberImages;
  row.chatType = pickerChat.chatType;
  row.chatTitleChosung = searchKey(pickerChat.title);
  return row;
}

}  // namespace quoba::dudaruv
