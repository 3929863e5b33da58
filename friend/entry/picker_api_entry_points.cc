// PickerApi: the picker entry points and the presentation of a loaded
// picker (see picker_api.h).
#include <tuple>
#include <utility>

#include "friend/api/picker_api.h"
#include "friend/data/data_provider.h"
#include "friend/entry/picker_parameter_check.h"
#include "friend/entry/picker_parameter_dump.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/uikit/application.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

namespace {

constexpr char kNoPresenter[] =
    "There is no view controller to present the picker on, so the picker was not shown.";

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

void PickerApi::presentPicker(std::shared_ptr<uikit::UIViewController> picker, bool isPopupPicker,
                              std::function<void(Error)> notPresented) {
  if (!picker) {
    foundation::MainQueue::shared().async([notPresented = std::move(notPresented)] {
      notPresented(SdkError::clientFailed(ClientFailureReason::Unknown, kNoPresenter));
    });
    return;
  }
  if (isPopupPicker) {
    picker->setModalPresentationStyle(uikit::UIModalPresentationStyle::overFullScreen);
    picker->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
  } else {
    picker->setModalPresentationStyle(uikit::UIModalPresentationStyle::fullScreen);
  }
  // The top-most controller is looked up where the presentation happens,
  // on the main queue, so it is the one on top at that moment.
  foundation::MainQueue::shared().async([picker = std::move(picker),
                                         notPresented = std::move(notPresented)] {
    std::shared_ptr<uikit::UIViewController> top = uikit::UIApplication::getMostTopViewController();
    if (top) {
      top->present(picker, /*animated=*/true, [] { SdkLog::d("picker present complete"); });
    }
    // A refused presentation leaves the picker unpresented: the app hears
    // of it instead of waiting for a screen that never shows.
    if (!top || picker->presentingViewController() != top) {
      notPresented(SdkError::clientFailed(ClientFailureReason::Unknown, kNoPresenter));
    }
  });
}

}  // namespace quoba::dudaruv
