// The client errors the data provider reports itself, and a helper that
// reports one later on the main queue. Internal to the provider's files.
#ifndef FRIEND_DATA_DATA_PROVIDER_ERRORS_H_
#define FRIEND_DATA_DATA_PROVIDER_ERRORS_H_

#include <optional>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::dudaruv {

// A reply that decoded to no record (or a record without its list).
inline Error dataIsNil() {
  return SdkError::clientFailed(ClientFailureReason::Unknown, "Data is nil");
}

// A load's reply arrived after the provider was released.
inline Error providerReleased() {
  return SdkError::clientFailed(ClientFailureReason::Unknown,
                                "The picker was released before its data arrived.");
}

// A friend operation on a provider without friend options, or a chat
// operation on one without chat options.
inline Error noFriendSide() {
  return SdkError::clientFailed(ClientFailureReason::Unknown, "The picker has no friend list.");
}
inline Error noChatSide() {
  return SdkError::clientFailed(ClientFailureReason::Unknown, "The picker has no chat list.");
}

// Calls `completion` with no value and `error` later, on the main queue.
template <class Completion>
void reportLater(Completion completion, Error error) {
  foundation::MainQueue::shared().async(
      [completion = std::move(completion), error = std::move(error)] {
        if (completion) completion(std::nullopt, error);
      });
}

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_DATA_PROVIDER_ERRORS_H_
