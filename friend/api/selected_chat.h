// SelectedChat: the picked chat a chat or tab picker hands to the app.
// `titleSource` holds the chat's title as the picker showed it.
// description() is the value as the picker's log lines print it.
//
// A plain value, fixed once built; safe on any thread.
#ifndef FRIEND_API_SELECTED_CHAT_H_
#define FRIEND_API_SELECTED_CHAT_H_

#include <cstdint>
#include <optional>
#include <string>

#include "friend/api/picker_chat_type.h"
#include "platform/foundation/url.h"

namespace quoba::dudaruv {

struct SelectedChat {
  std::int64_t id = 0;
  std::optional<std::int64_t> memberCount;
  std::optional<std::string> titleSource;
  std::optional<foundation::URL> imageUrl;
  std::optional<PickerChatType> type;
};

// "SelectedChat(id: 7, memberCount: Optional(4), titleSource:
// Optional("Team"), imageUrl: Optional(https://...), type:
// Optional(QuobaDudaruvSDKFriend.PickerChatType.regular))"; an absent field
// prints nil.
std::string description(const SelectedChat& chat);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_SELECTED_CHAT_H_
