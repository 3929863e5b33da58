// reportLater(): hands an error to a completion of the (optional value,
// Error) shape on a later turn of the main queue: completion(none, error).
// For calls that refuse their work before starting it and must still report
// the way every other outcome reaches the caller, never inside the call. An
// empty completion is allowed; the report is then dropped. Callable on any
// thread.
#ifndef PLATFORM_SDK_COMMON_REPORT_LATER_H_
#define PLATFORM_SDK_COMMON_REPORT_LATER_H_

#include <optional>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba {

template <class Completion>
void reportLater(Completion completion, Error error) {
  if (!completion) return;
  foundation::MainQueue::shared().async(
      [completion = std::move(completion), error = std::move(error)] {
        completion(std::nullopt, error);
      });
}

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_REPORT_LATER_H_
