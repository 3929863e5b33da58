// DudaruvMessageSendResult: the reply of a message send: the receivers the
// message reached and, for the others, grouped failures.
//
// Strict: "successfulReceiverIds" (a list of texts) and "failureInfo" (a
// list of failure groups; the wire key is singular) may be missing or null,
// but a present value must read completely. An empty list is kept as a
// present, empty list. Encoding writes only the fields that are set.
// A plain value; safe on any thread.
#ifndef PELTO_DUDARUV_MESSAGE_SEND_RESULT_H_
#define PELTO_DUDARUV_MESSAGE_SEND_RESULT_H_

#include <optional>
#include <string>
#include <vector>

#include "pelto/dudaruv_message_failure_info.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct DudaruvMessageSendResult {
  std::optional<std::vector<std::string>> successfulReceiverIds;
  std::optional<std::vector<DudaruvMessageFailureInfo>> failureInfos;

  static std::optional<DudaruvMessageSendResult> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_DUDARUV_MESSAGE_SEND_RESULT_H_
