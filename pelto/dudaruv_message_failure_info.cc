/*
 * Reads and writes one DudaruvMessageFailureInfo. All three keys go through required(), so any one
 * missing or of the wrong kind makes in.result() give none.
 */
#include "pelto/dudaruv_message_failure_info.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<DudaruvMessageFailureInfo> DudaruvMessageFailureInfo::decode(KeyedReader& in) {
  DudaruvMessageFailureInfo out;
  in.required("code", out.code);
  in.required("msg", out.msg);
  in.required("receiverIds", out.receiverIds);
  return in.result(std::move(out));
}

void DudaruvMessageFailureInfo::encode(KeyedWriter& out) const {
  out.write("code", code);
  out.write("msg", msg);
  out.write("receiverIds", receiverIds);
}

}  // namespace quoba::dudaruv
