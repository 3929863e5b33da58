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
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "friend/ui/picker_presentation.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

namespace {

// Presents a loaded picker, animated, on the top-most view controller on
// the main queue (full screen; over full screen with a cross-dissolve for
// a popup), and logs "picker present complete" when it is shown. Without a
// view controller to present on, or when it refuses, `notPresented` gets
// the client error Unknown instead; a null picker counts as not presented.
void presentPicker(std::shared_ptr<uikit::UIViewController> picker, bool isPopupPicker,
                   std::function<void(Error)> notPresented) {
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

// The load callback of an entry point, the same road for every picker:
// the load's error goes to the app's completion unchanged; otherwise the
// screen that `makeScreen` gives is presented (the app hears when it cannot
// be) and then `dump` writes the parameters. `makeScreen` gets the app's
// completion, which the screen reports to. Takes any load's completion
// shape, whose last argument is the error. The callback holds what the
// three hold (the provider, the app's completion and its parameters).
template <class Completion, class MakeScreen, class Dump>
auto whenLoaded(Completion completion, bool isPopupPicker, MakeScreen makeScreen, Dump dump) {
  return [completion = std::move(completion), isPopupPicker, makeScreen = std::move(makeScreen),
          dump = std::move(dump)](const auto&... results) {
    const auto& error = std::get<sizeof...(results) - 1>(std::tie(results...));
    if (error) {
      reportFailure(completion, error);
      return;
    }
    presentPicker(makeScreen(completion), isPopupPicker,
                  [completion](Error notPresented) { reportFailure(completion, notPresented); });
    dump();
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
  // The pending request holds the load callback and with it the provider.
  loading.requestPickerFriends(whenLoaded(
      std::move(completion), isPopupPicker,
      [provider = std::move(provider), isPopupPicker,
       isSinglePicker](const FriendPickerCompletion& reportTo) {
        return FriendPickerViewController::create(
            provider, isPopupPicker ? std::optional(true) : std::nullopt,
            isSinglePicker ? std::optional(true) : std::nullopt, std::nullopt, reportTo);
      },
      [params] { showParams(params); }));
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
  // The pending request holds the load callback and with it the provider.
  loading.requestPickerChats(whenLoaded(
      std::move(completion), isPopupPicker,
      [provider = std::move(provider), isPopupPicker](const ChatPickerCompletion& reportTo) {
        return ChatPickerViewController::create(provider, isPopupPicker, reportTo);
      },
      [params] { showChatParams(params); }));
}

void PickerApi::select(std::shared_ptr<PickerTabRequestParams> params,
                       ChatPickerCompletion completion) const {
  openTabPicker(std::move(params), std::move(completion), /*isPopupPicker=*/false);
}

void PickerApi::selectPopup(std::shared_ptr<PickerTabRequestParams> params,
                            ChatPickerCompletion completion) const {
  openTabPicker(std::move(params), std::move(completion), /*isPopupPicker=*/true);
}

void PickerApi::openTabPicker(std::shared_ptr<PickerTabRequestParams> params,
                              ChatPickerCompletion completion, bool isPopupPicker) const {
  if (!params) params = PickerTabRequestParams::create({}, {}, {});
  if (!checkTabParameterCorrect(params, completion)) return;
  // The tab picker works on the app's own object.
  std::shared_ptr<DataProvider> provider = DataProvider::create(params);
  DataProvider& loading = *provider;
  // The consent lookup and the pending requests hold the load callback and
  // with it the provider.
  loading.requestPickerTab(whenLoaded(
      std::move(completion), isPopupPicker,
      [provider = std::move(provider), isPopupPicker](const ChatPickerCompletion& reportTo) {
        return TabPickerViewController::create(provider, isPopupPicker, std::nullopt, std::nullopt,
                                               reportTo);
      },
      [params] { showTabParams(params); }));
}

}  // namespace quoba::dudaruv
