/*
 * Reads and writes ForDudaruv's three fields under their own names. in.result yields the record
 * only if none of the reads failed; encoding writes only the fields that are present.
 */
#include "user/for_dudaruv.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<ForDudaruv> ForDudaruv::decode(KeyedReader& in) {
  ForDudaruv out;
  in.optional("uuid", out.uuid);
  in.optional("remainingInviteCount", out.remainingInviteCount);
  in.optional("remainingGroupMsgCount", out.remainingGroupMsgCount);
  return in.result(std::move(out));
}

void ForDudaruv::encode(KeyedWriter& out) const {
  out.write("uuid", uuid);
  out.write("remainingInviteCount", remainingInviteCount);
  out.write("remainingGroupMsgCount", remainingGroupMsgCount);
}

}  // namespace quoba::dudaruv
