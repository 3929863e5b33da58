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
#include <string>
#include <vector>

#include "friend/api/selected_user.h"

namespace quoba::dudaruv {

struct SelectedUsers {
  std::int64_t totalCount = 0;  // the number of users picked on the screen
  std::optional<std::vector<SelectedUser>> users;
};

// What the log shows of a result: the count and each user's id and uuid
// (names and pictures stay out of the log), "nil" for none:
//   SelectedUsers(totalCount: 2, users: [(id: 1001, uuid: pk-01), ...])
std::string description(const std::optional<SelectedUsers>& users);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_SELECTED_USERS_H_
