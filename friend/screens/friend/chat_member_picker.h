// Chat-member mode's second step, shared by the chat picker and the tab
// picker's chat tab: after the user has picked a chat and tapped "Next",
// the members of that chat are loaded and shown in a friend picker over
// the screen (full screen in both variants, with a cross-dissolve), on the
// top-most view controller.
//
// What the picker that asked learns:
//   - `loaded` runs once the load has reported, failed or not, and says
//     whether to go on (false: the asking screen has ended meanwhile, and
//     nothing else happens);
//   - `end` gets what ends the asking picker: the load's error; the member
//     picker's picks or error, a turn of the main queue after that picker
//     reported; or the client error Unknown when there is no controller to
//     show the member picker on. A cancellation in the member picker (its
//     back button) only closes it, so the user can pick another chat; it
//     reaches nobody.
// The callbacks hold what they capture until they run; capture the asking
// screen weakly.
//
// Main thread only.
#ifndef FRIEND_SCREENS_FRIEND_CHAT_MEMBER_PICKER_H_
#define FRIEND_SCREENS_FRIEND_CHAT_MEMBER_PICKER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "friend/api/picker_friend_request_params.h"
#include "friend/api/selected_users.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::dudaruv {

// The member picker's parameters: the asking picker's `options`, with the
// index bar, the user's own row and the favourites off.
std::shared_ptr<PickerFriendRequestParams> chatMemberRequestParams(
    PickerFriendRequestParams::Options options);

// Loads the members of `chatId` and shows them as above, in a picker with
// `params`.
void openChatMemberPicker(std::int64_t chatId, std::shared_ptr<PickerFriendRequestParams> params,
                          bool isPopupPicker, std::function<bool()> loaded,
                          std::function<void(std::optional<SelectedUsers>, Error)> end);

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_FRIEND_CHAT_MEMBER_PICKER_H_
