/*
 * Reads and writes one user's consent entry as three JSON keys. Reading requires all three, and
 * writing always emits all three under the same names.
 */
#include "friend/api/picker_user_scope.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<PickerUserScope> PickerUserScope::decode(KeyedReader& in) {
  PickerUserScope out;
  in.required("id", out.id);
  in.required("profileNickname", out.profileNickname);
  in.required("profileImage", out.profileImage);
  // result() gives the decoded value only if every required read above succeeded, so one bad key
  // yields none.
  return in.result(std::move(out));
}

void PickerUserScope::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("profileNickname", profileNickname);
  out.write("profileImage", profileImage);
}

}  // namespace quoba::dudaruv
