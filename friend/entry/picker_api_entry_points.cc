// PickerApi: the picker entry points and the presentation of a loaded
// picker (see picker_api.h).
#include <tuple>
#include <utility>

#include "friend/api/picker_api.h"
#include "friend/data/data_provider.h"
#include "friend/entry/picker_parameter_check.h"
#include "friend/entry/picker_parameter_dump.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/ui/picker_presentation.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

namespace {

// The load callback of an entry point: `next` runs with the load's error
// (none after a successful load). Takes any load's completion shape, whose
// last argument is the error.
template <class Next>
auto whenLoaded(Next next) {
  return [next = std::move(next)](const auto&... results) {
    const auto& error = std::get<sizeof...(results) - 1>(std::tie(results...));
    next(error);
  };
}

}  // namespace

void PickerApi::selectFriends(std::shared_ptr<PickerFriendRequestParams> params,
                              FriendPickerCompletion completion) const {
  openFriendPicker(std::move(params), std::move(completion), /*isPopupPicker=*/false,
                   /*isSinglePicker=*/false);
}

void PickerApi::selectFriendsPopup(std::shared_ptr<PickerFriendRequestParams> params,
                                   FriendPickerCompletion completion) const {
  openFriendPicker(std::move(params), std::move(completion), /*isPopupPicker=*/true,
                   /*isSinglePicker=*/false);
}

void PickerApi::selectFriend(std::shared_ptr<PickerFriendRequestParams> params,
                             FriendPickerCompletion completion) const {
  openFriendPicker(std::move(params), std::move(completion), /*isPopupPicker=*/false,
                   /*isSinglePicker=*/true);
}

void PickerApi::selectFriendPopup(std::shared_ptr<PickerFriendRequestParams> params,
                                  FriendPickerCompletion completion) const {
  openFriendPicker(std::move(params), std::move(completion), /*isPopupPicker=*/true,
                   /*isSinglePicker=*/true);
}

void PickerApi::openFriendPicker(std::shared_ptr<PickerFriendRequestParams> params,
                                 FriendPickerCompletion completion, bool isPopupPicker,
                                 bool isSinglePicker) const {
  if (!params) params = PickerFriendRequestParams::create({});
  // On the app's own object, which keeps it afterwards.
  if (isSinglePicker) params->setSingle();
  if (!checkFriendParameterCorrect(params, completion)) return;
  std::shared_ptr<DataProvider> provider = DataProvider::create(params);
  DataProvider& loading = *provider;
  // The pending request holds this callback and with it the provider.
  loading.requestPickerFriends(
      whenLoaded([provider = std::move(provider), params, completion = std::move(completion),
                  isPopupPicker, isSinglePicker](const Error& error) {
        if (error) {
          if (completion) completion(std::nullopt, error);
          return;
        }
        auto screen = FriendPickerViewController::create(
            provider, isPopupPicker ? std::optional(true) : std::nullopt,
            isSinglePicker ? std::optional(true) : std::nullopt, std::nullopt, completion);
        presentPicker(std::move(screen), isPopupPicker, [completion](Error notPresented) {
          if (completion) completion(std::nullopt, std::move(notPresented));
        });
        showParams(params);
      }));
}

void PickerApi::selectChat(std::shared_ptr<PickerChatRequestParams> params,
                           ChatPickerCompletion completion) const {
  openChatPicker(std::move(params), std::move(completion), /*isPopupPicker=*/false);
}

void PickerApi::selectChatPopup(std::shared_ptr<PickerChatRequestParams> params,
                                ChatPickerCompletion completion) const {
  openChatPicker(std::move(params), std::move(completion), /*isPopupPicker=*/true);
}

void PickerApi::openChatPicker(std::shared_ptr<PickerChatRequestParams> params,
                               ChatPickerCompletion completion, bool isPopupPicker) const {
  if (!params) params = PickerChatRequestParams::create(PickerChatSelectionType::chat, {});
  if (!checkChatParameterCorrect(params, completion)) return;
  // The chat picker works on the app's own object.
  std::shared_ptr<DataProvider> provider = DataProvider::create(params);
  DataProvider& loading = *provider;
  // The pending request holds this callback and with it the provider.
  loading.requestPickerChats(
      whenLoaded([provider = std::move(provider), params, completion = std::move(completion),
                  isPopupPicker](const Error& error) {
        if (error) {
          if (completion) completion(std::nullopt, std::nullopt, error);
          return;
        }
        auto screen = ChatPickerViewController::create(provider, isPopupPicker, completion);
        presentPicker(std::move(screen), isPopupPicker, [completion](Error notPresented) {
          if (completion) completion(std::nullopt, std::nullopt, std::move(notPresented));
        });
        showChatParams(params);
      }));
}

void PickerApi::presentPicker(std::shared_ptr<uikit::UIViewController> picker, bool isPopupPicker,
                              std::function<void(Error)> notPresented) {
  // A null picker is reported as not presented.
  if (picker) {
    picker->setModalPresentationStyle(isPopupPicker
                                          ? uikit::UIModalPresentationStyle::overFullScreen
                                          : uikit::UIModalPresentationStyle::fullScreen);
    if (isPopupPicker) {
      picker->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
    }
  }
  presentOnTopMostViewController(std::move(picker), std::move(notPresented));
}

}  // namespace quoba::dudaruv
