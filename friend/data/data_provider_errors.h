// The client errors the data provider reports itself, and the reply handler
// of its loads. Internal to the provider's files; reportLater() (reporting an
// error later on the main queue) comes from the SDK.
#ifndef FRIEND_DATA_DATA_PROVIDER_ERRORS_H_
#define FRIEND_DATA_DATA_PROVIDER_ERRORS_H_

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/sdk/common/report_later.h"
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

// The reply handler of a load: an error is passed on unchanged, a reply
// without a record is "Data is nil", a reply that finds the provider
// released is reported as such; otherwise `take` stores the record (moved
// in) in the live provider and the provider's own field that it names goes
// to the completion, by reference, with no error.
template <class Provider, class Record, class Value>
std::function<void(std::optional<Record>, Error)> loadReply(
    std::weak_ptr<Provider> weak,
    std::function<void(const std::optional<Value>&, Error)> completion,
    std::function<const std::optional<Value>&(Provider&, Record&&)> take) {
  return [weak = std::move(weak), completion = std::move(completion), take = std::move(take)](
             std::optional<Record> reply, Error error) {
    if (!completion) return;
    if (error) {
      completion(std::nullopt, std::move(error));
      return;
    }
    if (!reply) {
      completion(std::nullopt, dataIsNil());
      return;
    }
    std::shared_ptr<Provider> self = weak.lock();
    if (!self) {
      completion(std::nullopt, providerReleased());
      return;
    }
    completion(take(*self, std::move(*reply)), nullptr);
  };
}

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_DATA_PROVIDER_ERRORS_H_
