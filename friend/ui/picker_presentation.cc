#include "friend/ui/picker_presentation.h"

#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/uikit/application.h"

namespace quoba::dudaruv {

namespace {

constexpr char kNoPresenter[] =
    "There is no view controller to present the picker on, so the picker was not shown.";

}  // namespace

void presentOnTopMostViewController(std::shared_ptr<uikit::UIViewController> picker,
                                    std::function<void(Error)> notPresented) {
  foundation::MainQueue::shared().async(
      [picker = std::move(picker), notPresented = std::move(notPresented)] {
        std::shared_ptr<uikit::UIViewController> top =
            picker ? uikit::UIApplication::getMostTopViewController() : nullptr;
        if (top) {
          top->present(picker, /*animated=*/true, [] { SdkLog::d("picker present complete"); });
        }
        // A refused presentation leaves the picker unpresented: the caller
        // hears of it instead of waiting for a screen that never shows.
        if (!top || picker->presentingViewController() != top) {
          if (notPresented) {
            notPresented(SdkError::clientFailed(ClientFailureReason::Unknown, kNoPresenter));
          }
        }
      });
}

}  // namespace quoba::dudaruv
