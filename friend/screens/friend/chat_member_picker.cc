#include "friend/screens/friend/chat_member_picker.h"

#include <utility>

#include "friend/data/data_provider.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/ui/picker_presentation.h"
#include "platform/foundation/main_queue.h"

namespace quoba::dudaruv {
namespace {

using EndCallback = std::function<void(std::optional<SelectedUsers>, Error)>;

bool isCancelled(const Error& error) {
  const auto client = error ? error->getClientError() : std::nullopt;
  return client && client->first == ClientFailureReason::Cancelled;
}

void presentMemberPicker(std::shared_ptr<DataProvider> provider, bool isPopupPicker,
                         EndCallback end) {
  // The member picker reports once: its picks after its OK, or Cancelled
  // after its back button, which leaves the asking screen open.
  auto memberCompletion = [end](std::optional<SelectedUsers> users, Error error) {
    if (isCancelled(error)) return;
    foundation::MainQueue::shared().async(
        [end, users = std::move(users), error = std::move(error)] { end(users, error); });
  };
  auto memberPicker = FriendPickerViewController::create(
      std::move(provider), isPopupPicker, /*isSinglePicker=*/false,
      /*isChatMemberSelectionType=*/true, std::move(memberCompletion));
  // Full screen in both variants; the popup flag only sizes its views.
  memberPicker->setModalPresentationStyle(uikit::UIModalPresentationStyle::fullScreen);
  memberPicker->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
  presentOnTopMostViewController(std::move(memberPicker), [end = std::move(end)](Error error) {
    end(std::nullopt, std::move(error));
  });
}

}  // namespace

std::shared_ptr<PickerFriendRequestParams> chatMemberRequestParams(
    PickerFriendRequestParams::Options options) {
  options.enableIndex = false;
  options.showMyProfile = false;
  options.showFavorite = false;
  return PickerFriendRequestParams::create(std::move(options));
}

void openChatMemberPicker(std::int64_t chatId, std::shared_ptr<PickerFriendRequestParams> params,
                          bool isPopupPicker, std::function<bool()> loaded, EndCallback end) {
  auto provider = DataProvider::create(std::move(params));
  DataProvider& loading = *provider;
  // The pending request holds this callback and with it the provider,
  // until the load reports.
  loading.requestChatMembers(
      chatId, [provider, isPopupPicker, loaded = std::move(loaded), end = std::move(end)](
                  const std::optional<UsersBySection>&, Error error) {
        if (!loaded()) return;
        if (error) {
          end(std::nullopt, std::move(error));
          return;
        }
        presentMemberPicker(provider, isPopupPicker, end);
      });
}

}  // namespace quoba::dudaruv
