/*
 * Reads and writes a DudaruvUser under keys equal to the field names. The quobaAccount and
 * forDudaruv values go through their own records' decode and encode. A failure anywhere in them,
 * or in a top-level value, means in.result gives no user.
 */
#include "user/dudaruv_user.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<DudaruvUser> DudaruvUser::decode(KeyedReader& in) {
  DudaruvUser out;
  in.optional("id", out.id);
  in.optional("properties", out.properties);
  // Decoded by DudaruvAccount::decode; an empty object yields a present account with all fields
  // empty.
  in.optional("quobaAccount", out.quobaAccount);
  in.optional("groupUserToken", out.groupUserToken);
  in.optional("connectedAt", out.connectedAt);
  in.optional("synchedAt", out.synchedAt);
  in.optional("hasSignedUp", out.hasSignedUp);
  in.optional("forDudaruv", out.forDudaruv);
  return in.result(std::move(out));
}

void DudaruvUser::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("properties", properties);
  out.write("quobaAccount", quobaAccount);
  out.write("groupUserToken", groupUserToken);
  out.write("connectedAt", connectedAt);
  out.write("synchedAt", synchedAt);
  out.write("hasSignedUp", hasSignedUp);
  out.write("forDudaruv", forDudaruv);
}

}  // namespace quoba::dudaruv
