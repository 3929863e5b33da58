// PickerChatViewModel: one chat row of the chat list, built from a chat
// record. Carries no disable rules.
//
// A plain value with public fields; a copy is independent of the list it
// came from. The title's search key is computed once when the row is built.
// Built and changed on the main thread (or the queue a load reports on).
#ifndef FRIEND_DATA_PICKER_CHAT_VIEW_MODEL_H_
#define FRIEND_DATA_PICKER_CHAT_VIEW_MODEL_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_chat.h"
#include "friend/api/picker_chat_type.h"
#include "platform/foundation/url.h"

namespace quoba::dudaruv {

struct PickerChatViewModel {
  std::int64_t id = 0;  // handed to the member load and to the app's SelectedChat
  std::optional<std::string> title;
  std::optional<foundation::URL> imageUrl;  // the chat's own image
  std::optional<std::int64_t> memberCount;
  std::optional<std::vector<foundation::URL>> displayMemberImages;
  std::optional<PickerChatType> chatType;
  bool selected = false;
  // The title with every Hangul syllable replaced by its initial consonant,
  // lower-cased; empty without a title.
  std::string chatTitleChosung;

  // Takes the record by value: a caller that does not keep it moves it in.
  static PickerChatViewModel fromPickerChat(PickerChat pickerChat);
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_PICKER_CHAT_VIEW_MODEL_H_
