// ChatPickerViewController: chat-member mode, from the picked room's
// members to the friend screen over them and back.
#include <utility>

#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/screens/friend/chat_member_picker.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::dudaruv {

// chatProperties_ must be set; its title, look, orientation, search and pick-count options are
// carried over to the member picker's request.
std::shared_ptr<PickerFriendRequestParams> ChatPickerViewController::memberRequestParams() const {
  const PickerChatRequestParams& chat = *chatProperties_;
  return chatMemberRequestParams({.title = chat.title(),
                                  .viewAppearance = chat.viewAppearance(),
                                  .orientation = chat.orientation(),
                                  .enableSearch = chat.enableSearch(),
                                  .disableSelectOptions = chat.disableSelectOptions(),
                                  .displayAllProfile = chat.displayAllProfile(),
                                  .maxPickableCount = chat.maxPickableCount(),
                                  .minPickableCount = chat.minPickableCount()});
}

void ChatPickerViewController::requestMembers(std::int64_t chatId) {
  // This is set before the member picker opens, so okButtonAction starts no second load until the
  // first callback below clears it.
  memberLoadPending_ = true;
  const std::weak_ptr<ChatPickerViewController> weak = weakSelf();
  openChatMemberPicker(
      chatId, memberRequestParams(), isPopupPicker_,
      [weak] {
        const auto self = weak.lock();
        if (!self) return false;
        self->memberLoadPending_ = false;
        return !self->finished_;  // closed while the members loaded
      },
      [weak](std::optional<SelectedUsers> users, Error error) {
        const auto self = weak.lock();
        if (!self) return;
        self->finish([users = std::move(users),
                      error = std::move(error)](const ChatPickerCompletion& completion) {
          if (completion) completion(users, std::nullopt, error);
        });
      });
}

}  // namespace quoba::dudaruv
