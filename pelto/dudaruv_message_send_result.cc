/*
 * Reads and writes a DudaruvMessageSendResult. Both keys are read with optional(), so an object
 * with neither key decodes to a result with both lists unset.
 */
#include "pelto/dudaruv_message_send_result.h"

#include <utility>

namespace quoba::dudaruv {

namespace {
// Singular on the wire although the field holds a list; decode and encode share it so both use the
// same key.
constexpr char kFailureInfoKey[] = "failureInfo";
}  // namespace

std::optional<DudaruvMessageSendResult> DudaruvMessageSendResult::decode(KeyedReader& in) {
  DudaruvMessageSendResult out;
  in.optional("successfulReceiverIds", out.successfulReceiverIds);
  in.optional(kFailureInfoKey, out.failureInfos);
  return in.result(std::move(out));
}

void DudaruvMessageSendResult::encode(KeyedWriter& out) const {
  out.write("successfulReceiverIds", successfulReceiverIds);
  out.write(kFailureInfoKey, failureInfos);
}

}  // namespace quoba::dudaruv
