// SelectedUser: one picked user as a picker hands it to the app (inside
// SelectedUsers). The consent check of the picked users builds it: the
// nickname is masked and the thumbnail left out where the user has not
// consented to hand them on.
//
// A plain value, fixed once built; safe on any thread.
#ifndef FRIEND_API_SELECTED_USER_H_
#define FRIEND_API_SELECTED_USER_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/url.h"

namespace quoba::dudaruv {

struct SelectedUser {
  std::optional<std::int64_t> id;  // the user's id
  std::string uuid;                // the user's identifier within the picker
  std::optional<std::string> profileNickname;
  std::optional<foundation::URL> profileThumbnailImage;
  std::optional<bool> favorite;  // favourite flag of the picked row
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_SELECTED_USER_H_
