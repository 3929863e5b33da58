// ChatPickerViewController: chat-member mode, from the picked room's
// members to the friend screen over them and back.
#include <utility>

#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/ui/picker_presentation.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_log.h"

namespace quoba::dudaruv {
namespace {

bool isCancelled(const Error& error) {
  const auto client = error ? error->getClientError() : std::nullopt;
  return client && client->first == ClientFailureReason::Cancelled;
}

}  // namespace

std::shared_ptr<PickerFriendRequestParams> ChatPickerViewController::memberRequestParams() const {
  const PickerChatRequestParams& chat = *chatProperties_;
  return PickerFriendRequestParams::create({.title = chat.title(),
                                            .viewAppearance = chat.viewAppearance(),
                                            .orientation = chat.orientation(),
                                            .enableSearch = chat.enableSearch(),
                                            .enableIndex = false,
                                            .showMyProfile = false,
                                            .showFavorite = false,
                                            .disableSelectOptions = chat.disableSelectOptions(),
                                            .displayAllProfile = chat.displayAllProfile(),
                                            .maxPickableCount = chat.maxPickableCount(),
                                            .minPickableCount = chat.minPickableCount()});
}

void ChatPickerViewController::requestMembers(std::int64_t chatId) {
  memberLoadPending_ = true;
  auto provider = DataProvider::create(memberRequestParams());
  DataProvider& loading = *provider;
  const std::weak_ptr<ChatPickerViewController> weak = weakSelf();
  // The pending request holds this callback and with it the member
  // provider, until the load reports.
  loading.requestChatMembers(chatId, [weak, provider = std::move(provider)](
                                         const std::optional<UsersBySection>&, Error error) {
    const auto self = weak.lock();
    if (!self) return;
    self->memberLoadPending_ = false;
    if (self->finished_) return;  // closed while the members loaded
    if (error) {
      self->finish([error = std::move(error)](const ChatPickerCompletion& completion) {
        SdkLog::e(" error: " + error->describe() + "\n\n");
        if (completion) completion(std::nullopt, std::nullopt, error);
      });
      return;
    }
    self->presentMemberPicker(provider);
  });
}

void ChatPickerViewController::presentMemberPicker(
    const std::shared_ptr<DataProvider>& memberProvider) {
  const std::weak_ptr<ChatPickerViewController> weak = weakSelf();
  // The member screen reports once: the picked members after its OK, or
  // Cancelled after its back button, which leaves this screen open for
  // another choice.
  auto memberCompletion = [weak](std::optional<SelectedUsers> users, Error error) {
    if (isCancelled(error)) return;
    foundation::MainQueue::shared().async(
        [weak, users = std::move(users), error = std::move(error)] {
          if (const auto self = weak.lock()) {
            self->finish([users, error](const ChatPickerCompletion& completion) {
              if (completion) completion(users, std::nullopt, error);
            });
          }
        });
  };
  auto memberScreen = FriendPickerViewController::create(memberProvider, isPopupPicker_, false,
                                                         true, std::move(memberCompletion));
  // Full screen in both variants; the popup flag only sizes its views.
  if (memberScreen) {
    memberScreen->setModalPresentationStyle(uikit::UIModalPresentationStyle::fullScreen);
    memberScreen->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
  }
  presentOnTopMostViewController(std::move(memberScreen), [weak](Error notPresented) {
    if (const auto self = weak.lock()) {
      self->finish([notPresented](const ChatPickerCompletion& completion) {
        if (completion) completion(std::nullopt, std::nullopt, notPresented);
      });
    }
  });
}

}  // namespace quoba::dudaruv
