// SelectedUsers: the picked users a friend, chat-member or tab picker hands
// to the app. A default-built value stands for no result yet: totalCount 0
// and no list (not an empty one); the builder then sets the count of picked
// rows and fills `users`.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_SELECTED_USERS_H_
#define FRIEND_API_SELECTED_USERS_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "friend/api/selected_user.h"

namespace quoba::dudaruv {

struct SelectedUsers {
  std::int64_t totalCount = 0;  // the number of users picked on the screen
  std::optional<std::vector<SelectedUser>> users;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_SELECTED_USERS_H_
