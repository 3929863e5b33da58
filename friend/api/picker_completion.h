// The app's completions of the picker entry points. Each is called at most
// once: with the selection, or with no selection and an error (a rejected
// parameter, a failed load, a cancellation).
//   FriendPickerCompletion  the friend pickers: (picked users, error).
//   ChatPickerCompletion    the chat and tab pickers: (picked users, picked
//                           chat, error); a chat pick fills the chat, a
//                           friend or chat-member pick the users.
// The entry points hand the very same callback on to the screen.
//
// userCancelledError() is the error every picker's close reports;
// reportFailure() hands an error to either completion with no selection
// (an empty completion drops it).
#ifndef FRIEND_API_PICKER_COMPLETION_H_
#define FRIEND_API_PICKER_COMPLETION_H_

#include <functional>
#include <optional>
#include <utility>

#include "friend/api/selected_chat.h"
#include "friend/api/selected_users.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::dudaruv {

using FriendPickerCompletion = std::function<void(std::optional<SelectedUsers>, Error)>;
using ChatPickerCompletion =
    std::function<void(std::optional<SelectedUsers>, std::optional<SelectedChat>, Error)>;

inline Error userCancelledError() {
  return SdkError::clientFailed(ClientFailureReason::Cancelled, "User cancelled.");
}

inline void reportFailure(const FriendPickerCompletion& completion, Error error) {
  if (completion) completion(std::nullopt, std::move(error));
}

inline void reportFailure(const ChatPickerCompletion& completion, Error error) {
  if (completion) completion(std::nullopt, std::nullopt, std::move(error));
}

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_COMPLETION_H_
