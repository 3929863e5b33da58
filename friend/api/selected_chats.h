// SelectedChats: the chats picked on a chat or tab screen, gathered while
// the result is built; the app receives the first of them. A default-built
// value holds no list (not an empty one).
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_SELECTED_CHATS_H_
#define FRIEND_API_SELECTED_CHATS_H_

#include <optional>
#include <vector>

#include "friend/api/selected_chat.h"

namespace quoba::dudaruv {

struct SelectedChats {
  std::optional<std::vector<SelectedChat>> chats;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_SELECTED_CHATS_H_
